/*
 * Paints the sandbox's backdrop, a row of four running figures at the top and a help panel at the
 * bottom. Draw asks the sandbox for fresh figures each time and keeps no state, so the numbers
 * follow the play without any update call. The help text depends on whether the board is in its
 * event mode.
 */
#include "BoardSandboxHud.h"

#include "BoardSandbox.h"
#include "engine/TextFormat.h"
#include "puzzle/PuzzleBoard.h"

namespace {

using Engine::Color;
using Engine::Rect;
using Engine::TextAlign;

constexpr Color Night{20, 18, 32, 255};
constexpr Color Dusk{28, 24, 44, 255};
constexpr Color Panel{35, 31, 46, 235};
constexpr Color Border{140, 109, 58, 255};
constexpr Color Gold{232, 201, 135, 255};
constexpr Color Text{237, 227, 204, 255};
constexpr Color Dim{168, 159, 140, 255};
// The step from one box to the next, not the box's width: each box is 12 narrower, which leaves
// the gap.
constexpr float FigureWidth = 165.0f;
constexpr float FigureTop = 70.0f;

} // namespace

void BoardSandboxHud::DrawFigure(Engine::IRenderer& r, float x, const char* korean, const char* english,
                                 int value) const {
    const Rect box{x, FigureTop, FigureWidth - 12, 150};
    r.FillRoundRect(box, 18, Panel);
    r.DrawText(korean, {box.x, box.y + 14, box.w, 30}, 24, Dim, TextAlign::Center, false);
    r.DrawText(english, {box.x, box.y + 42, box.w, 26}, 20, Dim, TextAlign::Center, false);
    r.DrawText(Engine::TextFormat::Of("{0:N0}", value), {box.x, box.y + 78, box.w, 56}, 48, Gold, TextAlign::Center,
               true);
}

void BoardSandboxHud::Draw(Engine::IRenderer& r) {
    const Rect canvas{0, 0, Engine::CanvasWidth, Engine::CanvasHeight};
    // Covers the whole canvas, so it has to come before everything else drawn here.
    r.FillRect(canvas, Night);
    r.FillRect({0, 0, canvas.w, 260}, Dusk);

    const BoardSandbox::Figures figures = _sandbox->CurrentFigures();
    // Centres the row; the + 12 takes back the gap after the last box. On a canvas 720 wide, left
    // is (720 - 660 + 12) / 2 = 36, and the last box ends at 684, 36 from the right edge.
    const float left = (Engine::CanvasWidth - 4 * FigureWidth + 12) * 0.5f;
    DrawFigure(r, left, "턴", "Turns", figures.turns);
    DrawFigure(r, left + FigureWidth, "콤보", "Combo", figures.combo);
    DrawFigure(r, left + 2 * FigureWidth, "섞기", "Shuffles", figures.shuffles);
    DrawFigure(r, left + 3 * FigureWidth, "부순 블록", "Broken", figures.broken);

    const Rect help{40, 1010, Engine::CanvasWidth - 80, 200};
    r.FillRoundRect(help, 22, Panel);
    r.DrawRect(help, Border, 2);
    const bool picking = _sandbox->Board() && _sandbox->Board()->IsEventMode();
    const char* lines[] = {"블록을 끌어 옆 블록과 바꾸세요.", "강화 블록은 눌러서 씁니다.",
                           "Drag a block onto a neighbour to swap.", "Tap a power block to use it."};
    // Must keep four entries in the same order as `lines`, two Korean and then two English,
    // because the draws below index either array from 0 to 3.
    const char* pickLines[] = {"강화할 블록을 하나 고르세요.", "흐린 블록은 고를 수 없습니다.",
                               "Pick one block to enhance.", "Dimmed blocks cannot be picked."};
    const char* const* shown = picking ? pickLines : lines;
    r.DrawText(shown[0], {help.x, help.y + 22, help.w, 36}, 28, Text, TextAlign::Center, false);
    r.DrawText(shown[1], {help.x, help.y + 62, help.w, 36}, 28, Text, TextAlign::Center, false);
    r.DrawText(shown[2], {help.x, help.y + 112, help.w, 30}, 24, Dim, TextAlign::Center, false);
    r.DrawText(shown[3], {help.x, help.y + 146, help.w, 30}, 24, Dim, TextAlign::Center, false);
}
