// The puzzle window: it finds the board put into it while it opens and answers for the board's lock;
// without a board it is busy.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "framework/ui/UIManager.h"
#include "puzzle/PuzzleUI.h"

namespace {

using Korvane::PuzzleUI;

// Opens the window with or without a board and checks that its busy answer follows that board.
// SetUp loads the UI manager after the base fixture has run, then makes a three-row board.
// OpenWith parents the board to the window inside the callback given to ShowUI, so the board is
// already there when the window looks for it.
class PuzzleUITest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Nuvio::UIManager::Load();
        Make({"ABSPG", "BSPGA", "SPGAB"});
    }
    PuzzleUI* OpenWith(Board* content) {
        return Nuvio::UIManager::Instance->ShowUI<PuzzleUI>([content](Nuvio::BaseUI* window) {
            if (content) content->SetParent(window);
        });
    }
};

TEST_F(PuzzleUITest, AWindowWithoutABoardIsBusy) {
    PuzzleUI* ui = OpenWith(nullptr);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Board(), nullptr);
    EXPECT_TRUE(ui->IsBusy());
}

TEST_F(PuzzleUITest, TheBoardPutInWhileOpeningIsFoundAndItsLockIsTheWindowsBusy) {
    PuzzleUI* ui = OpenWith(board);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Board(), board);
    EXPECT_EQ(board->Parent(), ui);
    EXPECT_FALSE(ui->IsBusy());
    board->Lock(true);
    EXPECT_TRUE(ui->IsBusy());
    board->Lock(false);
    EXPECT_FALSE(ui->IsBusy());
}

TEST_F(PuzzleUITest, ABoardDestroyedOnItsOwnLeavesTheWindowBusyNotDangling) {
    PuzzleUI* ui = OpenWith(board);
    ASSERT_NE(ui, nullptr);
    Engine::SceneObject::DestroyImmediate(board);
    // The fixture's own pointer dangles once the board is destroyed, so it is cleared before
    // anything else can use it.
    board = nullptr;
    EXPECT_EQ(ui->Board(), nullptr);
    EXPECT_TRUE(ui->IsBusy());
}

} // namespace
