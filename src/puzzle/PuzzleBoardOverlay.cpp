/*
 * Draws one board-wide picture through the block painter, chosen by the style fixed at
 * construction, which also names the object.
 */
#include "puzzle/PuzzleBoardOverlay.h"

#include "engine/Time.h"
#include "puzzle/PuzzleBlockPainter.h"

namespace Korvane {

namespace {
const char* OverlayName(PuzzleBoardOverlay::Style style) {
    return style == PuzzleBoardOverlay::Style::Lock ? "BoardLock" : "BoardShuffle";
}
} // namespace

PuzzleBoardOverlay::PuzzleBoardOverlay(PuzzleBoard* board, Style style)
    : Engine::SceneObject(OverlayName(style)), style(style), _board(board) {
    sortingOrder = 10; // above the blocks and their effects
}

// The age handed to the shuffle indicator counts from here, so enabling the overlay again starts
// it from zero.
void PuzzleBoardOverlay::OnEnable() { _shownAt = Engine::Time::time; }

void PuzzleBoardOverlay::Draw(Engine::IRenderer& renderer) {
    const float age = static_cast<float>(Engine::Time::time - _shownAt);
    switch (style) {
    case Style::Lock: PuzzleBlockPainter::DrawLockOverlay(renderer, *_board); break;
    case Style::Shuffle: PuzzleBlockPainter::DrawShuffleIndicator(renderer, *_board, age); break;
    }
}

} // namespace Korvane
