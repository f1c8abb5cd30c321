// A board-wide picture over the blocks: the locked overlay or the shuffle indicator.
#pragma once
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace Korvane {

class PuzzleBoard;

class PuzzleBoardOverlay : public Engine::SceneObject, public Engine::Drawable {
public:
    enum class Style { Lock, Shuffle };

    PuzzleBoardOverlay(PuzzleBoard* board, Style style);

    Style style;

    void Draw(Engine::IRenderer& renderer) override;

private:
    PuzzleBoard* _board;
    double _shownAt = 0.0;

protected:
    void OnEnable() override;
};

} // namespace Korvane
