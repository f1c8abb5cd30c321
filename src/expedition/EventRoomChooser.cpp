/*
 * Maps a room to its script path and, for event rooms, draws the event. ChooseScript answers
 * bonfire and shop rooms with fixed paths and sends event rooms through ChooseEvent, whose result
 * ScriptPath turns into a path. The save carries the state between calls: the last event for
 * resuming, the used list for avoiding repeats.
 */
#include "expedition/EventRoomChooser.h"

#include <vector>

#include "battle/BattleSave.h"
#include "data/BattleEventData.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Korvane {

std::string EventRoomChooser::ScriptPath(EventRoomType type) {
    // Indexed by the enum's value, so the entries must stay in EventRoomType's order, with one for
    // each value below Count.
    static const char* const paths[] = {
        "EventGraph/Event_Merchandiser",        "EventGraph/Event_Encounter with the unknown",
        "EventGraph/Event_Inn",                 "EventGraph/Event_BlackSmith",
        "EventGraph/Event_PurificationFountain", "EventGraph/Event_Knight'sCorpse",
        "EventGraph/Event_Gambler",             "EventGraph/Event_BloodDonation",
        "EventGraph/Event_Wishpond",            "EventGraph/Event_SwampAltar",
        "EventGraph/Event_CupsAndBalls_Spot1",  "EventGraph/Event_CupsAndBalls_Spot2",
        "EventGraph/Event_CupsAndBalls_Spot3",  "EventGraph/Event_CupsAndBalls_Spot4",
        "EventGraph/Event_CupsAndBalls_Spot5",  "EventGraph/Event_LostBlackSmith1",
        "EventGraph/Event_LostBlackSmith2",     "EventGraph/Event_LostBlackSmith3",
        "EventGraph/Event_WormOfPitchBlack",    "EventGraph/Event_ShieldAttack",
    };
    const int v = static_cast<int>(type);
    return v >= 0 && v < static_cast<int>(EventRoomType::Count) ? paths[v] : std::string{};
}

EventRoomType EventRoomChooser::ChooseEvent(BattleSave& save, int spotId, bool resumed, Engine::Random& random) {
    // Count stands for no saved event. Returning here takes no draw from `random` and adds no
    // second entry to usedEvents.
    if (resumed && save.lastSelectedEvent != EventRoomType::Count) return save.lastSelectedEvent;
    auto blackLists = BattleEventData::Load();
    std::vector<EventRoomType> open;
    for (int v = 0; v < static_cast<int>(EventRoomType::Count); ++v) {
        const auto type = static_cast<EventRoomType>(v);
        bool used = false;
        for (EventRoomType u : save.usedEvents) used = used || u == type;
        // With no blacklist data, only the used events are left out.
        if (!used && !(blackLists && blackLists->IsBlackListType(spotId, type))) open.push_back(type);
    }
    EventRoomType chosen = EventRoomType::미지와의조우;
    if (open.empty()) {
        Engine::Log::Error("사용 가능한 이벤트 방 타입이 없습니다. 임시로 미지와의 조우 이벤트 적용");
    } else {
        // The upper bound is exclusive: with 3 open events Range(0, 3) gives index 0, 1 or 2.
        chosen = open[static_cast<size_t>(random.Range(0, static_cast<int>(open.size())))];
    }
    save.lastSelectedEvent = chosen;
    // The fallback is recorded too, so usedEvents can hold it twice; the membership test above is
    // unaffected.
    save.usedEvents.push_back(chosen);
    return chosen;
}

std::string EventRoomChooser::ChooseScript(RoomType roomType, BattleSave& save, int spotId, bool resumed, Engine::Random& random) {
    switch (roomType) {
    case RoomType::Bonfire: return BonfirePath;
    case RoomType::Shop: return ShopPath;
    case RoomType::Event: return ScriptPath(ChooseEvent(save, spotId, resumed, random));
    default: return {};
    }
}

} // namespace Korvane
