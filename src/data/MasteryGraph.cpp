/*
 * Builds the prerequisite graph of the masteries from a JSON file and answers which masteries come
 * before another. Load fetches the text and reuses a remembered graph where it can; Parse does the
 * reading. Nodes are read first, since ReadConnections drops links whose ends GetNode can't find,
 * and cycles are looked for last, when the prev lists are complete. Faults collect in _problems
 * while reading goes on where it can, so a partly filled graph comes back rather than null.
 */
#include "data/MasteryGraph.h"

#include <functional>
#include <map>
#include <set>

#include "data/CsvReader.h"
#include "engine/Assets.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

// GetPrevMasteries returns a reference, so its empty answer for an unknown type needs an object
// that outlives the call.
const std::vector<MasteryType> noPrev;

// The 1-based lines where members named `key` are written, in document order.
std::vector<int> LinesOf(const JsonText::Json& json, std::string_view text, std::string_view key) {
    std::vector<int> lines;
    JsonText::VisitMembers(json, text, [&](std::string_view k, const JsonText::Json&, int line, int) {
        if (k == key) lines.push_back(line);
    });
    return lines;
}

std::string StringOr(const JsonText::Json& object, const char* key, std::string fallback = {}) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

} // namespace

std::unique_ptr<MasteryGraph> MasteryGraph::Load(std::string_view assetPath) {
    const std::string file = std::string(assetPath) + ".json";
    auto text = Engine::Assets::LoadText(assetPath, {".json"});
    if (!text) return std::make_unique<MasteryGraph>();
    // Loaded at every mastery window: a text read before from this file without a word logged
    // gives a copy of that graph (reading depends on the text alone). A faulty one is read, and
    // reported, again every time.
    return std::make_unique<MasteryGraph>(Nuvio::CsvReader::BuildRemembered<MasteryGraph>(*text, file, [&] {
        auto graph = Parse(*text, file);
        for (const DataProblem& p : graph->Problems()) Engine::Log::Error("MasteryGraph: " + p.ToString());
        return std::move(*graph);
    }));
}

std::unique_ptr<MasteryGraph> MasteryGraph::Parse(std::string_view text, std::string_view file) {
    auto graph = std::make_unique<MasteryGraph>();
    graph->_file = std::string(file);
    JsonText::Json json;
    // JsonText::Parse reports syntax errors to the log; the capture lets that text become the
    // graph's problem. Valid JSON that is no object leaves nothing captured, so the fixed message
    // is used.
    Engine::LogCapture capture;
    if (!JsonText::Parse(text, file, json) || !json.is_object()) {
        graph->Problem(0, capture.Lines().empty() ? "not a JSON object" : capture.Lines().front().text);
        return graph;
    }
    const auto nodes = json.find("nodes");
    if (nodes == json.end() || !nodes->is_array()) {
        graph->Problem(0, "has no \"nodes\" list");
        return graph;
    }
    graph->ReadNodes(*nodes, LinesOf(*nodes, text, "id"));
    if (auto links = json.find("connections"); links != json.end() && links->is_array())
        graph->ReadConnections(*links, LinesOf(*links, text, "input"));
    graph->ReportCycles();
    return graph;
}

void MasteryGraph::Problem(int line, std::string message) { _problems.push_back({_file, line, 0, std::move(message)}); }

void MasteryGraph::ReadNodes(const JsonText::Json& list, const std::vector<int>& lines) {
    size_t withId = 0;
    for (const auto& item : list) {
        const bool hasId = item.is_object() && item.contains("id");
        // The list has entries for written ids, so an item without one must not advance the count:
        // if the second of three lacks an id, the third takes lines[1].
        const int line = hasId && withId < lines.size() ? lines[withId] : 0;
        if (hasId) ++withId;
        const std::string name = item.is_object() ? StringOr(item, "id") : "";
        const auto type = Engine::EnumFromName<MasteryType>(name);
        if (!type || *type == MasteryType::None) {
            Problem(line, "node \"" + name + "\" names no mastery; it is left out");
            continue;
        }
        // Keeps ids unique, so GetNode and the linking loop in ReadConnections meet at most one
        // node per type.
        if (GetNode(*type)) {
            Problem(line, "a second node of " + name + "; it is left out");
            continue;
        }
        MasteryNode node;
        node.id = *type;
        node.line = line;
        // A bad column or row is reported but the node stays, with MasteryNode's default, so its
        // connections still resolve. A row of -1 or 1.5 is reported; a missing one counts as 0.
        const std::string column = StringOr(item, "column", "Column1");
        if (auto c = Engine::EnumFromName<MasteryPositionColumn>(column)) node.column = *c;
        else Problem(line, name + ": unknown column \"" + column + "\" (Column1, Column2 or Column3)");
        if (auto row = item.find("row"); row == item.end()) node.row = 0;
        else if (row->is_number_integer() && row->get<int>() >= 0) node.row = row->get<int>();
        else Problem(line, name + ": \"row\" must be a whole number from 0");
        nodes.push_back(std::move(node));
    }
}

void MasteryGraph::ReadConnections(const JsonText::Json& list, const std::vector<int>& lines) {
    size_t index = 0;
    for (const auto& link : list) {
        const int line = index < lines.size() ? lines[index] : 0;
        ++index;
        // from and to may refer to this object, so it has to live as long as they do.
        const JsonText::Json empty = JsonText::Json::object();
        const auto& from = link.is_object() && link.contains("output") ? link["output"] : empty;
        const auto& to = link.is_object() && link.contains("input") ? link["input"] : empty;
        const std::string fromName = from.is_object() ? StringOr(from, "node") : "";
        const std::string toName = to.is_object() ? StringOr(to, "node") : "";
        // A link lacking an end gets the empty object, whose port reads as empty text and fails
        // here too.
        if (!from.is_object() || !to.is_object() || StringOr(from, "port") != "next" || StringOr(to, "port") != "prev") {
            Problem(line, "a connection must go from a \"next\" port to a \"prev\" port; it is left out");
            continue;
        }
        const auto prev = Engine::EnumFromName<MasteryType>(fromName);
        const auto next = Engine::EnumFromName<MasteryType>(toName);
        if (!prev || !GetNode(*prev) || !next || !GetNode(*next)) {
            Problem(line, "the connection " + fromName + " -> " + toName + " names a node the graph does not have "
                          "(missing prerequisite); it is left out");
            continue;
        }
        // The link is stored on its target: "output" A to "input" B puts A into B's prev. GetNode
        // gives a const node, hence the loop.
        for (MasteryNode& node : nodes)
            if (node.id == *next) node.prev.push_back(*prev);
    }
}

void MasteryGraph::ReportCycles() {
    // Depth-first over the prerequisites; a node met again while still on the path closes a cycle.
    enum Mark { Unseen, OnPath, Done };
    std::map<MasteryType, Mark> marks;
    std::set<MasteryType> reported;
    std::function<void(const MasteryNode&)> visit = [&](const MasteryNode& node) {
        // Marked before its prerequisites are read, so a node requiring itself is caught. If A and
        // B require each other, a walk from A reaches B, finds A on the path and reports B.
        marks[node.id] = OnPath;
        for (MasteryType prev : node.prev) {
            const MasteryNode* p = GetNode(prev);
            if (marks[prev] == OnPath) {
                // One problem per node, however many of its prerequisites close a cycle.
                if (reported.insert(node.id).second)
                    Problem(node.line, Engine::EnumToString(node.id) + " requires " + Engine::EnumToString(prev) +
                                           ", which leads back to it (a cycle); they can never be learned");
            } else if (marks[prev] == Unseen && p) {
                visit(*p);
            }
        }
        // A prerequisite shared by two masteries is Done at the second meeting, so it is neither
        // walked again nor taken for a cycle.
        marks[node.id] = Done;
    };
    for (const MasteryNode& node : nodes)
        if (marks[node.id] == Unseen) visit(node);
}

const MasteryNode* MasteryGraph::GetNode(MasteryType type) const {
    for (const MasteryNode& node : nodes)
        if (node.id == type) return &node;
    return nullptr;
}

const std::vector<MasteryType>& MasteryGraph::GetPrevMasteries(MasteryType type) const {
    const MasteryNode* node = GetNode(type);
    return node ? node->prev : noPrev;
}

} // namespace Korvane
