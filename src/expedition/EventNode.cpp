/*
 * Derives from a node's type the ports it must have: a Select has only its choice names, an ending
 * node none, and other types "next", some with a failure port after it.
 */
#include "expedition/EventNode.h"

namespace Korvane {

std::vector<std::string> EventNode::OutPorts() const {
    std::vector<std::string> out;
    if (type == EventNodeType::EventNode_Select) {
        for (const Choice& c : selections) out.push_back(c.name);
        return out;
    }
    if (EndsScript()) return out;
    out.push_back("next");
    // The failure port goes after "next", keeping the order callers see fixed.
    switch (type) {
    case EventNodeType::EventNode_HPRestore:
    case EventNodeType::EventNode_RandomItem:
    case EventNodeType::EventNode_CheckPowerBlocks: out.push_back("fail"); break;
    case EventNodeType::EventNode_BlockRemovePower: out.push_back("notEnoughPower"); break;
    default: break;
    }
    return out;
}

bool EventNode::EndsScript() const {
    return type == EventNodeType::EventNode_End || type == EventNodeType::EventNode_Battle || type == EventNodeType::EventNode_Shop;
}

} // namespace Korvane
