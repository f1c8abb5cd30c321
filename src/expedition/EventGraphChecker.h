// Checks the event scripts: each reads, has one start node, every port leads to a node that
// exists, every choice has its way, every node is reached from the start, every way ends (End, a
// fight or the shop) without going round in a circle, and the items and rewards it names exist.
// `korvane --check-data` prints each problem as "script: node N: problem".
#pragma once
#include <string>
#include <vector>

namespace Korvane {

class EventGraph;

class EventGraphChecker {
public:
    // Every script an event-like room can run: the twenty events, the bonfire and the shop.
    static std::vector<std::string> AllScriptPaths();
    static std::vector<std::string> Check(const EventGraph& graph);
    static std::vector<std::string> CheckAll();
};

} // namespace Korvane
