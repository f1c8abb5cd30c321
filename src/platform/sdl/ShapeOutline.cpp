#include "platform/sdl/ShapeOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Sdl {

int ShapeOutline::CircleSegments(float pixelRadius) {
    // About one segment per 3 pixels of circumference keeps the facets invisible.
    const int segments = static_cast<int>(std::ceil(2.0f * std::numbers::pi_v<float> * pixelRadius / 3.0f));
    return std::clamp(segments, 8, 256);
}

std::vector<Vector2> ShapeOutline::Circle(Vector2 center, float radius, int segments) {
    std::vector<Vector2> pts;
    segments = std::max(segments, 3);
    pts.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        pts.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
    }
    return pts;
}

std::vector<Vector2> ShapeOutline::RoundRect(const Rect& rect, float radius, int cornerSegments) {
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    if (radius <= 0.0f || cornerSegments < 1)
        return {{rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
    // Corner centres clockwise on screen from the top-left, each with the angle its arc starts at.
    const Vector2 centres[4] = {{rect.x + radius, rect.y + radius},
                                {rect.x + rect.w - radius, rect.y + radius},
                                {rect.x + rect.w - radius, rect.y + rect.h - radius},
                                {rect.x + radius, rect.y + rect.h - radius}};
    const float half = std::numbers::pi_v<float> * 0.5f;
    std::vector<Vector2> pts;
    pts.reserve(4 * (cornerSegments + 1));
    for (int c = 0; c < 4; ++c) {
        const float start = std::numbers::pi_v<float> + half * static_cast<float>(c);
        for (int i = 0; i <= cornerSegments; ++i) {
            const float a = start + half * static_cast<float>(i) / static_cast<float>(cornerSegments);
            pts.push_back({centres[c].x + radius * std::cos(a), centres[c].y + radius * std::sin(a)});
        }
    }
    return pts;
}

std::vector<Vector2> ShapeOutline::ThickLine(Vector2 from, Vector2 to, float thickness) {
    const Vector2 d = to - from;
    const float len = d.Length();
    if (len <= 0.0f) return {};
    const Vector2 n{-d.y / len * thickness * 0.5f, d.x / len * thickness * 0.5f};
    return {from + n, to + n, to - n, from - n};
}

} // namespace Engine::Sdl
