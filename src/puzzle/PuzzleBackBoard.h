// The backdrop behind the blocks: the board's plane picture, drawn round the block area and under
// its cells. The block area itself is the board's configured root size.
#pragma once
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace Korvane {

class PuzzleBoard;

class PuzzleBackBoard : public Engine::SceneObject, public Engine::Drawable {
public:
    static constexpr const char* Asset = "UI/Image/BlockBG_Plane";
    // A flat scene has no depth and no back faces: the plane sits behind the blocks through its
    // drawing order, facing the viewer as it is.
    static constexpr int BehindBlocks = -1;

    explicit PuzzleBackBoard(PuzzleBoard* board);

    void Draw(Engine::IRenderer& renderer) override;

private:
    PuzzleBoard* _board;
};

} // namespace Korvane
