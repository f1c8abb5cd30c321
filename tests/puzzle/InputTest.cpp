// Pointer input on the board: a drag swaps, a tap selects and then uses a power block.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/Input.h"
#include "puzzle/PuzzleBoardInput.h"

namespace {

// Drives the board through the input queue as a player would: each event is pushed at a canvas
// point and one frame is run, so Down, Move and Up are handled in separate frames.
class InputTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Make({"GPGPG", "PGPAP", "AAAGS", "SSGSB"});
        board->localPosition = {360.0f, 700.0f};
        board->AddChild<Korvane::PuzzleBoardInput>(board);
    }
    // The canvas point at the centre of a cell (canvas y grows downwards).
    Engine::Vector2 CellOnCanvas(int h, int v) const {
        const Engine::Vector2 p = board->GetBlockPosition(h, v);
        // Board y grows upwards, hence the minus. 360 and 700 repeat the position given in SetUp
        // and have to change together with it.
        return {360.0f + p.x, 700.0f - p.y};
    }
    void Pointer(Engine::PointerPhase phase, Engine::Vector2 at) {
        Engine::Input::Instance().PushPointer({0, phase, at});
        Frame();
    }
};

TEST_F(InputTest, DragAcrossACellSwaps) {
    const Engine::Vector2 start = CellOnCanvas(3, 0);
    Pointer(Engine::PointerPhase::Down, start);
    Pointer(Engine::PointerPhase::Move, start + Engine::Vector2{-10.0f, 0.0f});
    EXPECT_FALSE(At(3, 0)->IsSwapping) << "not yet 20 units";
    // 24 units left against 2 down reads as a left drag. The S goes to (2, 0) beside the S blocks
    // at (0, 0) and (1, 0), completes a line and so makes a turn.
    Pointer(Engine::PointerPhase::Move, start + Engine::Vector2{-24.0f, 2.0f});
    Pointer(Engine::PointerPhase::Up, start + Engine::Vector2{-24.0f, 2.0f});
    Run(0.3f);
    EXPECT_EQ(board->TurnCount, 1);
}

TEST_F(InputTest, UpwardDragOnCanvasIsUpOnTheBoard) {
    const Engine::Vector2 start = CellOnCanvas(3, 0);
    Block* dragged = At(3, 0);
    Pointer(Engine::PointerPhase::Down, start);
    // Checked straight after the move, while both blocks carry their swap marks; this swap lines
    // nothing up, so no turn is expected.
    Pointer(Engine::PointerPhase::Move, start + Engine::Vector2{0.0f, -30.0f});
    EXPECT_TRUE(dragged->IsSwapping);
    EXPECT_TRUE(At(3, 1)->IsSwapping) << "the block above it on screen";
}

TEST_F(InputTest, TwoTapsUseAPowerBlock) {
    At(4, 3)->SetPower(2, false);
    // A tap is Down and Up at one point with no Move between; the first one only selects.
    for (auto phase : {Engine::PointerPhase::Down, Engine::PointerPhase::Up}) Pointer(phase, CellOnCanvas(4, 3));
    EXPECT_EQ(board->SelectedBlock(), At(4, 3));
    for (auto phase : {Engine::PointerPhase::Down, Engine::PointerPhase::Up}) Pointer(phase, CellOnCanvas(4, 3));
    EXPECT_TRUE(At(4, 3)->IsBreaking);
    EXPECT_EQ(board->TurnCount, 1);
}

TEST_F(InputTest, LockedBoardIgnoresThePointer) {
    board->Lock(true);
    const Engine::Vector2 start = CellOnCanvas(3, 0);
    Pointer(Engine::PointerPhase::Down, start);
    // 30 units would be enough for a swap on an unlocked board, so only the lock can hold it back.
    Pointer(Engine::PointerPhase::Move, start + Engine::Vector2{-30.0f, 0.0f});
    EXPECT_FALSE(At(3, 0)->IsSwapping);
    Pointer(Engine::PointerPhase::Up, start + Engine::Vector2{-30.0f, 0.0f});
    Run(0.5f);
    EXPECT_EQ(board->TurnCount, 0);
}

} // namespace
