// IRenderer on an SDL renderer: shapes as SDL geometry, SVG art and text through their caches,
// clipping as a stack of canvas rectangles. Everything is placed through the frame's viewport,
// so the canvas is drawn at the window's own resolution.
#pragma once
#include <memory>
#include <vector>

#include "engine/Renderer.h"
#include "platform/sdl/CanvasViewport.h"
#include "platform/sdl/SdlImageCache.h"
#include "platform/sdl/SdlTextCache.h"

struct SDL_Renderer;

namespace Engine::Sdl {

class SdlRenderer : public IRenderer {
public:
    // Text in the system's Hangul font (found through fontconfig).
    explicit SdlRenderer(SDL_Renderer* renderer);
    // Text in the given font files.
    SdlRenderer(SDL_Renderer* renderer, std::unique_ptr<SdlTextCache> text);

    // Each frame: BeginFrame with the frame's viewport, draw, EndFrame. While the scale keeps
    // changing (a resize) pictures may be drawn from another size for a frame or two; an `exact`
    // frame (a screenshot) never is.
    void BeginFrame(const CanvasViewport& viewport, bool exact = false);
    void EndFrame();

    void FillRect(const Rect& rect, Color color) override;
    void FillRoundRect(const Rect& rect, float radius, Color color) override;
    void DrawRect(const Rect& rect, Color color, float thickness) override;
    void DrawLine(Vector2 from, Vector2 to, Color color, float thickness) override;
    void FillCircle(Vector2 center, float radius, Color color) override;
    void FillPolygon(const Vector2* points, int count, Color color) override;
    // The picture keeps its proportions and is centred in `rect`. Missing art shows as a stand-in
    // (a box in a colour of its own with the name's initials) besides the logged error.
    void DrawImage(std::string_view assetPath, const Rect& rect, Color tint) override;
    // Lines split at '\n'; the block of lines is centred vertically in `rect`.
    void DrawText(std::string_view text, const Rect& rect, float size, Color color, TextAlign align,
                  bool bold) override;
    // Width of the widest line and height of all lines, in canvas units at the current scale.
    Vector2 MeasureText(std::string_view text, float size, bool bold) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;

    SdlTextCache& Text() { return *_text; }
    SdlImageCache& Images() { return _images; }

private:
    bool ClippedOut() const { return _clippedOut; }
    void ApplyClip();
    // Fills the polygon (canvas units) as triangles: `indices` into `points`, three per triangle.
    void FillTriangles(const std::vector<Vector2>& points, const std::vector<int>& indices, Color color);
    void FillConvex(const std::vector<Vector2>& points, Color color);
    // Fills whole-pixel rectangles in one call.
    void FillPixelRows(const std::vector<PixelRect>& rows, Color color);
    int PixelSize(float size) const;
    void DrawMissingImage(std::string_view assetPath, const Rect& rect, Color tint);

    SDL_Renderer* _renderer;
    std::unique_ptr<SdlTextCache> _text;
    SdlImageCache _images;
    CanvasViewport _viewport;
    float _lastScale = 0.0f; // of the last frame that was not exact
    std::vector<Rect> _clips; // canvas units, each already inside the one below
    bool _clippedOut = false; // the clip has no whole pixel left
};

} // namespace Engine::Sdl
