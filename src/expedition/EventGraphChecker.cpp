/*
 * Gathers problems in event scripts as readable lines, carrying on after each one so a single run
 * reports them together. CheckAll loads the paths from AllScriptPaths, keeps the loader's messages
 * and hands each graph that loaded to Check. Check tests the nodes one by one, then walks the
 * ports depth first from the start node to find loops and unreached nodes.
 */
#include "expedition/EventGraphChecker.h"

#include <functional>
#include <map>
#include <set>

#include "data/EventRoomType.h"
#include "data/RewardData.h"
#include "expedition/EventGraph.h"
#include "expedition/EventRoomChooser.h"

namespace Korvane {

std::vector<std::string> EventGraphChecker::AllScriptPaths() {
    std::vector<std::string> paths;
    for (int v = 0; v < static_cast<int>(EventRoomType::Count); ++v)
        paths.push_back(EventRoomChooser::ScriptPath(static_cast<EventRoomType>(v)));
    paths.push_back(EventRoomChooser::BonfirePath);
    paths.push_back(EventRoomChooser::ShopPath);
    return paths;
}

std::vector<std::string> EventGraphChecker::Check(const EventGraph& graph) {
    std::vector<std::string> problems;
    auto at = [&](const EventNode& n, const std::string& what) {
        problems.push_back(graph.name + ": node " + std::to_string(n.id) + ": " + what);
    };
    int starts = 0;
    for (const auto& [id, n] : graph.nodes) starts += n.type == EventNodeType::EventNode_Start;
    if (starts != 1) problems.push_back(graph.name + ": 시작 노드는 1개만 있어야 합니다. (" + std::to_string(starts) + ")");
    // LoadedData can still be null after this; the reward test below then reports each ItemReward
    // node instead of dereferencing it.
    if (!RewardData::LoadedData) RewardData::Load();
    for (const auto& [id, n] : graph.nodes) {
        // OutPorts gives the ports the node's type calls for, so a port stored in the script but
        // not called for is not looked at.
        for (const std::string& port : n.OutPorts()) {
            auto it = n.ports.find(port);
            if (it == n.ports.end()) at(n, "port " + port + " leads nowhere");
            else if (!graph.Find(it->second)) at(n, "port " + port + " names node " + std::to_string(it->second) + ", which does not exist");
        }
        if (n.type == EventNodeType::EventNode_Select && n.selections.empty()) at(n, "a question without choices");
        if (n.type == EventNodeType::EventNode_Item && n.itemType == ItemBlockType::None) at(n, "no item");
        for (const auto& e : n.itemList)
            if (e.itemType == ItemBlockType::None) at(n, "an item list entry without an item");
        if (n.type == EventNodeType::EventNode_ItemReward && (!RewardData::LoadedData || !RewardData::LoadedData->GetReward(n.rewardID)))
            at(n, "reward " + std::to_string(n.rewardID) + " does not exist");
    }
    // Every way from the start must end; a way back to a node already on it never would.
    const EventNode* start = graph.StartNode();
    // `reached` keeps each node visited, `onWay` only those on the current path. With 1->2, 1->3,
    // 2->4 and 3->4, the second arrival at 4 is in `reached` but no longer in `onWay`: a join, not
    // a loop.
    std::set<int> reached, onWay;
    std::function<void(const EventNode&)> walk = [&](const EventNode& n) {
        // Must come before the `reached` test: a node on the way is in both sets, and the other
        // order would hide the loop.
        if (onWay.count(n.id)) {
            at(n, "a way comes back here and never ends");
            return;
        }
        if (!reached.insert(n.id).second) return;
        onWay.insert(n.id);
        for (const std::string& port : n.OutPorts()) {
            auto it = n.ports.find(port);
            if (it != n.ports.end())
                if (const EventNode* to = graph.Find(it->second)) walk(*to);
        }
        onWay.erase(n.id);
    };
    if (start) walk(*start);
    // Without a start node nothing was walked, so this is skipped rather than reporting each node.
    for (const auto& [id, n] : graph.nodes)
        if (start && !reached.count(id)) at(n, "not reached from the start");
    return problems;
}

std::vector<std::string> EventGraphChecker::CheckAll() {
    std::vector<std::string> problems;
    for (const std::string& path : AllScriptPaths()) {
        std::vector<std::string> loadProblems;
        auto graph = EventGraph::Load(path, loadProblems);
        problems.insert(problems.end(), loadProblems.begin(), loadProblems.end());
        if (!graph) continue;
        auto found = Check(*graph);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

} // namespace Korvane
