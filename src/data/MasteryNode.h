// One node of the mastery tree: the mastery it stands for, its place in the grid and the masteries
// connected to its `prev` port (the ones it requires), in the order of the connections.
#pragma once
#include <vector>

#include "data/MasteryPositionColumn.h"
#include "data/MasteryType.h"

namespace Korvane {

struct MasteryNode {
    MasteryType id = MasteryType::None;
    MasteryPositionColumn column = MasteryPositionColumn::Column1;
    int row = 0;
    std::vector<MasteryType> prev;
    // 1-based line of the node in its file, for messages.
    int line = 0;
};

} // namespace Korvane
