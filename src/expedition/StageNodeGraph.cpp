/*
 * Finds nodes by scanning the list in order, so the first match wins, and copies a graph with its
 * links.
 */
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

std::unique_ptr<StageNodeGraph> StageNodeGraph::Clone() const {
    auto copy = std::make_unique<StageNodeGraph>();
    copy->file = file;
    copy->title = title;
    copy->nodes.reserve(nodes.size());
    for (const auto& node : nodes) copy->nodes.push_back(node->Clone());
    // A copied node still points at the original's nodes. All nodes have to be copied first, since
    // a link may lead to a later one.
    for (size_t i = 0; i < nodes.size(); ++i)
        for (StageNode_Base*& next : copy->nodes[i]->next) next = copy->FindNode(next->nodeId);
    return copy;
}

} // namespace Korvane
