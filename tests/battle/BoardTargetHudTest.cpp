// An objective's display marks the blocks of the kinds still to match on the board, and lets go of
// them when the objective ends.
#include <gtest/gtest.h>

#include "battle/BattleController.h"
#include "battle/BoardTargetHud.h"
#include "harness/FrameworkFixture.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzleBoardPicture.h"

namespace {

using Korvane::PuzzleBlockType;

class BoardTargetHudTest : public FrameworkFixture {};

TEST_F(BoardTargetHudTest, TheKindsStillToMatchAreMarkedUntilTheObjectiveEnds) {
    auto* battle = Korvane::BattleController::CreateInstance();
    battle->board = Korvane::PuzzleBoardPicture::Create({"ABSPG", "BSPGA"});
    Korvane::BoardTargetHud hud;
    hud.Show({{PuzzleBlockType::Pickax, 5}, {PuzzleBlockType::Grape, 0}});
    EXPECT_TRUE(battle->board->IsMarkedKind(PuzzleBlockType::Pickax));
    EXPECT_FALSE(battle->board->IsMarkedKind(PuzzleBlockType::Grape)) << "a kind already met is not marked";
    EXPECT_FALSE(battle->board->IsMarkedKind(PuzzleBlockType::Attack1));
    hud.Show({{PuzzleBlockType::All, 6}});
    EXPECT_FALSE(battle->board->IsMarkedKind(PuzzleBlockType::Pickax)) << "any block: nothing in particular to mark";
    hud.Show({{PuzzleBlockType::Shield, 2}});
    hud.Hide();
    EXPECT_FALSE(battle->board->IsMarkedKind(PuzzleBlockType::Shield));
    battle->board = nullptr;
    hud.Show({{PuzzleBlockType::Shield, 2}}); // no board: nothing to mark, nothing breaks
}

} // namespace
