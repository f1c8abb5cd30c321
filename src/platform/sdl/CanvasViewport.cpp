/*
 * Converts between canvas units, output pixels and window points using one uniform scale and two
 * offsets. Fit derives these from the output size, ToPixels applies them and ToCanvas undoes them.
 * The two static window functions add a second step, the ratio of window points to output pixels,
 * taken separately for each axis.
 */
#include "platform/sdl/CanvasViewport.h"

#include <algorithm>
#include <cmath>

namespace Engine::Sdl {

CanvasViewport CanvasViewport::Fit(int width, int height) {
    CanvasViewport v;
    // Sizes below 1 count as 1, which keeps the scale above zero for the division in ToCanvas.
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    v._scale = std::min(w / CanvasWidth, h / CanvasHeight);
    // Whole-pixel offsets keep the picture sharp and the bars even.
    v._offsetX = std::floor((w - CanvasWidth * v._scale) * 0.5f);
    v._offsetY = std::floor((h - CanvasHeight * v._scale) * 0.5f);
    return v;
}

Vector2 CanvasViewport::ToPixels(Vector2 p) const { return {_offsetX + p.x * _scale, _offsetY + p.y * _scale}; }

Rect CanvasViewport::ToPixels(const Rect& r) const {
    Vector2 origin = ToPixels(Vector2{r.x, r.y});
    return {origin.x, origin.y, r.w * _scale, r.h * _scale};
}

PixelRect CanvasViewport::ToPixelRect(const Rect& r) const {
    const Rect p = ToPixels(r);
    // The size comes from the rounded edges: x = 10.4 with width 5.2 runs from 10 to 16, so the
    // width is 6, and a neighbour starting at 15.6 also begins at 16.
    const int x0 = static_cast<int>(std::lround(p.x)), y0 = static_cast<int>(std::lround(p.y));
    const int x1 = static_cast<int>(std::lround(p.x + p.w)), y1 = static_cast<int>(std::lround(p.y + p.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Vector2 CanvasViewport::WindowPointToCanvas(Vector2 p, int windowW, int windowH, int outputW, int outputH) {
    // With a size missing there is no ratio to apply, so a window point is taken as one pixel.
    if (windowW <= 0 || windowH <= 0 || outputW <= 0 || outputH <= 0) return Fit(windowW, windowH).ToCanvas(p);
    // A window 400 points wide with an 800 pixel output gives sx = 2, so x = 100 becomes pixel
    // 200.
    const float sx = static_cast<float>(outputW) / static_cast<float>(windowW);
    const float sy = static_cast<float>(outputH) / static_cast<float>(windowH);
    return Fit(outputW, outputH).ToCanvas({p.x * sx, p.y * sy});
}

Rect CanvasViewport::CanvasToWindowRect(const Rect& r, int windowW, int windowH, int outputW, int outputH) {
    // Falling back to the window size makes both ratios 1.
    if (outputW <= 0 || outputH <= 0) outputW = windowW, outputH = windowH;
    const Rect p = Fit(outputW, outputH).ToPixels(r);
    const float sx = outputW > 0 ? static_cast<float>(windowW) / static_cast<float>(outputW) : 1.0f;
    const float sy = outputH > 0 ? static_cast<float>(windowH) / static_cast<float>(outputH) : 1.0f;
    return {p.x * sx, p.y * sy, p.w * sx, p.h * sy};
}

Vector2 CanvasViewport::ToCanvas(Vector2 p) const { return {(p.x - _offsetX) / _scale, (p.y - _offsetY) / _scale}; }

PixelRect CanvasViewport::Area() const {
    // Fit has already floored the offsets, so these casts drop no fraction.
    return {static_cast<int>(_offsetX), static_cast<int>(_offsetY), static_cast<int>(std::lround(CanvasWidth * _scale)),
            static_cast<int>(std::lround(CanvasHeight * _scale))};
}

} // namespace Engine::Sdl
