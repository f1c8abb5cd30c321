// What the game draws with. The window build implements it with SDL2; headless runs have none.
// Coordinates are units of the logical portrait canvas (CanvasWidth x CanvasHeight, origin top-left,
// y down); the back end scales the canvas to fit the window.
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/Vector2.h"

namespace Engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    constexpr Vector2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;
};

enum class TextAlign { Left, Center, Right };

inline constexpr float CanvasWidth = 720.0f;
inline constexpr float CanvasHeight = 1280.0f;

class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual void FillRect(const Rect& rect, Color color) = 0;
    virtual void FillRoundRect(const Rect& rect, float radius, Color color) = 0;
    virtual void DrawRect(const Rect& rect, Color color, float thickness) = 0;
    virtual void DrawLine(Vector2 from, Vector2 to, Color color, float thickness) = 0;
    virtual void FillCircle(Vector2 center, float radius, Color color) = 0;
    // A convex or simple polygon, points in order.
    virtual void FillPolygon(const Vector2* points, int count, Color color) = 0;
    // An image asset ("Art/Blocks/Attack1" -> assets/Art/Blocks/Attack1.svg), tinted.
    virtual void DrawImage(std::string_view assetPath, const Rect& rect, Color tint) = 0;
    // UTF-8 text, vertically centred in `rect`, `size` = font height in canvas units.
    virtual void DrawText(std::string_view text, const Rect& rect, float size, Color color, TextAlign align,
                          bool bold) = 0;
    virtual Vector2 MeasureText(std::string_view text, float size, bool bold) = 0;
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
};

// A scene object that draws itself in the render pass.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(IRenderer& renderer) = 0;
};

} // namespace Engine
