// The backdrop behind the blocks: the board's plane picture, drawn under the cells.
#pragma once
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace Korvane {

class PuzzleBoard;

class PuzzleBackBoard : public Engine::SceneObject, public Engine::Drawable {
public:
    static constexpr const char* Asset = "UI/Image/BlockBG_Plane";
    // A flat scene has no depth: the plane sits behind the blocks through its drawing order.
    static constexpr int BehindBlocks = -1;

    explicit PuzzleBackBoard(PuzzleBoard* board);

    // Centres the backdrop on the block area (the board's fitted root).
    void CalcPosition(const Engine::SceneObject& targetRect);

    void Draw(Engine::IRenderer& renderer) override;

private:
    PuzzleBoard* _board;
};

} // namespace Korvane
