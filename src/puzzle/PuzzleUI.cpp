#include "puzzle/PuzzleUI.h"

#include "puzzle/PuzzleBoard.h"

namespace Korvane {
namespace {

PuzzleBoard* FindBoard(const Engine::SceneObject& node) {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Engine::SceneObject* child = node.Child(i);
        if (auto* board = dynamic_cast<PuzzleBoard*>(child)) return board;
        if (PuzzleBoard* board = FindBoard(*child)) return board;
    }
    return nullptr;
}

} // namespace

void PuzzleUI::OnOpenStart() {
    Nuvio::BaseUI::OnOpenStart(); // the open-start callback may still put the board in
    const PuzzleBoard* board = FindBoard(*this);
    _boardId = board ? board->InstanceId() : 0;
}

PuzzleBoard* PuzzleUI::Board() const {
    return _boardId ? dynamic_cast<PuzzleBoard*>(Engine::FindLiveObject(_boardId)) : nullptr;
}

bool PuzzleUI::IsBusy() const {
    const PuzzleBoard* board = Board();
    return !board || board->IsBusy();
}

} // namespace Korvane
