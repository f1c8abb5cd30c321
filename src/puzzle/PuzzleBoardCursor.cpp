#include "puzzle/PuzzleBoardCursor.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/MenuFocus.h"
#include "framework/ui/UIManager.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

namespace {
const Engine::Color Outline{20, 16, 28, 255};
const Engine::Color Frame{255, 244, 214, 255};
const Engine::Color PickedFrame{255, 196, 64, 255};
} // namespace

PuzzleBoardCursor::PuzzleBoardCursor(PuzzleBoard* board) : Engine::SceneObject("PuzzleBoardCursor"), _board(board) {
    sortingOrder = 9; // over the blocks, under the board's lock and shuffle pictures
    h = board->horizonCount / 2;
    v = board->verticalCount / 2;
    _subscription = Engine::Input::Instance().onKey.SubscribeScoped([this](Engine::Key key) { OnKey(key); });
}

int PuzzleBoardCursor::RowStep(int screenDy) const {
    const Engine::Vector2 scale = _board->boardRoot ? _board->boardRoot->WorldScale() : _board->WorldScale();
    return scale.y < 0.0f ? -screenDy : screenDy;
}

void PuzzleBoardCursor::OnKey(Engine::Key key) {
    if (!_board->InPlayRoom() || _board->Pause()) return;
    // A window over the board (a tutorial page, a popup) takes the keys: its Enter must not pick a block.
    if (const auto* ui = Nuvio::UIManager::Instance; ui && ui->menuFocus && ui->menuFocus->OwnsKeys()) return;
    const bool firstKey = !_shown;
    _shown = true;
    int dx = 0, dy = 0;
    switch (key) {
    case Engine::Key::Up: dy = -1; break;
    case Engine::Key::Down: dy = 1; break;
    case Engine::Key::Left: dx = -1; break;
    case Engine::Key::Right: dx = 1; break;
    case Engine::Key::Confirm:
        if (!firstKey) _picked = !_picked && _board->GetBlock(h, v) != nullptr;
        return;
    case Engine::Key::Power:
        if (PuzzleBlock* block = _board->GetBlock(h, v); block && !firstKey) {
            _picked = false;
            block->OnPointerClick();
        }
        return;
    default: return;
    }
    if (firstKey) return; // the first key shows where the cursor is
    if (_picked) SwapPicked(dx, dy);
    else Move(dx, dy);
}

void PuzzleBoardCursor::Move(int dx, int screenDy) {
    h = std::clamp(h + dx, 0, _board->horizonCount - 1);
    v = std::clamp(v + RowStep(screenDy), 0, _board->verticalCount - 1);
}

void PuzzleBoardCursor::SwapPicked(int dx, int screenDy) {
    PuzzleBlock* block = _board->GetBlock(h, v);
    const int dv = RowStep(screenDy);
    using D = BlockSwapDirection;
    const D direction = dx > 0 ? D::Right : dx < 0 ? D::Left : dv > 0 ? D::Up : D::Down;
    // A block that cannot move now (the board busy) stays picked for the next try.
    if (!block || !block->SwapToward(direction)) return;
    _picked = false;
    // The cursor follows the block it swapped, when the swap leads into the board.
    if (_board->IsInside(h + dx, v + dv)) h += dx, v += dv;
}

Engine::Rect PuzzleBoardCursor::CellRect() const {
    const Engine::SceneObject* root = _board->boardRoot ? static_cast<Engine::SceneObject*>(_board->boardRoot) : _board;
    const Engine::Vector2 origin = root->WorldPosition();
    const Engine::Vector2 scale = root->WorldScale();
    const Engine::Vector2 local = _board->GetBlockPosition(h, v);
    const Engine::Vector2 centre{origin.x + local.x * scale.x, origin.y + local.y * scale.y};
    const float w = _board->BlockSize() * std::fabs(scale.x), ht = _board->BlockSize() * std::fabs(scale.y);
    return {centre.x - w * 0.5f, centre.y - ht * 0.5f, w, ht};
}

void PuzzleBoardCursor::Draw(Engine::IRenderer& renderer) {
    if (!_shown || !_board->InPlayRoom()) return;
    const Engine::Rect cell = CellRect();
    // A dark rim under a light frame reads on every block colour; a picked block's frame is gold
    // and thicker, so the player knows the next direction swaps.
    const float thickness = _picked ? 9.0f : 6.0f;
    renderer.DrawRect({cell.x - 2.0f, cell.y - 2.0f, cell.w + 4.0f, cell.h + 4.0f}, Outline, thickness + 4.0f);
    renderer.DrawRect(cell, _picked ? PickedFrame : Frame, thickness);
}

} // namespace Korvane
