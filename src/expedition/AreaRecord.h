// The part of the expedition's resume record that the area map writes: the cleared node ids in
// the order they were cleared, and the node being played (-1 on the map). Pointers into the
// battle save (or into a test's own variables); null parts are simply not written.
#pragma once
#include <functional>
#include <vector>

namespace Korvane {

struct AreaRecord {
    std::vector<int>* clearedArea = nullptr;
    int* lastSelectedArea = nullptr;
    // Forgets the event and enemy drawn for the room just ended (they belong to that room only).
    std::function<void()> resetRoomChoices;
};

} // namespace Korvane
