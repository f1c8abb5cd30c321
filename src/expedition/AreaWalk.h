// Builds a spot's area for a fresh profile and walks it to the end node, choosing each room among
// the selectable ones from the rules stream and ending every room at once. The same seed gives the
// same path.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/RoomType.h"

namespace Korvane {

class AreaWalk {
public:
    struct Step {
        int roomNumber = 0;
        int nodeId = 0;
        RoomType roomType = RoomType::Battle; // as the graph has it
        RoomType resolved = RoomType::Battle; // as it is played
    };
    struct Result {
        bool ok = false;
        std::string error;
        int areaIndex = -1;
        std::string graphFile;
        std::vector<Step> steps;
        // One line per room: "room 4: node 10 Random -> Shop".
        std::string ToString() const;
    };

    // Seeds the rules stream with `seed`. Rooms are started in the battle controller when one exists.
    static Result Walk(int spotId, std::uint64_t seed);
};

} // namespace Korvane
