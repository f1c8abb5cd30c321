#include "expedition/StageNodeGraph.h"

namespace Korvane {

StageNode_Base* StageNodeGraph::FindNode(int nodeId) const {
    for (const auto& node : nodes)
        if (node->nodeId == nodeId) return node.get();
    return nullptr;
}

StageNode_Base* StageNodeGraph::StartNode() const {
    for (const auto& node : nodes)
        if (node->IsStart()) return node.get();
    return nullptr;
}

} // namespace Korvane
