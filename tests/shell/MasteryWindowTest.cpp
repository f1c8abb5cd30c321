// The village's mastery window on the shipped tree: nodes and lines, the states, learning in the
// panel and in the info popup, what is stored across a restart, and a damaged tree file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ShellFixture.h"
#include "engine/Assets.h"
#include "engine/ui/Button.h"
#include "shell/VillageUI.h"
#include "shell/mastery/MasteryInfoUI.h"
#include "shell/mastery/MasteryLineUI.h"
#include "shell/mastery/MasteryUI.h"

using namespace Korvane;

// Walks the mastery window from an unlearned tree to a maxed node and compares node states, lines
// and texts with the levels in the play data. Learning goes either through the panel of the window
// or through the popup that a click on a node opens, and both end in the same mastery levels. Rows
// open by the total of learned levels, so the order of learning matters to the states expected.
// The last test runs the same window on a copy of the assets with a broken tree file, and has to
// put the asset root back afterwards.
class MasteryWindowTest : public ShellFixture {
protected:
    void OpenWindow() {
        Click("MasteryButton");
        ASSERT_NE(Window<MasteryUI>(), nullptr);
    }
    static UserPlayData& Data() { return *GameSave::CurrentPlayData; }
    // Call it only while the mastery window is open and for a mastery that the tree shows, since
    // both pointers are used unchecked.
    MasteryNodeState StateOf(MasteryType type) { return Window<MasteryUI>()->NodeOf(type)->State(); }
};

TEST_F(MasteryWindowTest, TheTreeShowsEveryNodeWithLinesAndLearningOpensTheNextRow) {
    Boot();
    CreateProfile("Aria");
    // Plenty of both items, so that the four levels learned below are limited by the tree and not
    // by the cost.
    Data().IncreaseItem(Inventory::Item_Pearl, 20, true);
    Data().IncreaseItem(Inventory::Item_Coin, 100000, true);
    OpenWindow();
    auto* window = Window<MasteryUI>();
    ASSERT_EQ(window->Nodes().size(), 9u);
    size_t lines = 0;
    // Each node keeps its own lines, so the total has to be summed over the nodes.
    for (const auto& node : window->Nodes()) lines += node->lines.size();
    EXPECT_EQ(lines, 8u);
    EXPECT_EQ(StateOf(MasteryType::ItemSlot), MasteryNodeState::Available);
    EXPECT_EQ(StateOf(MasteryType::ShieldStartRatio), MasteryNodeState::Locked);
    EXPECT_TRUE(window->NodeOf(MasteryType::ShieldStartRatio)->lockIcon->IsVisible()) << "a locked node shows its lock";
    EXPECT_FALSE(window->NodeOf(MasteryType::ItemSlot)->lockIcon->IsVisible());

    // Row 1 opens at three levels in total.
    for (int i = 0; i < 3; ++i) Click("learnButton");
    // No node was clicked first: the panel starts on ItemSlot, and each of the three clicks raised
    // it by one level.
    EXPECT_EQ(Data().mastery.GetMasteryLevel(MasteryType::ItemSlot), 3);
    EXPECT_EQ(StateOf(MasteryType::ItemSlot), MasteryNodeState::Learned);
    EXPECT_EQ(StateOf(MasteryType::ShieldStartRatio), MasteryNodeState::Available);
    // Three levels in total open the next row but not this node's.
    EXPECT_EQ(StateOf(MasteryType::ShieldKeepRaio), MasteryNodeState::Locked);
    EXPECT_EQ(TextOf("textTotal"), Engine::TextFormat::Of(L("Village/MasteryUI/Total"), 3));
    // The line is kept by the node that it leads into, so the lit state is read from
    // ShieldStartRatio although ItemSlot is the one learned.
    EXPECT_TRUE(window->NodeOf(MasteryType::ShieldStartRatio)->lines.front()->lit) << "the line to a learned node";
    // The fourth level is the last one of ItemSlot, which takes it from Learned to Maxed.
    Click("learnButton");
    EXPECT_EQ(StateOf(MasteryType::ItemSlot), MasteryNodeState::Maxed);
    EXPECT_EQ(TextOf("nextInfo"), L("UI/MaxLevel"));
    EXPECT_FALSE(Visible("levelUpArea"));
    // Taken after the last payment, so the check after the restart needs no knowledge of what the
    // levels cost.
    const int pearls = Data().GetItemCount(Inventory::Item_Pearl);

    Restart();
    Click("StartButton");
    EXPECT_EQ(Data().mastery.GetMasteryLevel(MasteryType::ItemSlot), 4);
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Pearl), pearls);
    OpenWindow();
    EXPECT_EQ(StateOf(MasteryType::ItemSlot), MasteryNodeState::Maxed);
}

TEST_F(MasteryWindowTest, TheInfoPopupTellsWhyANodeCannotBeLearnedAndLearnsWhenItCan) {
    Boot();
    CreateProfile("Aria");
    OpenWindow();
    Click("MasteryNode_IncreaseOre");
    auto* info = Window<MasteryInfoUI>();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->View().learnButton->IsVisible()) << "refused: no button";
    // The 3 is the total that the node's row asks for, not what is still lacking; here nothing is
    // learned yet.
    EXPECT_EQ(info->View().needInfo->GetText(), Engine::TextFormat::Of(L("UI/Mastery/Info_NeedTotalMasteryPoint"), 3));
    Back();
    EXPECT_EQ(Window<MasteryInfoUI>(), nullptr);
    EXPECT_NE(Window<MasteryUI>(), nullptr) << "the back key closes the popup first";

    // One pearl is enough for the first level, together with the coins the profile starts with.
    Data().IncreaseItem(Inventory::Item_Pearl, 1, true);
    Click("MasteryNode_ItemSlot");
    info = Window<MasteryInfoUI>();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->View().learnButton->IsVisible());
    // The panel behind has a learnButton of its own, so the popup's is pressed through its view
    // and not by name.
    info->View().learnButton->SimulateClick();
    Frames(2);
    EXPECT_EQ(Data().mastery.GetMasteryLevel(MasteryType::ItemSlot), 1);
    // The popup stays open after learning and must show the new level itself.
    EXPECT_EQ(info->View().targetName->GetText(), MasteryTree::GetMasteryName(MasteryType::ItemSlot) + " (Lv1)");
}

// A tree file with an unknown mastery, a missing prerequisite and a cycle: the window shows the
// rest of the tree and nothing crashes.
TEST_F(MasteryWindowTest, ADamagedTreeShowsTheRest) {
    const auto copy = std::filesystem::temp_directory_path() / "korvane_mastery_assets";
    // Clears what a run that stopped early may have left, so the copy starts from the shipped
    // assets alone.
    std::filesystem::remove_all(copy);
    std::filesystem::copy(Engine::Assets::Root(), copy, std::filesystem::copy_options::recursive);
    const auto previous = Engine::Assets::Root();
    // Must come before Boot, so that the program runs on the copy from its start. The shipped tree
    // file is not written to.
    Engine::Assets::SetRoot(copy);
    {
        // The braces end the stream's life here, which flushes and closes the file before anything
        // reads it.
        std::ofstream out(copy / "Mastery/MasteryGraph.json");
        out << R"({"nodes": [
{"id": "ItemSlot", "column": "Column2", "row": 0},
{"id": "Nothing", "column": "Column1", "row": 1},
{"id": "IncreaseOre", "column": "Column3", "row": 1},
{"id": "IncreaseFood", "column": "Column3", "row": 2}],
"connections": [
{"output": {"node": "Ghost", "port": "next"}, "input": {"node": "IncreaseOre", "port": "prev"}},
{"output": {"node": "IncreaseFood", "port": "next"}, "input": {"node": "IncreaseOre", "port": "prev"}},
{"output": {"node": "IncreaseOre", "port": "next"}, "input": {"node": "IncreaseFood", "port": "prev"}}]})";
    }
    Boot();
    CreateProfile("Aria");
    OpenWindow();
    // Four nodes are listed; "Nothing" is dropped, which leaves three.
    EXPECT_EQ(Window<MasteryUI>()->Nodes().size(), 3u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "names no mastery"));
    EXPECT_EQ(StateOf(MasteryType::ItemSlot), MasteryNodeState::Available);
    // IncreaseFood and IncreaseOre each wait for the other, so with nothing learned the node stays
    // locked, and working out its state must still come to an end.
    EXPECT_EQ(StateOf(MasteryType::IncreaseFood), MasteryNodeState::Locked);
    Frames(5);
    // The program goes down first, so it no longer runs on the copy when the root is switched back
    // and the folder deleted. The root is shared by the whole process, and later tests need the
    // old one.
    ShutDown();
    Engine::Assets::SetRoot(previous);
    std::filesystem::remove_all(copy);
}
