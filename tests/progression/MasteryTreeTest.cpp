// Learning masteries: every check inside the operation, what a refusal leaves untouched, the
// node states, and a damaged tree that still works for the rest.
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "engine/TextFormat.h"
#include "progression/MasteryTree.h"

using namespace Korvane;

namespace {

// A small tree: A (ItemSlot) at the top; B (ShieldStartRatio) and C (IncreaseOre) need A; D
// (IncreaseCoin) needs both B and C, in that order. Costs are pearls (1000) and coins (1).
constexpr const char* kTable =
    "type,level,value,itemId_01,itemCount_01,itemId_02,itemCount_02,requireMasteryLevel\n"
    "ItemSlot,0,0,1000,1,1,100,0\n"
    "ItemSlot,1,1,1000,1,1,100,0\n"
    "ItemSlot,2,2,0,0,0,0,0\n"
    "ShieldStartRatio,0,0.3,0,5,1,100,1\n"
    "ShieldStartRatio,1,0.5,0,0,0,0,0\n"
    "IncreaseOre,0,0,1000,-5,1,100,1\n"
    "IncreaseOre,1,0.1,0,0,0,0,0\n"
    "IncreaseCoin,0,0,1000,1,0,0,4\n"
    "IncreaseCoin,1,0.1,0,0,0,0,0\n";

// Builds one graph node as a single line of JSON. The id and column are inserted without escaping,
// so they must not contain quotes or backslashes.
std::string Node(const char* id, const char* column, int row) {
    return std::string("{\"id\": \"") + id + "\", \"column\": \"" + column + "\", \"row\": " + std::to_string(row) + "}";
}
// The direction matters: `from` is the prerequisite and `to` is the mastery that needs it.
std::string Link(const char* from, const char* to) {
    return std::string("{\"output\": {\"node\": \"") + from + "\", \"port\": \"next\"}, \"input\": {\"node\": \"" + to +
           "\", \"port\": \"prev\"}}";
}
std::string Graph(const std::vector<std::string>& nodes, const std::vector<std::string>& links) {
    std::string out = "{\n\"nodes\": [\n";
    // The comma goes between entries only, because JSON allows none after the last. An empty list
    // gives an empty array.
    for (size_t i = 0; i < nodes.size(); ++i) out += nodes[i] + (i + 1 < nodes.size() ? ",\n" : "\n");
    out += "],\n\"connections\": [\n";
    for (size_t i = 0; i < links.size(); ++i) out += links[i] + (i + 1 < links.size() ? ",\n" : "\n");
    return out + "]\n}\n";
}

// SetUp writes the table and the graph, loads the tree and then hands out pearls. Tests that need
// other files overwrite them and load the tree again themselves.
class MasteryTreeTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        assets.Write("Data/MasteryData.csv", kTable);
        assets.Write("Mastery/MasteryGraph.json",
                     Graph({Node("ItemSlot", "Column2", 0), Node("ShieldStartRatio", "Column1", 1),
                            Node("IncreaseOre", "Column3", 1), Node("IncreaseCoin", "Column2", 2)},
                           {Link("ItemSlot", "ShieldStartRatio"), Link("ItemSlot", "IncreaseOre"),
                            Link("ShieldStartRatio", "IncreaseCoin"), Link("IncreaseOre", "IncreaseCoin")}));
        tree = MasteryTree::Load();
        // Three pearls pay for both ItemSlot levels (1 + 1) and leave one, the price of
        // IncreaseCoin.
        Data().IncreaseItem(Inventory::Item_Pearl, 3, true);
    }
    std::unique_ptr<MasteryTree> tree;
};

} // namespace

// The row of the current level holds the price of the next one: going from 0 to 1 pays row 0, 1
// pearl and 100 coins, which leaves 2 pearls and 19900 coins.
TEST_F(MasteryTreeTest, LearningSpendsTheRowsCostsRaisesTheLevelAndIsStored) {
    std::vector<std::pair<MasteryType, int>> events;
    Data().mastery.OnMasteryChangeCallback.Subscribe([&](MasteryType t, int l) { events.emplace_back(t, l); });
    EXPECT_TRUE(tree->Learn(MasteryType::ItemSlot, Data()).Allowed());
    EXPECT_EQ(Data().mastery.GetMasteryLevel(MasteryType::ItemSlot), 1);
    EXPECT_EQ(Items(Data()), (std::map<int, int>{{1, 19900}, {100, 600}, {200, 600}, {1000, 2}}));
    // The callback passes the level reached, not the one left, and fires once for one purchase.
    EXPECT_EQ(events, (std::vector<std::pair<MasteryType, int>>{{MasteryType::ItemSlot, 1}}));

    auto stored = Reloaded();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->mastery.GetMasteryLevel(MasteryType::ItemSlot), 1);
    EXPECT_EQ(Items(*stored), Items(Data()));
}

// The window hides the button of a refused purchase; the operation must refuse it all the same.
TEST_F(MasteryTreeTest, ARefusedPurchaseSpendsNothingAndSaysWhy) {
    using Engine::Localization;
    // One refused purchase: the state to set up (ItemSlot level and pearls held), then the refusal
    // and the localized hint expected from it.
    struct Case {
        const char* what;
        MasteryType type;
        int itemSlotLevel;
        int pearls;
        MasteryRefusal refusal;
        std::string hint;
    } cases[] = {
        {"total levels short", MasteryType::ShieldStartRatio, 0, 3, MasteryRefusal::NeedTotalMasteryPoint,
         Engine::TextFormat::Of(Localization::Get("UI/Mastery/Info_NeedTotalMasteryPoint"), 1)},
        {"the last level", MasteryType::ItemSlot, 2, 3, MasteryRefusal::MaxLevel, Localization::Get("UI/MaxLevel")},
        {"a level above a shortened table", MasteryType::ItemSlot, 7, 3, MasteryRefusal::MaxLevel,
         Localization::Get("UI/MaxLevel")},
        {"pearls short", MasteryType::ItemSlot, 0, 0, MasteryRefusal::NotEnoughItem, Localization::Get("UI/NotEnoughItem")},
    };
    for (const Case& c : cases) {
        // The cases share one profile, so levels and pearls are put back by hand at the start of
        // each one. Without this a case would inherit the ItemSlot level of the one before.
        Data().mastery.levels.Clear();
        if (c.itemSlotLevel) Data().mastery.SetMasteryLevel(MasteryType::ItemSlot, c.itemSlotLevel);
        // Takes away however many pearls are held, so that the count set next is exact and the
        // last case really has none.
        Data().DecreaseItem(Inventory::Item_Pearl, Data().GetItemCount(Inventory::Item_Pearl));
        if (c.pearls) Data().IncreaseItem(Inventory::Item_Pearl, c.pearls, true);
        // Stores the prepared state before the snapshot. Otherwise the record would still describe
        // the previous case, and a save made during a refusal could not be told from the
        // preparation.
        GameSave::SaveCurrentUserPlayData();
        const std::string before = StoredRecord();
        const auto items = Items(Data());
        log.Clear();
        const MasteryLearnCheck check = tree->Learn(c.type, Data());
        EXPECT_EQ(check.refusal, c.refusal) << c.what;
        EXPECT_EQ(check.hint, c.hint) << c.what;
        EXPECT_TRUE(log.Contains(c.hint)) << c.what << ": the popup tells it";
        EXPECT_EQ(Items(Data()), items) << c.what;
        // ItemSlot must stay at the level the case gave it; any other mastery was cleared and must
        // still be 0.
        EXPECT_EQ(Data().mastery.GetMasteryLevel(c.type), c.type == MasteryType::ItemSlot ? c.itemSlotLevel : 0) << c.what;
        EXPECT_EQ(StoredRecord(), before) << c.what;
    }
}

// IncreaseCoin is held back by two rules at once at first, and the hint must name the total. Once
// the total is met, the hint moves on to the prerequisites.
TEST_F(MasteryTreeTest, TheTotalRequirementComesBeforeThePrerequisitesAndTheFirstUnlearnedOneIsNamed) {
    tree->Learn(MasteryType::ItemSlot, Data());
    // Both purchases succeed: total 2, and one of the three pearls is left.
    tree->Learn(MasteryType::ItemSlot, Data());
    // Total 2, D asks 4: the total-points hint even though the pearl is held.
    MasteryLearnCheck check = tree->Check(MasteryType::IncreaseCoin, Data());
    EXPECT_EQ(check.refusal, MasteryRefusal::NeedTotalMasteryPoint);
    EXPECT_EQ(check.hint, Engine::TextFormat::Of(Engine::Localization::Get("UI/Mastery/Info_NeedTotalMasteryPoint"), 4));

    Data().mastery.SetMasteryLevel(MasteryType::ShieldStartRatio, 1);
    // Level 3 lies above the table's last ItemSlot row (2), but it still counts in the total: 3 +
    // 1 = 4.
    Data().mastery.SetMasteryLevel(MasteryType::ItemSlot, 3); // total 4, C still unlearned
    check = tree->Check(MasteryType::IncreaseCoin, Data());
    EXPECT_EQ(check.refusal, MasteryRefusal::NeedPrevMastery);
    // ShieldStartRatio comes first in the link order but is learned, so the search goes on to
    // IncreaseOre.
    EXPECT_EQ(check.missingPrev, MasteryType::IncreaseOre);
    EXPECT_EQ(check.hint, Engine::TextFormat::Of(Engine::Localization::Get("UI/Mastery/Info_NeedPrevMastery"),
                                                 MasteryTree::GetMasteryName(MasteryType::IncreaseOre), 1));
}

// A cost slot with id 0 is empty (its count asks for nothing), and a negative count costs
// nothing: spending it would have paid pearls out.
TEST_F(MasteryTreeTest, EmptyAndNegativeCostSlotsCostNothing) {
    tree->Learn(MasteryType::ItemSlot, Data());
    // Counted after the ItemSlot purchase, which did cost a pearl. The next two must leave this
    // number alone.
    const int pearls = Data().GetItemCount(Inventory::Item_Pearl);
    EXPECT_TRUE(tree->Learn(MasteryType::ShieldStartRatio, Data()).Allowed()) << "id 0 with count 5 is no cost";
    EXPECT_TRUE(tree->Learn(MasteryType::IncreaseOre, Data()).Allowed());
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Pearl), pearls);
    // Three purchases at 100 coins each: the valid coin slot is paid even when the other slot in
    // the row is empty or negative.
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Coin), 20000 - 300);
}

TEST_F(MasteryTreeTest, NodeStatesAreLockedAvailableLearnedAndMaxed) {
    // Asks the tree afresh on each call, so the same lambda follows the changes made to the
    // profile between the checks.
    auto state = [&](MasteryType t) { return tree->State(t, Data()); };
    EXPECT_EQ(state(MasteryType::ItemSlot), MasteryNodeState::Available);
    EXPECT_EQ(state(MasteryType::IncreaseOre), MasteryNodeState::Locked);
    // Removes all three pearls, so ItemSlot can no longer be paid for.
    Data().DecreaseItem(Inventory::Item_Pearl, 3);
    EXPECT_EQ(state(MasteryType::ItemSlot), MasteryNodeState::Available) << "short of items is still open";
    Data().mastery.SetMasteryLevel(MasteryType::ItemSlot, 1);
    EXPECT_EQ(state(MasteryType::ItemSlot), MasteryNodeState::Learned);
    // One ItemSlot level meets both conditions of IncreaseOre, a total of 1 and a learned
    // prerequisite, although its price plays no part in the state.
    EXPECT_EQ(state(MasteryType::IncreaseOre), MasteryNodeState::Available);
    Data().mastery.SetMasteryLevel(MasteryType::ItemSlot, 2);
    EXPECT_EQ(state(MasteryType::ItemSlot), MasteryNodeState::Maxed);
}

// Three faults in one graph: a node that names no mastery, a link from a node that does not exist,
// and two masteries that need each other. Each must be reported while the sound branch from
// ItemSlot to ShieldStartRatio keeps working.
TEST_F(MasteryTreeTest, ADamagedTreeKeepsTheRestLearnable) {
    assets.Write("Mastery/MasteryGraph.json",
                 Graph({Node("ItemSlot", "Column2", 0), Node("Nonsense", "Column1", 1), Node("ShieldStartRatio", "Column1", 1),
                        Node("IncreaseOre", "Column3", 1), Node("IncreaseCoin", "Column2", 2)},
                       {Link("ItemSlot", "ShieldStartRatio"), Link("Missing", "IncreaseOre"),
                        Link("IncreaseCoin", "IncreaseOre"), Link("IncreaseOre", "IncreaseCoin")}));
    // SetUp has already loaded a tree, so the log is emptied to leave just the messages of the
    // load below.
    log.Clear();
    tree = MasteryTree::Load();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Mastery/MasteryGraph.json:4: node \"Nonsense\" names no mastery"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "missing prerequisite"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "a cycle"));
    // Five nodes were written and the unknown one was dropped. The nodes of the cycle stay in the
    // graph.
    EXPECT_EQ(tree->Graph().nodes.size(), 4u);
    EXPECT_TRUE(tree->Learn(MasteryType::ItemSlot, Data()).Allowed());
    EXPECT_TRUE(tree->Learn(MasteryType::ShieldStartRatio, Data()).Allowed());
    // The total of 2 is enough for IncreaseOre, which asks for 1, so it is the unlearned
    // IncreaseCoin that keeps it locked.
    EXPECT_EQ(tree->State(MasteryType::IncreaseOre, Data()), MasteryNodeState::Locked) << "the cycle never opens";
    EXPECT_EQ(tree->Check(MasteryType::BlockMaxPower, Data()).refusal, MasteryRefusal::NotInTree);
    // Emptied again so that the error found below must come from Learn, not from the load or the
    // Check above.
    log.Clear();
    EXPECT_FALSE(tree->Learn(MasteryType::BlockMaxPower, Data()).Allowed());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "BlockMaxPower"));
}

// Load must still return a usable object with both files gone, because the calls below go through
// the pointer without a null test.
TEST_F(MasteryTreeTest, AMissingTreeOrTableIsEmptyAndRefusesEverything) {
    std::filesystem::remove(assets.Root() / "Mastery/MasteryGraph.json");
    std::filesystem::remove(assets.Root() / "Data/MasteryData.csv");
    tree = MasteryTree::Load();
    EXPECT_TRUE(tree->Graph().nodes.empty());
    EXPECT_FALSE(tree->Learn(MasteryType::ItemSlot, Data()).Allowed());
    EXPECT_EQ(Data().mastery.GetMasteryLevel(MasteryType::ItemSlot), 0);
}

// The tree is loaded at every mastery window: loading the same files again gives the same tree,
// a changed graph gives its own, and a damaged one reports its faults at every load.
TEST_F(MasteryTreeTest, TheTreeLoadedAgainFollowsItsFilesAndRepeatsItsComplaints) {
    // Replaces the fixture's tree at each call. The lambda returns the list by value, so a result
    // stays valid after the next call has destroyed the tree it came from.
    const auto prevOf = [&](MasteryType type) {
        tree = MasteryTree::Load();
        return tree->Graph().GetPrevMasteries(type);
    };
    // The order is that of the links in the file, and the comparison depends on it.
    const std::vector<MasteryType> both = {MasteryType::ShieldStartRatio, MasteryType::IncreaseOre};
    EXPECT_EQ(prevOf(MasteryType::IncreaseCoin), both);
    EXPECT_EQ(prevOf(MasteryType::IncreaseCoin), both);
    assets.Write("Mastery/MasteryGraph.json",
                 Graph({Node("ItemSlot", "Column2", 0), Node("IncreaseCoin", "Column2", 1)}, {Link("ItemSlot", "IncreaseCoin")}));
    EXPECT_EQ(prevOf(MasteryType::IncreaseCoin), std::vector<MasteryType>{MasteryType::ItemSlot})
        << "a changed graph is read, not the nodes of the old one";
    // IncreaseCoin is no longer a node here, and its list must come back empty instead of
    // repeating the earlier one.
    assets.Write("Mastery/MasteryGraph.json", Graph({Node("ItemSlot", "Column2", 0), Node("Nonsense", "Column1", 1)}, {}));
    log.Clear();
    EXPECT_TRUE(prevOf(MasteryType::IncreaseCoin).empty());
    EXPECT_EQ(log.CountContaining("names no mastery"), 1);
    prevOf(MasteryType::IncreaseCoin);
    // The log is not cleared between the two loads, so the count adds up: one complaint from each.
    EXPECT_EQ(log.CountContaining("names no mastery"), 2) << "the second load complains again";
}
