// One node of a stage graph: its id within the graph, its place in the designer's coordinates and
// the nodes its `next` port leads to, in connection order.
#pragma once
#include <memory>
#include <vector>

#include "engine/Vector2.h"

namespace Korvane {

class StageNode_Base {
public:
    virtual ~StageNode_Base() = default;

    int nodeId = 0;
    Engine::Vector2 position;
    // Successor ids as written in the graph file; `next` holds the nodes they found.
    std::vector<int> nextIds;
    std::vector<StageNode_Base*> next;

    // Entering the node on the area map: a room node starts its room, the start node nothing.
    virtual void EnterNode() {}
    virtual bool IsStart() const { return false; }
    virtual bool IsRoom() const { return false; }
    // The node class name of the graph file ("StageNode_Start", ...).
    virtual const char* ClassName() const = 0;
    // A copy with the same fields; its `next` still points into the original graph.
    virtual std::unique_ptr<StageNode_Base> Clone() const = 0;
};

} // namespace Korvane
