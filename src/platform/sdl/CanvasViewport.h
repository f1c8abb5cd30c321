// Where the portrait canvas sits in a window: the largest 9:16 area that fits, centred, with bars
// on the other sides. Maps canvas units to output pixels and back (pointer input).
#pragma once
#include "engine/Renderer.h"

namespace Engine::Sdl {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

class CanvasViewport {
public:
    CanvasViewport() = default;
    // Fits the canvas into an output of `width` x `height` pixels.
    static CanvasViewport Fit(int width, int height);
    // Canvas drawn 1:1 at the origin (screenshots of the bare canvas).
    static CanvasViewport Identity() { return Fit(static_cast<int>(CanvasWidth), static_cast<int>(CanvasHeight)); }

    float Scale() const { return _scale; }
    Vector2 ToPixels(Vector2 canvasPoint) const;
    Rect ToPixels(const Rect& canvasRect) const;
    // The pixels a canvas rectangle covers, its edges rounded: rectangles that share an edge on the
    // canvas share it in pixels too, with no gap or overlap at any scale.
    PixelRect ToPixelRect(const Rect& canvasRect) const;
    Vector2 ToCanvas(Vector2 pixelPoint) const;
    // A point in window coordinates (the mouse's) on the canvas, when the window of `windowW` x
    // `windowH` points has an output of `outputW` x `outputH` pixels (more pixels than points on
    // a high-density screen).
    static Vector2 WindowPointToCanvas(Vector2 windowPoint, int windowW, int windowH, int outputW, int outputH);
    // The other way: a canvas rectangle in window coordinates.
    static Rect CanvasToWindowRect(const Rect& canvasRect, int windowW, int windowH, int outputW, int outputH);
    // The canvas area in whole pixels.
    PixelRect Area() const;

private:
    float _scale = 1.0f;
    float _offsetX = 0.0f, _offsetY = 0.0f;
};

} // namespace Engine::Sdl
