/*
 * Draws the engine's shapes, images and text, given in canvas units, through an SDL renderer in
 * window pixels. BeginFrame stores the viewport that later calls use for conversion, so it comes
 * before any drawing, and EndFrame lets the text and image caches age their textures. Rectangles,
 * rounded boxes and circles become rows of whole pixels for FillPixelRows, while polygons and
 * thick lines become triangles for FillTriangles. A stack of clips limits the drawing, and when
 * the current clip covers no pixel the drawing methods return early.
 */
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "platform/sdl/ShapeOutline.h"
#include "platform/sdl/Triangulator.h"

namespace Engine::Sdl {
namespace {

SDL_Color ToSdl(Color c) { return {c.r, c.g, c.b, c.a}; }

// Rectangles that do not meet give a width or height of 0, never a negative one, so a nested clip
// stays empty however often it is intersected again.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The pieces are views into `text`, which must outlive them. Empty lines are kept: "a\r\n\nb"
// gives "a", "" and "b", and an empty text gives one empty line, so callers can count on at least
// one.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

// FNV-1a: the same colour for the same name on every machine and every run.
std::uint32_t StableHash(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// "Art/Blocks/Attack1" -> "A1": the name's first character and its trailing digits.
std::string Initials(std::string_view assetPath) {
    const size_t slash = assetPath.rfind('/');
    std::string_view name = slash == std::string_view::npos ? assetPath : assetPath.substr(slash + 1);
    if (name.empty()) return "?";
    size_t first = 1;
    while (first < name.size() && (static_cast<unsigned char>(name[first]) & 0xC0) == 0x80) ++first; // whole UTF-8 character
    std::string out(name.substr(0, first));
    if (out.size() == 1) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    // Walks back over the trailing digits but stops at the first character, so "Attack12" gives
    // "A12" and "42" gives "42", not "442".
    size_t digits = name.size();
    while (digits > first && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    return out + std::string(name.substr(digits));
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : SdlRenderer(renderer, std::make_unique<SdlTextCache>(renderer)) {}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::unique_ptr<SdlTextCache> text)
    : _renderer(renderer), _text(std::move(text)), _images(renderer) {}

void SdlRenderer::BeginFrame(const CanvasViewport& viewport, bool exact) {
    _viewport = viewport;
    // The first frame has nothing to stand in, and its pictures are all made anyway.
    _images.LimitNewSizes(!exact && _lastScale > 0.0f && viewport.Scale() != _lastScale);
    if (!exact) _lastScale = viewport.Scale();
    _clips.clear();
    // Needs the new viewport and the emptied stack, both set above, to limit drawing to this
    // frame's canvas.
    ApplyClip();
}

void SdlRenderer::EndFrame() {
    if (!_clips.empty()) {
        Log::Warning("Renderer: a clip was pushed and never popped during the frame");
        // Leftover clips are dropped here so that a missing pop does not carry over past the
        // frame.
        _clips.clear();
        ApplyClip();
    }
    _text->EndFrame();
    _images.EndFrame();
}

// Font size in window pixels: 24 at scale 1.5 gives 36. Never below 1, so tiny text still has a
// usable size.
int SdlRenderer::PixelSize(float size) const {
    return std::max(1, static_cast<int>(std::lround(size * _viewport.Scale())));
}

void SdlRenderer::FillRect(const Rect& rect, Color color) {
    if (ClippedOut() || color.a == 0) return;
    if (rect.w <= 0 || rect.h <= 0) return;
    PixelRect p = _viewport.ToPixelRect(rect);
    // A hairline thinner than a pixel at this scale still shows as one pixel.
    p.w = std::max(p.w, 1);
    p.h = std::max(p.h, 1);
    FillPixelRows({p}, color);
}

void SdlRenderer::FillRoundRect(const Rect& rect, float radius, Color color) {
    if (ClippedOut() || color.a == 0) return;
    // Corners are shaped in pixels, so the radius is scaled here as well as the rectangle.
    FillPixelRows(ShapeOutline::RoundRectRows(_viewport.ToPixels(rect), radius * _viewport.Scale()), color);
}

void SdlRenderer::DrawRect(const Rect& rect, Color color, float thickness) {
    if (ClippedOut() || color.a == 0 || thickness <= 0 || rect.w <= 0 || rect.h <= 0) return;
    // In whole pixels, inside the rectangle (a framed box keeps its size), at least one pixel wide.
    const PixelRect o = _viewport.ToPixelRect(rect);
    if (o.w <= 0 || o.h <= 0) return;
    // At most half the shorter side, so opposite sides do not run into each other: a 5 x 5 box
    // allows 2, and a box one pixel high still gets 1.
    const int t = std::clamp(static_cast<int>(std::lround(thickness * _viewport.Scale())), 1,
                             std::max(1, std::min(o.w, o.h) / 2));
    // The four sides never overlap, so a translucent colour is not laid twice at the corners. For
    // a 10 x 10 box and t = 3, top and bottom are 10 x 3 and the left and right sides fill the 3 x
    // 4 between them. The tests drop sides that a very small box has no room for.
    std::vector<PixelRect> sides{{o.x, o.y, o.w, std::min(t, o.h)}};
    if (o.h > t) sides.push_back({o.x, o.y + o.h - t, o.w, t});
    if (o.h > 2 * t) {
        sides.push_back({o.x, o.y + t, std::min(t, o.w), o.h - 2 * t});
        if (o.w > t) sides.push_back({o.x + o.w - t, o.y + t, t, o.h - 2 * t});
    }
    FillPixelRows(sides, color);
}

void SdlRenderer::DrawLine(Vector2 from, Vector2 to, Color color, float thickness) {
    if (ClippedOut() || color.a == 0) return;
    // At a pixel or less SDL's own line is used, which stays visible where a thinner quad could
    // miss pixel centres.
    if (thickness * _viewport.Scale() <= 1.0f) {
        const Vector2 a = _viewport.ToPixels(from), b = _viewport.ToPixels(to);
        SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderDrawLineF(_renderer, a.x, a.y, b.x, b.y);
        return;
    }
    // The outline stays in canvas units here, because FillTriangles converts each point itself;
    // the circle and rounded box are converted before their rows are made.
    FillConvex(ShapeOutline::ThickLine(from, to, thickness), color);
}

void SdlRenderer::FillCircle(Vector2 center, float radius, Color color) {
    if (ClippedOut() || color.a == 0) return;
    FillPixelRows(ShapeOutline::CircleRows(_viewport.ToPixels(center), radius * _viewport.Scale()), color);
}

// Takes rows already in window pixels and does not test the clip, so callers check ClippedOut
// first.
void SdlRenderer::FillPixelRows(const std::vector<PixelRect>& rows, Color color) {
    if (rows.empty()) return;
    std::vector<SDL_Rect> rects;
    rects.reserve(rows.size());
    for (const PixelRect& r : rows) rects.push_back({r.x, r.y, r.w, r.h});
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    // An opaque fill needs no blending; the software renderer then fills at memory speed.
    if (color.a == 255) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRects(_renderer, rects.data(), static_cast<int>(rects.size()));
    // Put back at once, since translucent fills and thin lines set no mode of their own and would
    // otherwise overwrite what lies beneath.
    if (color.a == 255) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::FillPolygon(const Vector2* points, int count, Color color) {
    if (!points || count < 3) return;
    std::vector<Vector2> pts(points, points + count);
    // The triangulator returns indices into the same points, so a concave outline is filled
    // correctly too.
    FillTriangles(pts, Triangulator::Triangulate(points, count), color);
}

// Fans out from point 0: five points give (0,1,2), (0,2,3) and (0,3,4). This holds only for convex
// outlines; others go through FillPolygon. Fewer than three points give no triangles and nothing
// is drawn.
void SdlRenderer::FillConvex(const std::vector<Vector2>& points, Color color) {
    std::vector<int> fan;
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) fan.insert(fan.end(), {0, i, i + 1});
    FillTriangles(points, fan, color);
}

void SdlRenderer::FillTriangles(const std::vector<Vector2>& points, const std::vector<int>& indices, Color color) {
    if (ClippedOut() || color.a == 0 || indices.empty()) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (Vector2 p : points) {
        const Vector2 px = _viewport.ToPixels(p);
        vertices.push_back({{px.x, px.y}, ToSdl(color), {0, 0}});
    }
    SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderer::DrawImage(std::string_view assetPath, const Rect& rect, Color tint) {
    if (ClippedOut() || tint.a == 0) return;
    const Rect p = _viewport.ToPixels(rect);
    const ImageTexture image =
        _images.Get(assetPath, static_cast<int>(std::lround(p.w)), static_cast<int>(std::lround(p.h)));
    if (!image.texture) {
        // A rectangle that rounds to zero pixels also gives no texture, so only an asset known to
        // be unreadable gets the placeholder.
        if (_images.IsMissing(assetPath)) DrawMissingImage(assetPath, rect, tint);
        return;
    }
    // Fit the picture's proportions inside the rectangle, centred.
    const float fit = std::min(p.w / static_cast<float>(image.width), p.h / static_cast<float>(image.height));
    const float w = static_cast<float>(image.width) * fit, h = static_cast<float>(image.height) * fit;
    const SDL_FRect dst{p.x + (p.w - w) * 0.5f, p.y + (p.h - h) * 0.5f, w, h};
    // Tint, alpha and blend mode stay on the cached texture, which other draws share, so all three
    // are set every time.
    SDL_SetTextureColorMod(image.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(image.texture, tint.a);
    // Opaque art (backdrops) is copied straight: the software renderer blends slowly.
    SDL_SetTextureBlendMode(image.texture, image.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(_renderer, image.texture, nullptr, &dst);
}

void SdlRenderer::DrawMissingImage(std::string_view assetPath, const Rect& rect, Color tint) {
    // Until the art exists the screen stays usable: things that differ still look different.
    const float side = std::min(rect.w, rect.h) * 0.8f;
    if (side <= 0) return;
    const Rect box{rect.x + (rect.w - side) * 0.5f, rect.y + (rect.h - side) * 0.5f, side, side};
    const std::uint32_t h = StableHash(assetPath);
    // Keeps each channel between 70 and 219 before tinting, so the white letters stay readable.
    // With v = 200 and a full tint, 70 + 50 gives 120; a tint of 128 brings that to 60.
    auto channel = [](std::uint32_t v, std::uint8_t t) { return static_cast<std::uint8_t>((70 + v % 150) * t / 255); };
    const Color fill{channel(h, tint.r), channel(h >> 8, tint.g), channel(h >> 16, tint.b), tint.a};
    FillRoundRect(box, side * 0.2f, fill);
    DrawText(Initials(assetPath), box, side * 0.4f, Color{255, 255, 255, tint.a}, TextAlign::Center, true);
}

void SdlRenderer::DrawText(std::string_view text, const Rect& rect, float size, Color color, TextAlign align,
                           bool bold) {
    if (ClippedOut() || color.a == 0 || text.empty() || size <= 0) return;
    const int px = PixelSize(size);
    const auto lines = SplitLines(text);
    const int skip = _text->LineSkip(px, bold);
    // The last line adds its font height rather than a full skip: three lines with height 30 and
    // skip 36 take 102 pixels, and start 49 down in a box 200 high. Text taller than the box
    // spills equally above and below.
    const int blockHeight = _text->FontHeight(px, bold) + skip * static_cast<int>(lines.size() - 1);
    const Rect p = _viewport.ToPixels(rect);
    // Whole pixels keep glyph edges sharp.
    float y = std::round(p.y + (p.h - static_cast<float>(blockHeight)) * 0.5f);
    for (std::string_view line : lines) {
        const TextTexture t = _text->Line(line, px, bold);
        if (t.texture) {
            float x = p.x;
            if (align == TextAlign::Center) x = p.x + (p.w - static_cast<float>(t.width)) * 0.5f;
            else if (align == TextAlign::Right) x = p.x + p.w - static_cast<float>(t.width);
            const SDL_FRect dst{std::round(x), y, static_cast<float>(t.width), static_cast<float>(t.height)};
            // The cached line is coloured as it is drawn, so one texture serves every colour and
            // fade of the same text.
            SDL_SetTextureColorMod(t.texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(t.texture, color.a);
            SDL_RenderCopyF(_renderer, t.texture, nullptr, &dst);
            if (t.colour) { // emoji keep their own colours; only the text's fading applies
                SDL_SetTextureAlphaMod(t.colour, color.a);
                SDL_RenderCopyF(_renderer, t.colour, nullptr, &dst);
            }
        }
        // Moves on even when a line has no texture, so blank lines keep their space.
        y += static_cast<float>(skip);
    }
}

Vector2 SdlRenderer::MeasureText(std::string_view text, float size, bool bold) {
    if (size <= 0) return {};
    const int px = PixelSize(size);
    const auto lines = SplitLines(text);
    int width = 0;
    for (std::string_view line : lines) width = std::max(width, _text->MeasureLine(line, px, bold).first);
    const int height = _text->FontHeight(px, bold) + _text->LineSkip(px, bold) * static_cast<int>(lines.size() - 1);
    const float scale = _viewport.Scale();
    return {static_cast<float>(width) / scale, static_cast<float>(height) / scale};
}

void SdlRenderer::PushClip(const Rect& rect) {
    // Each entry is already cut to the one below it, so the top alone is the full limit and a pop
    // simply uncovers the previous one. A child reaching outside its parent cannot widen the clip.
    _clips.push_back(_clips.empty() ? Intersect(rect, {0, 0, CanvasWidth, CanvasHeight}) : Intersect(rect, _clips.back()));
    ApplyClip();
}

void SdlRenderer::PopClip() {
    // An unpaired pop is logged and ignored, leaving the canvas as the limit.
    if (_clips.empty()) {
        Log::Warning("Renderer: PopClip without a PushClip");
        return;
    }
    _clips.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    // Outside any clip the canvas itself is the limit, so nothing spills onto the bars.
    const Rect c = _clips.empty() ? Rect{0, 0, CanvasWidth, CanvasHeight} : _clips.back();
    const PixelRect p = _viewport.ToPixelRect(c);
    _clippedOut = p.w <= 0 || p.h <= 0;
    // SDL keeps its previous clip rectangle in this case, so any method that draws must test
    // ClippedOut before it does, or it would paint into the old area.
    if (_clippedOut) return; // drawing is skipped instead
    const SDL_Rect r{p.x, p.y, p.w, p.h};
    SDL_RenderSetClipRect(_renderer, &r);
}

} // namespace Engine::Sdl
