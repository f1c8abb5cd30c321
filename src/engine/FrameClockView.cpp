/*
 * Draws the frame count and the game time as two lines of text, Korean above English, on a panel
 * over a backdrop. The calls in Draw go from back to front, so their order matters.
 */
#include "engine/FrameClockView.h"

#include "engine/TextFormat.h"
#include "engine/Time.h"

namespace Engine {
namespace {

constexpr Color Night{18, 24, 48, 255};
constexpr Color Panel{12, 16, 32, 190};
constexpr Color Title{250, 236, 200, 255};
constexpr Color Figures{255, 255, 255, 255};
constexpr Color Caption{190, 200, 230, 255};

} // namespace

std::string FrameClockView::KoreanLine() {
    return TextFormat::Of("{0:N0} 프레임 · {1:F2}초", Time::frameCount, Time::time);
}

std::string FrameClockView::EnglishLine() {
    return TextFormat::Of("frames {0:N0}, seconds {1:F2}", Time::frameCount, Time::time);
}

void FrameClockView::Draw(IRenderer& r) {
    const Rect canvas{0, 0, CanvasWidth, CanvasHeight};
    r.FillRect(canvas, Night);
    r.DrawImage(BackdropAsset, canvas, Color{});
    r.DrawText("Korvane", {0, 180, CanvasWidth, 120}, 96, Title, TextAlign::Center, true);
    r.DrawText("코르바네", {0, 300, CanvasWidth, 60}, 44, Caption, TextAlign::Center, false);
    // The panel leaves 60 units free at either side and spans y 520 to 740; the Korean row takes
    // 550 to 630 and the English one 640 to 700.
    const Rect panel{60, 520, CanvasWidth - 120, 220};
    r.FillRoundRect(panel, 28, Panel);
    r.DrawText(KoreanLine(), {panel.x, panel.y + 30, panel.w, 80}, 48, Figures, TextAlign::Center, true);
    r.DrawText(EnglishLine(), {panel.x, panel.y + 120, panel.w, 60}, 34, Caption, TextAlign::Center, false);
}

} // namespace Engine
