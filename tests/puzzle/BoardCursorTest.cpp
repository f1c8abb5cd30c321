// The board played from the keyboard: the cursor moves on screen directions, a pick and a
// direction swap, the power key taps, and nothing moves while the board is paused.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/Input.h"
#include "engine/RenderPass.h"
#include "puzzle/PuzzleBoardCursor.h"

namespace {

using Engine::Key;

// Feeds key presses to a cursor that is a child of the board and watches the cursor's cell, its
// pick and the board's turn count. Press gives each key a frame of its own, so keys act one after
// another. While the cursor is hidden the first key only reveals it, which is why tests press one
// key before they steer with GoTo.
class BoardCursorTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Make({"GPGPG", "PGPAP", "AAAGS", "SSGSB"});
        board->localPosition = {360.0f, 700.0f};
        cursor = board->AddChild<Korvane::PuzzleBoardCursor>(board);
    }
    void Press(std::initializer_list<Key> keys) {
        for (Key key : keys) {
            Engine::Input::Instance().PushKey(key);
            Frame();
        }
    }
    // From wherever it is to a cell, pressing as a player would (the walls stop it).
    void GoTo(int h, int v) {
        // Eight presses each way are more than the 5 columns and 4 rows, so the cursor reaches
        // (0,0) from any cell and the steps below count from there.
        for (int i = 0; i < 8; ++i) Press({Key::Left, Key::Down});
        for (int i = 0; i < h; ++i) Press({Key::Right});
        for (int i = 0; i < v; ++i) Press({Key::Up});
    }

    Korvane::PuzzleBoardCursor* cursor = nullptr;
};

TEST_F(BoardCursorTest, TheFirstKeyShowsTheCursorAndArrowsMoveItOnScreenDirections) {
    EXPECT_FALSE(cursor->Shown()) << "a mouse player never sees it";
    const int h = cursor->h, v = cursor->v;
    Press({Key::Right});
    EXPECT_TRUE(cursor->Shown());
    EXPECT_EQ(cursor->h, h) << "the first key only shows where it is";
    EXPECT_EQ(cursor->v, v);
    const Engine::Rect before = cursor->CellRect();
    Press({Key::Right, Key::Up});
    EXPECT_EQ(cursor->h, h + 1);
    EXPECT_GT(cursor->CellRect().x, before.x);
    EXPECT_LT(cursor->CellRect().y, before.y) << "up on screen";
    GoTo(0, 0);
    Press({Key::Left, Key::Down});
    EXPECT_EQ(cursor->h, 0) << "the edge holds it";
    EXPECT_EQ(cursor->v, 0);
    const Engine::Vector2 centre = board->GetBlockPosition(0, 0);
    EXPECT_NEAR(cursor->CellRect().Center().x, 360.0f + centre.x, 0.5f);
    // Screen y grows downward and board y upward, so the cell's height is subtracted from the
    // board's 700 while its x is added to 360.
    EXPECT_NEAR(cursor->CellRect().Center().y, 700.0f - centre.y, 0.5f);
}

TEST_F(BoardCursorTest, PickAndADirectionSwapsTheBlockAndConfirmAgainLetsItGo) {
    Press({Key::Confirm}); // shows it
    GoTo(3, 0);
    Press({Key::Confirm, Key::Confirm});
    EXPECT_FALSE(cursor->Picked()) << "a second confirm drops the pick";
    Press({Key::Confirm});
    EXPECT_TRUE(cursor->Picked());
    // The bottom row is SSGSB. Moving the S from column 3 to column 2 makes three S in a row, so
    // the swap holds and counts as a turn.
    Press({Key::Left});
    EXPECT_FALSE(cursor->Picked());
    EXPECT_EQ(cursor->h, 2) << "the cursor follows the block";
    Run(0.3f);
    EXPECT_EQ(board->TurnCount, 1);
}

TEST_F(BoardCursorTest, ThePowerKeyTapsTheBlockUnderTheCursorTwiceToUseIt) {
    At(4, 3)->SetPower(2, false);
    Press({Key::Power}); // shows it
    GoTo(4, 3);
    // The first tap only selects the powered block; the second, on the selected block, breaks it
    // and spends the turn.
    Press({Key::Power});
    EXPECT_EQ(board->SelectedBlock(), At(4, 3));
    Press({Key::Power});
    EXPECT_TRUE(At(4, 3)->IsBreaking);
    EXPECT_EQ(board->TurnCount, 1);
}

TEST_F(BoardCursorTest, APausedBoardTakesNoKeys) {
    // Reveals the cursor before the pause; otherwise the Right below would be spent on showing it
    // and prove nothing.
    Press({Key::Up});
    const int h = cursor->h;
    board->SetPause(true);
    Press({Key::Right, Key::Confirm});
    EXPECT_EQ(cursor->h, h);
    EXPECT_FALSE(cursor->Picked());
}

} // namespace
