// The board's invariants as the headless soak checks them every frame: a board in play holds them
// all, and each kind of damage to a cell or block is named.
#include <gtest/gtest.h>

#include <functional>

#include "BoardFixture.h"
#include "puzzle/PuzzleBoardCheck.h"

namespace {

using Korvane::PuzzleBoardCheck;

class BoardCheckTest : public BoardFixture {};

TEST_F(BoardCheckTest, ABoardInPlayHoldsItsInvariants) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    EXPECT_TRUE(PuzzleBoardCheck::Problems(*board).empty());
    board->AutoPlay();
    for (int i = 0; i < 600; ++i) {
        Frame();
        const auto problems = PuzzleBoardCheck::Problems(*board);
        ASSERT_TRUE(problems.empty()) << "frame " << i << ": " << problems.front();
    }
}

TEST_F(BoardCheckTest, EachDamageIsNamed) {
    const struct {
        const char* expected;
        std::function<void(Board&)> damage;
    } cases[] = {
        {"thinks it is at (3,0)", [](Board& b) { b.GetBlock(0, 0)->IndexH = 3; }},
        {"has power 0", [](Board& b) { b.GetBlock(1, 0)->Power = 0; }},
        {"has no status (9)", [](Board& b) { b.GetBlock(1, 1)->BlockStatus = static_cast<Korvane::PuzzleBlockStatus>(9); }},
        {"has a negative counter", [](Board& b) { b.GetBlock(2, 1)->BlockStatusTurnCounter = -1; }},
        {"a block is in two cells", [](Board& b) { b.SetCell(4, 2, b.GetBlock(4, 1)); }},
        {"1 cells empty on a board at rest", [](Board& b) { b.SetCell(2, 2, nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Make({"GSPBG", "PGABS", "ABAPS"});
        c.damage(*board);
        const auto problems = PuzzleBoardCheck::Problems(*board);
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems.front().find(c.expected), std::string::npos) << problems.front();
    }
}

// A window over the fight pauses the board; a removal's refill then waits with its cells empty.
TEST_F(BoardCheckTest, APausedBoardMayWaitWithEmptyCells) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    board->SetPause(true);
    board->SetCell(2, 2, nullptr);
    EXPECT_TRUE(PuzzleBoardCheck::Problems(*board).empty());
    board->SetPause(false);
    EXPECT_FALSE(PuzzleBoardCheck::Problems(*board).empty());
}

} // namespace
