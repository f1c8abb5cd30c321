// One stage graph of a spot: its nodes in file order, the links between them resolved.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "expedition/StageNode_Base.h"

namespace Korvane {

class StageNodeGraph {
public:
    // The asset file it was read from ("Area/Area1/Area1_A.json").
    std::string file;
    std::string title;
    std::vector<std::unique_ptr<StageNode_Base>> nodes;

    StageNode_Base* FindNode(int nodeId) const;
    // The first start node, or nullptr.
    StageNode_Base* StartNode() const;
    // A deep copy, links resolved within the copy: one graph file can feed many expeditions.
    std::unique_ptr<StageNodeGraph> Clone() const;
};

} // namespace Korvane
