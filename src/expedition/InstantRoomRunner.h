// Plays a started room to its end at once (Ready -> PlayRoom -> ClearRoom -> Map, from wherever the
// room stands) and shows the map again: the headless walk and the map tests use it where real rooms
// would be played.
#pragma once

namespace Korvane {

class AreaMap;

class InstantRoomRunner {
public:
    // Ends the room the battle controller is ready to play; false when no room was started.
    static bool EndRoom(AreaMap& map);
};

} // namespace Korvane
