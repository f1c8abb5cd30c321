// The board sandbox's stand-in battle asks the puzzle window, so battle time follows the window.
#include <gtest/gtest.h>

#include "BoardSandbox.h"
#include "framework/ui/UIManager.h"
#include "harness/FrameworkFixture.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzleSimpleHost.h"
#include "puzzle/PuzzleUI.h"

namespace {

using Korvane::PuzzleUI;

class SandboxWindowTest : public FrameworkFixture {
protected:
    void TearDown() override {
        // Put back because the value is shared by all tests in the process.
        Korvane::PuzzleBlock::MaxPower = -1;
        FrameworkFixture::TearDown();
    }
};

TEST_F(SandboxWindowTest, BattleTimeRunsOnlyWhileThePuzzleWindowsBoardIsFree) {
    BoardSandbox* sandbox = BoardSandbox::BuildScene(false);
    auto* ui = Nuvio::UIManager::Instance->GetUI<PuzzleUI>();
    ASSERT_NE(ui, nullptr);
    // Both must hold the same board, or locking the sandbox's board below would say nothing about
    // the window.
    EXPECT_EQ(ui->Board(), sandbox->Board());
    int ticks = 0;
    // Counts the battle time updates, one for each free frame: 1 after the first, still 1 while
    // locked, 2 after unlocking, and 2 for good once the window is closed.
    sandbox->Host()->OnBattleTimeUpdate.Subscribe([&ticks](float) { ++ticks; });
    Frame();
    EXPECT_EQ(ticks, 1);
    sandbox->Board()->Lock(true);
    Frame();
    EXPECT_EQ(ticks, 1) << "a locked board stops battle time";
    sandbox->Board()->Lock(false);
    Frame();
    EXPECT_EQ(ticks, 2);
    Nuvio::UIManager::Instance->CloseUI(ui);
    Frame();
    Frame();
    EXPECT_EQ(ticks, 2) << "no puzzle window, no battle time";
}

} // namespace
