// Which script a room of an event-like kind runs: a Bonfire "EventGraph/Room_Bonfire", a Shop
// "EventGraph/Room_Shop", an Event the event drawn here. A resumed room runs its saved event again
// from its start; otherwise one event is drawn uniformly among those neither used in this
// expedition nor black-listed for the spot (the encounter with the unknown when none is left),
// recorded as the room's event and added to the used ones.
#pragma once
#include <string>

#include "data/EventRoomType.h"
#include "data/RoomType.h"

namespace Engine {
class Random;
}

namespace Korvane {

class BattleSave;

class EventRoomChooser {
public:
    static constexpr const char* BonfirePath = "EventGraph/Room_Bonfire";
    static constexpr const char* ShopPath = "EventGraph/Room_Shop";

    // The script path of an event; empty outside 0..19.
    static std::string ScriptPath(EventRoomType type);
    // The event of an Event room; writes lastSelectedEvent and usedEvents of `save`.
    static EventRoomType ChooseEvent(BattleSave& save, int spotId, bool resumed, Engine::Random& random);
    // The script a room of `roomType` runs; empty: none (the window closes, no event runs).
    static std::string ChooseScript(RoomType roomType, BattleSave& save, int spotId, bool resumed, Engine::Random& random);
};

} // namespace Korvane
