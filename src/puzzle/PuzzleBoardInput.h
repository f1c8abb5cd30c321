// Turns pointer events into the blocks' drag and tap reactions: a press that moves a few units
// begins a drag on the block under it; a release without a drag on the same block is a tap.
#pragma once
#include "engine/Event.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"

namespace Korvane {

class PuzzleBoard;
class PuzzleBlock;

class PuzzleBoardInput : public Engine::SceneObject {
public:
    // Canvas units a press must travel before it counts as a drag rather than a tap.
    static constexpr float DragThreshold = 6.0f;

    explicit PuzzleBoardInput(PuzzleBoard* board);
    ~PuzzleBoardInput() override;

    void OnPointer(const Engine::PointerEvent& e);

private:
    PuzzleBoard* _board;
    Engine::Subscription _subscription;
    int _pointerId = -1;
    PuzzleBlock* _pressed = nullptr;
    unsigned _pressedSerial = 0;
    Engine::Vector2 _downCanvas{};
    bool _dragging = false;
};

} // namespace Korvane
