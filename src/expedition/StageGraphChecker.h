// The shape rules every stage graph must keep before the game plays it: one start node, every node
// reachable from it, no cycles, every way ending at an end node, and every room number a way can
// give covered by a row of the spot's room table with the enemies the room's kind needs.
#pragma once
#include <vector>

#include "data/SpotRoom.h"
#include "expedition/StageGraphProblem.h"
#include "expedition/StageNodeGraph.h"

namespace Korvane {

class StageGraphChecker {
public:
    // `rooms` is the spot's "Data/Spot_{0}" list; `roomTable` names it in problems.
    static std::vector<StageGraphProblem> Check(const StageNodeGraph& graph, const std::vector<SpotRoom>& rooms,
                                                const std::string& roomTable);

    // Every graph under "Area/" against its spot's room table, and every spot of the spot list
    // without a graph; what `korvane --check-data` reports.
    static std::vector<StageGraphProblem> CheckAllAreas();
};

} // namespace Korvane
