// Draws the board's pieces through the renderer interface: blocks with their badges and frames,
// effects, trails, combo labels, the backdrop, the locked overlay and the shuffle indicator.
#pragma once
#include "engine/Renderer.h"
#include "puzzle/PuzzleBackBoard.h"

namespace Korvane {

class PuzzleBlock;
class PuzzleBoard;
class PuzzleCombo;
class PuzzleEffect;
class PuzzleTrail;

class PuzzleBlockPainter {
public:
    static void DrawBlock(Engine::IRenderer& renderer, const PuzzleBlock& block);
    static void DrawEffect(Engine::IRenderer& renderer, const PuzzleEffect& effect);
    static void DrawTrail(Engine::IRenderer& renderer, const PuzzleTrail& trail, Engine::Vector2 from);
    static void DrawComboLabel(Engine::IRenderer& renderer, const PuzzleCombo& label, float age);
    static void DrawBackdrop(Engine::IRenderer& renderer, const PuzzleBoard& board, const PuzzleBackBoard::Look& look);
    static void DrawLockOverlay(Engine::IRenderer& renderer, const PuzzleBoard& board);
    static void DrawShuffleIndicator(Engine::IRenderer& renderer, const PuzzleBoard& board, float age);

    // The canvas rectangle of the board's cells.
    static Engine::Rect BoardRect(const PuzzleBoard& board);
};

} // namespace Korvane
