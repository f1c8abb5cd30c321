#include "puzzle/PuzzleBackBoard.h"

#include "puzzle/PuzzleBlockPainter.h"

namespace Korvane {

PuzzleBackBoard::PuzzleBackBoard(PuzzleBoard* board) : Engine::SceneObject("BlockBG_Plane"), _board(board) {
    sortingOrder = BehindBlocks;
}

void PuzzleBackBoard::Draw(Engine::IRenderer& renderer) { PuzzleBlockPainter::DrawBackdrop(renderer, *_board); }

} // namespace Korvane
