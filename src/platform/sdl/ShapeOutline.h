// Outlines of the round shapes the renderer fills, with as many segments as the size in pixels
// needs to look round.
#pragma once
#include <vector>

#include "engine/Renderer.h"

namespace Engine::Sdl {

class ShapeOutline {
public:
    // Segments for a full circle of `pixelRadius`: more for big circles, never fewer than 8.
    static int CircleSegments(float pixelRadius);
    static std::vector<Vector2> Circle(Vector2 center, float radius, int segments);
    // A rectangle with quarter-circle corners; the radius is limited to half the shorter side.
    static std::vector<Vector2> RoundRect(const Rect& rect, float radius, int cornerSegments);
    // The four corners of a line of the given thickness (a quad around the segment).
    static std::vector<Vector2> ThickLine(Vector2 from, Vector2 to, float thickness);
};

} // namespace Engine::Sdl
