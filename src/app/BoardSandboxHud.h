// What the board sandbox shows around the board: a backdrop, the live figures of the run (turns,
// combo, shuffles, blocks broken) and a line on how to play, in Korean and English.
#pragma once
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

class BoardSandbox;

class BoardSandboxHud : public Engine::SceneObject, public Engine::Drawable {
public:
    explicit BoardSandboxHud(const BoardSandbox* sandbox) : Engine::SceneObject("BoardSandboxHud"), _sandbox(sandbox) {}

    void Draw(Engine::IRenderer& renderer) override;

private:
    void DrawFigure(Engine::IRenderer& renderer, float x, const char* korean, const char* english, int value) const;

    const BoardSandbox* _sandbox;
};
