/*
 * Turns graph files into linked StageNodeGraph objects. LoadFile reads the text and asks for a
 * remembered result before Parse runs; Parse reads the JSON and gives it to a GraphReader, which
 * first makes the nodes and then links them by id. Faults are gathered in the result beside the
 * graph, so a graph can come back together with problems, and callers need to look at both.
 */
#include "expedition/StageGraphLoader.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>

#include "data/CsvReader.h"
#include "data/JsonText.h"
#include "engine/Assets.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "expedition/StageNode_Default.h"
#include "expedition/StageNode_End.h"
#include "expedition/StageNode_Start.h"

namespace Korvane {

namespace {

using Json = JsonText::Json;

// The names match what ClassName of each class returns; a name not listed gives null, which
// ReadNode reports.
std::unique_ptr<StageNode_Base> MakeNode(const std::string& className) {
    if (className == "StageNode_Start") return std::make_unique<StageNode_Start>();
    if (className == "StageNode_Default") return std::make_unique<StageNode_Default>();
    if (className == "StageNode_End") return std::make_unique<StageNode_End>();
    return nullptr;
}

class GraphReader {
public:
    GraphReader(const std::string& file, StageGraphLoader::Result& result) : _file(file), _result(result) {}

    void Read(const Json& json) {
        auto graph = std::make_unique<StageNodeGraph>();
        graph->file = _file;
        if (auto title = json.find("title"); title != json.end() && title->is_string()) graph->title = *title;
        const auto nodes = json.find("nodes");
        // Without a node list the new graph is dropped and the result keeps its null graph.
        if (nodes == json.end() || !nodes->is_array()) {
            Problem(-1, "has no \"nodes\" list");
            return;
        }
        // Nodes are all read before any is linked, because a link may name a node further down the
        // list.
        for (size_t i = 0; i < nodes->size(); ++i) ReadNode((*nodes)[i], static_cast<int>(i), *graph);
        Link(*graph);
        _result.graph = std::move(graph);
    }

private:
    void Problem(int nodeId, std::string message) { _result.problems.push_back({_file, nodeId, std::move(message)}); }

    // A missing or repeated id or an unknown class drops the entry. A bad position, link entry or
    // room kind is reported but the node stays, with the field's default or without that link.
    void ReadNode(const Json& json, int index, StageNodeGraph& graph) {
        const auto idField = json.is_object() ? json.find("id") : json.end();
        // The type is tested first, as only an object has fields to find. An unsigned value is
        // tested again as unsigned: 18446744073709551615 read as a signed 64-bit number becomes
        // -1, which would pass the first range test.
        if (!json.is_object() || idField == json.end() || !idField->is_number_integer() ||
            !std::in_range<int>(idField->get<std::int64_t>()) || (idField->is_number_unsigned() && !std::in_range<int>(idField->get<std::uint64_t>()))) {
            Problem(-1, Engine::TextFormat::Of("entry {0} of \"nodes\" has no integer \"id\"", index));
            return;
        }
        const int id = idField->get<int>();
        if (graph.FindNode(id)) {
            Problem(id, "the id is used by an earlier node");
            return;
        }
        // Any other kind of value is no class name (reading it as a string would throw).
        const auto typeField = json.find("type");
        const std::string className =
            typeField != json.end() && typeField->is_string() ? typeField->get<std::string>() : std::string();
        auto node = MakeNode(className);
        if (!node) {
            Problem(id, "unknown node class \"" + className + "\"");
            return;
        }
        node->nodeId = id;
        if (auto pos = json.find("position"); pos != json.end() && pos->is_array() && pos->size() == 2 &&
                                              (*pos)[0].is_number() && (*pos)[1].is_number())
            node->position = {(*pos)[0].get<float>(), (*pos)[1].get<float>()};
        else
            Problem(id, "needs a \"position\" [x, y]");
        // A node without "next" simply has no successors; whether that is allowed is left to
        // StageGraphChecker.
        if (auto next = json.find("next"); next != json.end()) {
            if (!next->is_array()) Problem(id, "\"next\" must be a list of node ids");
            for (const auto& target : next->is_array() ? *next : Json::array()) {
                if (target.is_number_integer()) node->nextIds.push_back(target.get<int>());
                else Problem(id, "\"next\" holds " + target.dump() + ", not a node id");
            }
        }
        if (auto* room = dynamic_cast<StageNode_Room*>(node.get())) ReadRoomType(json, *room);
        graph.nodes.push_back(std::move(node));
    }

    // An unknown kind leaves both kinds at Battle, their initial value. A known one is set as
    // both, so a Random node still has Random as its spot kind until GetSpotRoomType draws one.
    void ReadRoomType(const Json& json, StageNode_Room& room) {
        const auto kind = json.find("roomType");
        std::optional<RoomType> type;
        if (kind != json.end() && kind->is_string()) type = Engine::EnumFromName<RoomType>(kind->get<std::string>());
        if (!type) {
            Problem(room.nodeId, "unknown room kind " + (kind == json.end() ? std::string("(none)") : kind->dump()));
            return;
        }
        room.SetRoomType(*type);
        room.SetSpotRoomType(*type);
    }

    // Fills next in the order of nextIds. A refused link stays in nextIds but gets no pointer, so
    // next can be shorter: ids 2 and 9 with no node 9 leave only node 2.
    void Link(StageNodeGraph& graph) {
        for (const auto& node : graph.nodes) {
            for (int target : node->nextIds) {
                StageNode_Base* found = graph.FindNode(target);
                if (found && !found->IsStart()) {
                    node->next.push_back(found);
                    continue;
                }
                // The source node holds the wrong connection, so it is the one the message names.
                Engine::Log::Error(Engine::TextFormat::Of("{0} 잘못 된 연결 노드", node->nodeId));
                Problem(node->nodeId, found ? Engine::TextFormat::Of("links to the start node {0}", target)
                                            : Engine::TextFormat::Of("links to node {0}, which the graph does not hold", target));
            }
        }
    }

    const std::string& _file;
    StageGraphLoader::Result& _result;
};

} // namespace

std::vector<std::string> StageGraphLoader::SpotGraphFiles(int spotId) {
    namespace fs = std::filesystem;
    const std::string folder = Engine::TextFormat::Of(areaPath, spotId);
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Engine::Assets::Root() / folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(folder + "/" + entry.path().filename().string());
    // Directory order is unspecified, and a stored graph index relies on this one. It compares
    // characters, so Area1_10.json comes before Area1_2.json.
    std::sort(files.begin(), files.end());
    return files;
}

StageGraphLoader::Result StageGraphLoader::LoadFile(const std::string& file) {
    const std::filesystem::path path = Engine::Assets::Root() / file;
    auto text = Engine::Assets::ReadFile(path);
    // An unreadable file returns here, before anything is remembered for it.
    if (!text) {
        Result result;
        result.problems.push_back({file, -1, "cannot be read"});
        return result;
    }
    // Every area load reads all graphs of its spot, and parsing them was a good part of it: a text
    // already read from this file without a word logged gives what it made again, each load its
    // own copy (Clone links the copy's nodes among themselves). The file is still read each time,
    // so a changed file is parsed afresh, and a faulty one is parsed, and complains, every time.
    struct Made {
        std::shared_ptr<const StageNodeGraph> graph;
        std::vector<StageGraphProblem> problems;
    };
    Made made = Nuvio::CsvReader::BuildRemembered<Made>(*text, path.string(), [&] {
        Result parsed = Parse(*text, file);
        return Made{std::move(parsed.graph), std::move(parsed.problems)};
    });
    // The remembered graph is shared and const, so the caller gets a clone it owns and can change;
    // a null graph stays null.
    return {made.graph ? made.graph->Clone() : nullptr, std::move(made.problems)};
}

StageGraphLoader::Result StageGraphLoader::Parse(std::string_view text, const std::string& file) {
    Result result;
    Json json;
    // The capture has to exist before the parse, because the lines logged during a failed parse
    // are what the result reports as problems.
    Engine::LogCapture capture;
    if (!JsonText::Parse(text, file, json)) {
        for (const auto& line : capture.Lines()) result.problems.push_back({file, -1, line.text});
        return result;
    }
    if (!json.is_object()) {
        result.problems.push_back({file, -1, "is not a graph object"});
        return result;
    }
    GraphReader(file, result).Read(json);
    return result;
}

} // namespace Korvane
