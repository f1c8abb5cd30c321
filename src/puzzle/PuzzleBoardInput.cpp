/*
 * Turns pointer events into drag and click calls on the pressed block. A press lasts from Down to
 * Up and belongs to one pointer; events of other pointers are ignored meanwhile.
 */
#include "puzzle/PuzzleBoardInput.h"

#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

PuzzleBoardInput::PuzzleBoardInput(PuzzleBoard* board) : Engine::SceneObject("PuzzleBoardInput"), _board(board) {
    _subscription = Engine::Input::Instance().onPointer.SubscribeScoped([this](const Engine::PointerEvent& e) { OnPointer(e); });
}

PuzzleBoardInput::~PuzzleBoardInput() = default;

void PuzzleBoardInput::OnPointer(const Engine::PointerEvent& e) {
    const Engine::Vector2 local = _board->CanvasToBoard(e.position);
    switch (e.phase) {
    case Engine::PointerPhase::Down:
        if (_pressed) return; // one finger plays at a time
        _pressed = _board->FindBlockAt(local);
        if (!_pressed) return;
        // A block object can return to the pool and be spawned again during a press; the serial
        // tells the two lives apart where the pointer cannot.
        _pressedSerial = _pressed->SpawnSerial();
        _pointerId = e.pointerId;
        _downCanvas = e.position;
        _dragging = false;
        return;
    case Engine::PointerPhase::Move:
        if (!_pressed || e.pointerId != _pointerId) return;
        // Forgetting the block ends the press early: its later moves and release do nothing, and a
        // new Down is accepted.
        if (!_pressed->IsSpawned || _pressed->SpawnSerial() != _pressedSerial) {
            _pressed = nullptr;
            return;
        }
        if (!_dragging && Engine::Vector2::Distance(e.position, _downCanvas) >= DragThreshold) {
            _dragging = true;
            // The drag begins at the point of the press, so the distance covered before the
            // threshold still counts.
            _pressed->OnBeginDrag(_board->CanvasToBoard(_downCanvas));
        }
        if (_dragging) _pressed->OnDrag(local);
        return;
    case Engine::PointerPhase::Up:
        if (!_pressed || e.pointerId != _pointerId) return;
        // A click needs a release over the same block with no drag begun.
        if (!_dragging && _pressed->IsSpawned && _pressed->SpawnSerial() == _pressedSerial &&
            _board->FindBlockAt(local) == _pressed)
            _pressed->OnPointerClick();
        _pressed = nullptr;
        _dragging = false;
        return;
    }
}

} // namespace Korvane
