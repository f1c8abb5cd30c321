/*
 * Finds the window's board on opening, publishes the window as the current one, and withdraws it
 * on closing or destruction.
 */
#include "puzzle/PuzzleUI.h"

#include "puzzle/PuzzleBoard.h"

namespace Korvane {
namespace {

// Searches depth first, so a board nested under an earlier child wins over a later direct child.
PuzzleBoard* FindBoard(const Engine::SceneObject& node) {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Engine::SceneObject* child = node.Child(i);
        if (auto* board = dynamic_cast<PuzzleBoard*>(child)) return board;
        if (PuzzleBoard* board = FindBoard(*child)) return board;
    }
    return nullptr;
}

} // namespace

PuzzleUI::~PuzzleUI() {
    // Another window may have opened since; its claim must stay.
    if (_current == this) _current = nullptr;
}

void PuzzleUI::OnOpenStart() {
    Nuvio::BaseUI::OnOpenStart(); // the open-start callback may still put the board in
    _board = FindBoard(*this);
    _boardGone = _board ? _board->OnBoardDestroyed.SubscribeScoped([this] { _board = nullptr; }) : Engine::Subscription{};
    _current = this;
}

void PuzzleUI::OnCloseStart() {
    if (_current == this) _current = nullptr;
    Nuvio::BaseUI::OnCloseStart();
}

bool PuzzleUI::IsBusy() const { return !_board || _board->IsBusy(); }

} // namespace Korvane
