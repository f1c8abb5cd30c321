#include "platform/sdl/ShapeOutline.h"

#include <algorithm>
#include <cmath>

namespace Engine::Sdl {
namespace {

int Round(float v) { return static_cast<int>(std::lround(v)); }

// Half the width of a circle of `radius` at a distance `dy` from its centre.
float HalfChord(float radius, float dy) { return std::sqrt(std::max(0.0f, radius * radius - dy * dy)); }

} // namespace

std::vector<PixelRect> ShapeOutline::CircleRows(Vector2 c, float radius) {
    std::vector<PixelRect> rows;
    if (radius <= 0.0f) return rows;
    const int top = static_cast<int>(std::floor(c.y - radius)), bottom = static_cast<int>(std::ceil(c.y + radius));
    rows.reserve(static_cast<size_t>(bottom - top));
    for (int y = top; y < bottom; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - c.y;
        if (std::fabs(dy) >= radius) continue;
        const float half = HalfChord(radius, dy);
        const int x0 = Round(c.x - half), x1 = Round(c.x + half);
        if (x1 > x0) rows.push_back({x0, y, x1 - x0, 1});
    }
    return rows;
}

std::vector<PixelRect> ShapeOutline::RoundRectRows(const Rect& rect, float radius) {
    const int x0 = Round(rect.x), y0 = Round(rect.y), x1 = Round(rect.x + rect.w), y1 = Round(rect.y + rect.h);
    std::vector<PixelRect> rows;
    if (x1 <= x0 || y1 <= y0) return rows;
    const float r = std::clamp(radius, 0.0f, static_cast<float>(std::min(x1 - x0, y1 - y0)) * 0.5f);
    const int band = static_cast<int>(std::ceil(r)); // rows that lie beside a corner
    for (int i = 0; i < band; ++i) {
        // Corner circles are centred r inside each edge; this row's centre is i + 0.5 below the top edge.
        const float inset = r - HalfChord(r, r - (static_cast<float>(i) + 0.5f));
        const int in = Round(inset);
        const int top = y0 + i, bottom = y1 - 1 - i;
        if (top > bottom) break; // an odd height: the bands met in the middle
        if (x1 - x0 - 2 * in <= 0) continue;
        rows.push_back({x0 + in, top, x1 - x0 - 2 * in, 1});
        if (bottom != top) rows.push_back({x0 + in, bottom, x1 - x0 - 2 * in, 1});
    }
    if (y1 - y0 - 2 * band > 0) rows.push_back({x0, y0 + band, x1 - x0, y1 - y0 - 2 * band});
    return rows;
}

std::vector<Vector2> ShapeOutline::ThickLine(Vector2 from, Vector2 to, float thickness) {
    const Vector2 d = to - from;
    const float len = d.Length();
    if (len <= 0.0f) return {};
    const Vector2 n{-d.y / len * thickness * 0.5f, d.x / len * thickness * 0.5f};
    return {from + n, to + n, to - n, from - n};
}

} // namespace Engine::Sdl
