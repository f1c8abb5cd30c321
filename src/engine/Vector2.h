// Plain 2D vector in screen or world units.
#pragma once
#include <cmath>

namespace Engine {

// Value type for 2D arithmetic; only += changes its operand, and Distance is the Length of a
// difference.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    // t is not clamped: between x 10 and x 20, t 0.5 gives 15 and t 1.5 gives 25.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
};

} // namespace Engine
