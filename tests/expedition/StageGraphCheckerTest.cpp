/*
 * Checks that stage graphs are read and judged correctly, from small graphs written as JSON text
 * up to all the shipped ones. The helpers build nodes, graphs and spot rows. `Problems` then runs
 * the loader and, if a graph came out, the checker, and returns both lists as one. A table of
 * broken graphs expects each fault to be reported with its file and node. The later tests load
 * files instead, to see that repeated loads give independent graphs and that changed or broken
 * files are read again.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TempAssets.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "expedition/StageGraphChecker.h"
#include "expedition/StageGraphLoader.h"
#include "expedition/StageNode_End.h"
#include "expedition/StageNode_Room.h"

using namespace Korvane;

namespace {

// Row numbers start at 1. The two enemy ids only make the lists non-empty; without them a row has
// no enemies at all.
std::vector<SpotRoom> Rows(int count, bool withEnemies = true) {
    std::vector<SpotRoom> rows;
    for (int r = 1; r <= count; ++r) {
        SpotRoom row;
        row.roomId = r;
        if (withEnemies) row.npcList = {101}, row.eliteList = {111};
        rows.push_back(row);
    }
    return rows;
}

std::vector<StageGraphProblem> Problems(const std::string& text, const std::vector<SpotRoom>& rows) {
    // The file name is only a label for the messages, since the text is passed in directly.
    auto result = StageGraphLoader::Parse(text, "Area/Area9/T.json");
    auto problems = result.problems;
    // Text that cannot be read yields no graph, and then the loader's problems are the whole
    // answer. Otherwise the loader's come first and the checker's follow.
    if (result.graph) {
        auto shape = StageGraphChecker::Check(*result.graph, rows, "Data/Spot_9");
        problems.insert(problems.end(), shape.begin(), shape.end());
    }
    return problems;
}

// A null `kind` leaves "roomType" out, as the start nodes need. `next` is pasted in unquoted, so
// it must be a JSON array such as "[1, 9]". `type` is always quoted, so a case with a type that is
// no string has to write its node by hand.
std::string Node(int id, const char* type, const char* kind, const char* next) {
    std::string s = R"({"id": )" + std::to_string(id) + R"(, "type": ")" + type + R"(", "position": [0, 0])";
    if (kind) s += R"(, "roomType": ")" + std::string(kind) + "\"";
    return s + R"(, "next": )" + next + "}";
}

std::string Graph(std::initializer_list<std::string> nodes) {
    std::string s = R"({"nodes": [)";
    bool first = true;
    // The comma goes in front of every node but the first, so no trailing comma spoils the JSON.
    for (const auto& n : nodes) s += (first ? "" : ",") + n, first = false;
    return s + "]}";
}

struct BrokenGraph {
    const char* name;
    std::string text;
    // How many spot rows the graph is checked against. Most cases have enough of them, so that a
    // missing row doesn't add a second fault.
    int rows;
    int node;              // the node named, -1 for the whole file
    const char* expected;  // part of the message
};

class StageGraphBroken : public ::testing::TestWithParam<BrokenGraph> {
protected:
    void SetUp() override { Engine::Log::SetConsoleEnabled(false); }
};

TEST_P(StageGraphBroken, NamesFileNodeAndProblem) {
    const BrokenGraph& c = GetParam();
    const auto problems = Problems(c.text, Rows(c.rows));
    ASSERT_FALSE(problems.empty());
    // Node and message must match in the same problem. Further problems are allowed, as one fault
    // can cause others.
    const bool found = std::any_of(problems.begin(), problems.end(), [&](const StageGraphProblem& p) {
        return p.nodeId == c.node && p.message.find(c.expected) != std::string::npos;
    });
    std::string all;
    for (const auto& p : problems) all += p.ToString() + "\n";
    EXPECT_TRUE(found) << all;
    // `rfind` with position 0 tests for a prefix: the very first problem must begin with the
    // file's name.
    EXPECT_EQ(problems.front().ToString().rfind("Area/Area9/T.json: ", 0), 0u) << all;
}

// A sound end node shared by most cases. Its id of 9 keeps clear of the small ids used for the
// other nodes, and it stands above the table because the table's graphs are built from it.
const std::string kEnd = Node(9, "StageNode_End", "Boss", "[]");

// In RoomNumberWithoutRow nodes 1, 2 and 9 are the first, second and third room on the way, but
// there are two rows, so node 9 is the one named. In IdBeyondAnInt the id is 2^32 + 1, which would
// turn into 1 if cut to 32 bits. It has to be refused instead, and with no usable id the problem
// is reported for the whole file. The last argument names each test after its case, so those names
// may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageGraphBroken,
    ::testing::Values(
        BrokenGraph{"NotJson", "{\"nodes\": [", 3, -1, "not valid JSON"},
        BrokenGraph{"NoStart", Graph({Node(1, "StageNode_Default", "Battle", "[9]"), kEnd}), 3, -1, "no start node"},
        BrokenGraph{"TwoStarts",
                    Graph({Node(0, "StageNode_Start", nullptr, "[9]"), Node(1, "StageNode_Start", nullptr, "[9]"), kEnd}),
                    3, 1, "시작 노드는 1개만 있어야 합니다."},
        BrokenGraph{"Cycle",
                    Graph({Node(0, "StageNode_Start", nullptr, "[1]"), Node(1, "StageNode_Default", "Battle", "[2]"),
                           Node(2, "StageNode_Default", "Battle", "[1, 9]"), kEnd}),
                    5, 1, "cycle"},
        BrokenGraph{"UnknownKind",
                    Graph({Node(0, "StageNode_Start", nullptr, "[1]"), Node(1, "StageNode_Default", "Dragon", "[9]"), kEnd}),
                    3, 1, "unknown room kind"},
        BrokenGraph{"UnknownClass", Graph({Node(0, "StageNode_Start", nullptr, "[1]"), Node(1, "StageNode_Gate", "Battle", "[9]"), kEnd}),
                    3, 1, "unknown node class"},
        BrokenGraph{"NoWayToTheEnd",
                    Graph({Node(0, "StageNode_Start", nullptr, "[1, 2]"), Node(1, "StageNode_Default", "Battle", "[]"),
                           Node(2, "StageNode_Default", "Battle", "[9]"), kEnd}),
                    3, 1, "leads nowhere"},
        BrokenGraph{"Unreachable",
                    Graph({Node(0, "StageNode_Start", nullptr, "[9]"), Node(1, "StageNode_Default", "Battle", "[9]"), kEnd}),
                    3, 1, "cannot be reached"},
        BrokenGraph{"LinkToNoNode", Graph({Node(0, "StageNode_Start", nullptr, "[4]"), kEnd}), 3, 0, "links to node 4"},
        BrokenGraph{"EndLeadsOn",
                    Graph({Node(0, "StageNode_Start", nullptr, "[9]"), Node(9, "StageNode_End", "Boss", "[0]")}), 3, 9,
                    "cannot lead on"},
        BrokenGraph{"RoomNumberWithoutRow",
                    Graph({Node(0, "StageNode_Start", nullptr, "[1]"), Node(1, "StageNode_Default", "Battle", "[2]"),
                           Node(2, "StageNode_Default", "Chest", "[9]"), kEnd}),
                    2, 9, "has no row 3"},
        // Found by the graphs fuzz target: a "type" that is no string threw out of the loader.
        BrokenGraph{"ClassNotAString",
                    Graph({Node(0, "StageNode_Start", nullptr, "[9]"),
                           R"({"id": 1, "type": ["StageNode_Default"], "position": [0, 0], "next": [9]})", kEnd}),
                    3, 1, "unknown node class"},
        BrokenGraph{"IdBeyondAnInt",
                    Graph({Node(0, "StageNode_Start", nullptr, "[9]"),
                           R"({"id": 4294967297, "type": "StageNode_Default", "position": [0, 0], "next": [9]})", kEnd}),
                    3, -1, "has no integer \"id\""},
        BrokenGraph{"EndNotBoss",
                    Graph({Node(0, "StageNode_Start", nullptr, "[9]"), Node(9, "StageNode_End", "Chest", "[]")}), 3, 9,
                    "not a Boss"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StageGraphChecker, ARandomRoomNeedsBothEnemyListsOfItsRow) {
    Engine::Log::SetConsoleEnabled(false);
    // One row for the random room and one for the boss behind it, so the emptied list is the only
    // thing wrong.
    auto rows = Rows(2);
    rows[0].eliteList.clear();
    const auto problems = Problems(
        Graph({Node(0, "StageNode_Start", nullptr, "[1]"), Node(1, "StageNode_Default", "Random", "[9]"), kEnd}), rows);
    // Exactly one problem: the ordinary enemies of row 1 are still there and must not be
    // complained about.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].ToString(),
              "Area/Area9/T.json: node 1: a Random room 1, but row 1 of Data/Spot_9 has an empty eliteList");
}

TEST(StageGraphChecker, AWrongLinkIsLoggedWithItsSourceNode) {
    // The capture has to exist before the graph is parsed, because the error is logged during
    // parsing.
    Engine::LogCapture log;
    Engine::Log::SetConsoleEnabled(false);
    // The link to 9 is good and the one to 4 leads to no node. The message begins with 0, the node
    // the link starts from.
    Problems(Graph({Node(0, "StageNode_Start", nullptr, "[9, 4]"), kEnd}), Rows(1));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "0 잘못 된 연결 노드"));
}

TEST(StageGraphChecker, EveryShippedGraphIsSoundEndsInABossAfterARestOrAShopAndEachSpotHasTwo) {
    Engine::Log::SetConsoleEnabled(false);
    const auto problems = StageGraphChecker::CheckAllAreas();
    std::string all;
    for (const auto& p : problems) all += p.ToString() + "\n";
    EXPECT_TRUE(problems.empty()) << all;
    for (int spot = 1; spot <= 5; ++spot) {
        const auto files = StageGraphLoader::SpotGraphFiles(spot);
        EXPECT_GE(files.size(), 2u) << spot;
        for (const auto& file : files) {
            auto result = StageGraphLoader::LoadFile(file);
            ASSERT_TRUE(result.graph) << file;
            for (const auto& node : result.graph->nodes) {
                for (auto* next : node->next) {
                    // Only nodes that link directly to the end matter here, since they are the
                    // last stop before the boss.
                    if (!dynamic_cast<StageNode_End*>(next)) continue;
                    const auto kind = dynamic_cast<StageNode_Room*>(node.get())->roomType;
                    EXPECT_TRUE(kind == RoomType::Bonfire || kind == RoomType::Shop) << file << " node " << node->nodeId;
                }
            }
        }
    }
}

// A graph file read again is not parsed again while its text stays the same and reading it found
// nothing wrong: each load gets a graph of its own, linked within itself, as a fresh parse makes
// it. A changed file is read afresh, and a broken one complains at every load.
TEST(StageGraphChecker, AGraphReadAgainIsItsOwnCopyAndAChangedOrBrokenFileIsReadAfresh) {
    Engine::Log::SetConsoleEnabled(false);
    TempAssets assets;
    const std::string file = "Area/Area9/A.json";
    const std::string first = Graph({Node(0, "StageNode_Start", nullptr, "[1, 2]"), Node(1, "StageNode_Default", "Battle", "[9]"),
                                     Node(2, "StageNode_Default", "Random", "[9]"), kEnd});
    // What a load gives, node by node: id, class, kind, links (by id) and whether each link
    // points into the same graph.
    const auto shape = [](const StageNodeGraph& graph) {
        // Writes a graph as one line of text, so two graphs can be compared with a single check
        // that shows the difference when it fails. Both the room kind from the file and the
        // resolved one go in, since an expedition changes only the latter.
        std::string s = graph.file + "|" + graph.title;
        for (const auto& node : graph.nodes) {
            s += Engine::TextFormat::Of(" {0}:{1}", node->nodeId, node->ClassName());
            if (auto* room = dynamic_cast<const StageNode_Room*>(node.get()))
                s += Engine::TextFormat::Of("/{0}/{1}", static_cast<int>(room->roomType), static_cast<int>(room->SpotRoomType()));
            for (const StageNode_Base* next : node->next) {
                // Compares addresses, not ids. A copy whose links still pointed into the graph it
                // was copied from would have the right ids and be caught only here.
                const bool inside = std::any_of(graph.nodes.begin(), graph.nodes.end(),
                                                [&](const auto& n) { return n.get() == next; });
                s += Engine::TextFormat::Of(">{0}{1}", next->nodeId, inside ? "" : "(elsewhere)");
            }
        }
        return s;
    };
    // Parse works on the text alone and so gives the reference that each load from the file has to
    // match.
    const auto fresh = [&](const std::string& text) { return shape(*StageGraphLoader::Parse(text, file).graph); };

    assets.Write(file, first);
    auto one = StageGraphLoader::LoadFile(file);
    ASSERT_TRUE(one.graph && one.problems.empty());
    auto two = StageGraphLoader::LoadFile(file);
    ASSERT_TRUE(two.graph && two.problems.empty());
    // Two loads of an unchanged file must not hand out the same object, or one expedition's
    // changes would show up in another's graph.
    EXPECT_NE(one.graph.get(), two.graph.get());
    EXPECT_EQ(shape(*two.graph), fresh(first));
    // An expedition resolves its random rooms on its own graph; the next load starts from the file.
    for (auto& node : two.graph->nodes)
        if (auto* room = dynamic_cast<StageNode_Room*>(node.get())) room->SetSpotRoomType(RoomType::Shop);
    // The rooms of `two` were just turned into shops. If that had reached anything kept for later
    // loads, the difference would show here.
    EXPECT_EQ(shape(*StageGraphLoader::LoadFile(file).graph), fresh(first));

    const std::string changed = Graph({Node(0, "StageNode_Start", nullptr, "[1]"), Node(1, "StageNode_Default", "Bonfire", "[9]"), kEnd});
    assets.Write(file, changed);
    // The same path with other text: a result remembered by file name alone would still give the
    // first graph.
    EXPECT_EQ(shape(*StageGraphLoader::LoadFile(file).graph), fresh(changed));

    const std::string broken = Graph({Node(0, "StageNode_Start", nullptr, "[1]"), Node(1, "StageNode_Default", "Battle", "[8]"), kEnd});
    assets.Write(file, broken);
    for (int load = 0; load < 2; ++load) {
        // A new capture for each round, so the second load has to log the bad link itself and
        // cannot pass on the first one's message.
        Engine::LogCapture log;
        const auto result = StageGraphLoader::LoadFile(file);
        EXPECT_FALSE(result.problems.empty()) << load;
        EXPECT_TRUE(log.Contains("잘못 된 연결 노드")) << load;
    }
    // The first text comes back after a broken one. Nothing of the failure may stick to the path.
    assets.Write(file, first);
    const auto mended = StageGraphLoader::LoadFile(file);
    EXPECT_TRUE(mended.problems.empty());
    EXPECT_EQ(shape(*mended.graph), fresh(first));
}

TEST(StageGraphChecker, TheProgramReportsABrokenGraphAsFileNodeProblem) {
    TempAssets assets;
    // Only the heading row is written, so the list names no spot, and the graph of area 9 still
    // has to be checked.
    assets.Write("Data/SpotList.csv", "id,name,scene,ingame_shop_id,ore_common,ore_uncommon,food_common,food_uncommon,rare,rooms,BGM\n");
    assets.Write("Data/Spot_9.csv", "roomId,npcList,eliteList,balanceId,rewardBalanceId\n1,\"[1]\",\"[2]\",1,1\n");
    assets.Write("Area/Area9/A.json", Graph({Node(0, "StageNode_Start", nullptr, "[1]"),
                                             Node(1, "StageNode_Default", "Dragon", "[9]"), kEnd}));
    const auto problems = StageGraphChecker::CheckAllAreas();
    ASSERT_FALSE(problems.empty());
    // Only the first problem is pinned, in the full form the program prints. The single row in
    // Data/Spot_9.csv leaves the boss without one, so more may follow.
    EXPECT_EQ(problems[0].ToString(), "Area/Area9/A.json: node 1: unknown room kind \"Dragon\"");
}

} // namespace
