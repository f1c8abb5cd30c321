// The mastery tree, the node graph "Mastery/MasteryGraph": nodes in file order and the connections
// from a node's `next` port to the `prev` port of the nodes that require it.
//
// A damaged graph never stops the game. Each fault is reported with the file and the line, and the
// rest of the tree stays usable:
// - a node naming no mastery (or `None`), or a second node of the same mastery, is left out, and so
//   are its connections;
// - a connection whose end is not a node of the graph (a missing prerequisite) or that does not go
//   from `next` to `prev` is left out;
// - a cycle of prerequisites is reported and kept: its masteries can never be learned (each waits
//   for the other), which is plainly shown as locked, while nothing walks the cycle.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataProblem.h"
#include "data/JsonText.h"
#include "data/MasteryNode.h"

namespace Korvane {

class MasteryGraph {
public:
    static constexpr const char* path = "Mastery/MasteryGraph";

    std::vector<MasteryNode> nodes;

    // The graph at `path`; an empty graph, with the error logged, when it is missing or not JSON.
    static std::unique_ptr<MasteryGraph> Load(std::string_view assetPath = path);
    // Reads the graph from its text; every fault is in Problems() (and, from Load, in the log).
    static std::unique_ptr<MasteryGraph> Parse(std::string_view text, std::string_view file);

    const MasteryNode* GetNode(MasteryType type) const;
    // The masteries `type` requires, in the order of its connections (empty for none or no node).
    const std::vector<MasteryType>& GetPrevMasteries(MasteryType type) const;
    const std::vector<DataProblem>& Problems() const { return _problems; }

private:
    void ReadNodes(const JsonText::Json& list, const std::vector<int>& lines);
    void ReadConnections(const JsonText::Json& list, const std::vector<int>& lines);
    void ReportCycles();
    void Problem(int line, std::string message);

    std::string _file;
    std::vector<DataProblem> _problems;
};

} // namespace Korvane
