/*
 * Checks stage graphs and returns the faults as a list instead of stopping at the first. Check
 * runs a GraphShape over one graph, whose walk from the start node also records which room numbers
 * each node can have; CheckRoomRows then compares those numbers with the spot's room table.
 * CheckAllAreas gathers spot ids from the spot list and the folders, loads each graph, and joins
 * the loader's problems with those of Check.
 */
#include "expedition/StageGraphChecker.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "data/DataManager.h"
#include "data/DataRegistry.h"
#include "data/RoomTypeUtil.h"
#include "data/SpotRoomData.h"
#include "engine/Assets.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "expedition/StageGraphLoader.h"
#include "expedition/StageNode_End.h"
#include "expedition/StageNode_Room.h"

namespace Korvane {

namespace {

using Engine::TextFormat;

// Holds references to the graph and the problem list, so both must outlive it; each check appends
// to that one list.
class GraphShape {
public:
    GraphShape(const StageNodeGraph& graph, std::vector<StageGraphProblem>& problems)
        : _graph(graph), _problems(problems) {}

    // Room numbers each node can be entered as, filled by Walk (start is room 0).
    std::map<const StageNode_Base*, std::set<int>> roomNumbers;

    void CheckStart() {
        std::vector<const StageNode_Base*> starts;
        for (const auto& node : _graph.nodes)
            if (node->IsStart()) starts.push_back(node.get());
        if (starts.empty()) Problem(-1, "has no start node (StageNode_Start)");
        // Counting starts at 1 because the first start node is the one StartNode returns and Walk
        // uses; each later one is a fault.
        for (size_t i = 1; i < starts.size(); ++i)
            Problem(starts[i]->nodeId, "a second start node: 시작 노드는 1개만 있어야 합니다.");
        if (!starts.empty() && starts[0]->next.empty()) Problem(starts[0]->nodeId, "the start node leads to no room");
    }

    // Looks at nextIds, the links as written, not the resolved ones: a node whose only link names
    // a missing node is not also said to lead nowhere, since the loader reports that link.
    void CheckEnds() {
        for (const auto& node : _graph.nodes) {
            const bool isEnd = dynamic_cast<const StageNode_End*>(node.get()) != nullptr;
            if (isEnd && !node->nextIds.empty()) Problem(node->nodeId, "an end node cannot lead on to other nodes");
            if (!isEnd && !node->IsStart() && node->nextIds.empty())
                Problem(node->nodeId, "leads nowhere: a way that stops here never reaches an end node");
        }
    }

    // Depth-first from the start: finds cycles and the room numbers of every reachable node.
    void Walk() {
        const StageNode_Base* start = _graph.StartNode();
        if (!start) return;
        Visit(start, 0);
        for (const auto& node : _graph.nodes)
            if (!_done.count(node.get()) && !_onPath.count(node.get()) && !node->IsStart())
                Problem(node->nodeId, "cannot be reached from the start node");
    }

private:
    // Visits a node once for each room number it can have. With start to A, A to C and start to C,
    // C gets 2 through A and 1 directly, so both rows are checked later. A link back to a node on
    // the current way is not followed, which keeps the recursion finite.
    void Visit(const StageNode_Base* node, int number) {
        if (!roomNumbers[node].insert(number).second) return; // this number is known below it already
        _onPath.insert(node);
        for (const StageNode_Base* next : node->next) {
            if (_onPath.count(next)) {
                // One report per node that is led back to: with 2 to 3 and 3 to 2, entered at 2,
                // the problem names node 2 and the message node 3.
                if (_cycleReported.insert(next).second)
                    Problem(next->nodeId, TextFormat::Of("is on a cycle (node {0} leads back to it)", node->nodeId));
                continue;
            }
            Visit(next, number + 1);
        }
        // Leaving the path lets another way enter this node again without being taken for a cycle.
        _onPath.erase(node);
        _done.insert(node);
    }

    void Problem(int nodeId, std::string message) { _problems.push_back({_graph.file, nodeId, std::move(message)}); }

    const StageNodeGraph& _graph;
    std::vector<StageGraphProblem>& _problems;
    std::set<const StageNode_Base*> _onPath, _done, _cycleReported;
};

// With a repeated roomId the first row counts.
const SpotRoom* FindRoom(const std::vector<SpotRoom>& rooms, int number) {
    for (const SpotRoom& room : rooms)
        if (room.roomId == number) return &room;
    return nullptr;
}

// Nodes absent from numbers were not reached by the walk and are skipped, since they have no room
// number to look up. A node with several numbers is checked against a row for each, so one node
// can yield several problems.
void CheckRoomRows(const StageNodeGraph& graph, const std::map<const StageNode_Base*, std::set<int>>& numbers,
                   const std::vector<SpotRoom>& rooms, const std::string& table,
                   std::vector<StageGraphProblem>& problems) {
    for (const auto& node : graph.nodes) {
        const auto* room = dynamic_cast<const StageNode_Room*>(node.get());
        auto found = numbers.find(node.get());
        if (!room || found == numbers.end()) continue;
        const RoomType kind = room->roomType;
        // A Random node may become a fight or an elite fight, so it needs both lists.
        const bool needsNpc = kind == RoomType::Battle || kind == RoomType::Boss || kind == RoomType::Random;
        const bool needsElite = kind == RoomType::Elite || kind == RoomType::Random;
        for (int number : found->second) {
            const SpotRoom* row = FindRoom(rooms, number);
            if (!row) {
                problems.push_back({graph.file, node->nodeId,
                                    TextFormat::Of("is room {0} on some way, but {1} has no row {0}", number, table)});
                continue;
            }
            if (needsNpc && row->npcList.empty())
                problems.push_back({graph.file, node->nodeId,
                                    TextFormat::Of("a {0} room {1}, but row {1} of {2} has an empty npcList",
                                                   Engine::EnumToString(kind), number, table)});
            if (needsElite && row->eliteList.empty())
                problems.push_back({graph.file, node->nodeId,
                                    TextFormat::Of("a {0} room {1}, but row {1} of {2} has an empty eliteList",
                                                   Engine::EnumToString(kind), number, table)});
        }
    }
}

} // namespace

std::vector<StageGraphProblem> StageGraphChecker::Check(const StageNodeGraph& graph, const std::vector<SpotRoom>& rooms,
                                                        const std::string& roomTable) {
    std::vector<StageGraphProblem> problems;
    GraphShape shape(graph, problems);
    shape.CheckStart();
    shape.CheckEnds();
    // Walk has to run before CheckRoomRows, which reads the room numbers it fills; without a start
    // node that map stays empty and no row is checked.
    shape.Walk();
    for (const auto& node : graph.nodes) {
        const auto* end = dynamic_cast<const StageNode_End*>(node.get());
        if (end && end->roomType != RoomType::Boss)
            problems.push_back({graph.file, node->nodeId, "the end node is not a Boss room"});
        // A Random end node gets both messages, since Random is not Boss either.
        if (end && end->roomType == RoomType::Random)
            problems.push_back({graph.file, node->nodeId, "the end node cannot be a Random room"});
    }
    CheckRoomRows(graph, shape.roomNumbers, rooms, roomTable, problems);
    return problems;
}

std::vector<StageGraphProblem> StageGraphChecker::CheckAllAreas() {
    namespace fs = std::filesystem;
    std::vector<StageGraphProblem> problems;
    // Spots of the list and every Area{N} folder found.
    std::set<int> spots;
    for (int id : DataRegistry::SpotIds()) spots.insert(id);
    std::error_code ec;
    // With the error code a missing Area folder gives an empty loop instead of an exception.
    for (const auto& entry : fs::directory_iterator(Engine::Assets::Root() / "Area", ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && name.rfind("Area", 0) == 0) {
            try {
                // "Area12" gives 12; a bare "Area" leaves an empty text, on which stoi throws, and
                // becomes a problem.
                spots.insert(std::stoi(name.substr(4)));
            } catch (...) {
                problems.push_back({"Area/" + name, -1, "is not named Area{spot id}"});
            }
        }
    }
    Engine::LogCapture quiet; // the loaders' own lines would repeat the report
    for (int spot : spots) {
        const std::string table = TextFormat::Of(DataManager::spotRoomPath, spot);
        auto roomTable = DataManager::Load<SpotRoomData>(table);
        // A table that did not load counts as empty, so each reachable room is then reported as
        // lacking its row.
        const std::vector<SpotRoom> rooms = roomTable ? roomTable->datas : std::vector<SpotRoom>();
        const auto files = StageGraphLoader::SpotGraphFiles(spot);
        // A content folder without any stage graph (a table-only fixture) is not asked for them.
        if (files.empty() && fs::exists(Engine::Assets::Root() / "Area"))
            problems.push_back({TextFormat::Of(StageGraphLoader::areaPath, spot), -1,
                                TextFormat::Of("spot {0} has no stage graph", spot)});
        for (const std::string& file : files) {
            auto result = StageGraphLoader::LoadFile(file);
            problems.insert(problems.end(), result.problems.begin(), result.problems.end());
            if (!result.graph) continue;
            auto shape = Check(*result.graph, rooms, table);
            problems.insert(problems.end(), shape.begin(), shape.end());
        }
    }
    return problems;
}

} // namespace Korvane
