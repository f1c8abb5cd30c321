// Play of the board without a pointer: a cursor on a cell, moved with the direction keys; the
// confirm key picks the block under it and the next direction swaps it that way (confirm again
// lets it go); the power key taps the block under it, as a finger would (an item or power block
// shows its reach on the first tap and goes off on the second). The cursor is a frame round the
// cell, open in the middle, so the block's kind always shows; it appears with the first key, so a
// mouse player never sees it.
#pragma once
#include "engine/Event.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace Korvane {

class PuzzleBoard;
class PuzzleBlock;

class PuzzleBoardCursor : public Engine::SceneObject, public Engine::Drawable {
public:
    explicit PuzzleBoardCursor(PuzzleBoard* board);

    int h = 0;
    int v = 0;
    bool Picked() const { return _picked; }
    bool Shown() const { return _shown; }

    void OnKey(Engine::Key key);
    void Draw(Engine::IRenderer& renderer) override;
    // Where the cursor's cell lies on the canvas.
    Engine::Rect CellRect() const;

private:
    // Screen directions as the grid's steps: the board's rows may run upward on the canvas.
    void Move(int dx, int screenDy);
    void SwapPicked(int dx, int screenDy);
    int RowStep(int screenDy) const;

    PuzzleBoard* _board;
    Engine::Subscription _subscription;
    bool _picked = false;
    bool _shown = false;
};

} // namespace Korvane
