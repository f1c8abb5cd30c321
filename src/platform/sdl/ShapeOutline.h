// The pixel rows that fill round shapes, and the outline of a thick line. Round shapes are
// filled row by row in whole pixels: no seams or double-blended overlaps between parts, and far
// cheaper than triangles on the software renderer.
#pragma once
#include <vector>

#include "engine/Renderer.h"
#include "platform/sdl/CanvasViewport.h"

namespace Engine::Sdl {

class ShapeOutline {
public:
    // One rectangle per pixel row (and one for a straight middle part), covering the pixels whose
    // centres lie inside the shape; coordinates in pixels.
    static std::vector<PixelRect> CircleRows(Vector2 center, float radius);
    // The rectangle is snapped to whole pixels; the radius is limited to half the shorter side.
    static std::vector<PixelRect> RoundRectRows(const Rect& rect, float radius);
    // The four corners of a line of the given thickness (a quad around the segment).
    static std::vector<Vector2> ThickLine(Vector2 from, Vector2 to, float thickness);
};

} // namespace Engine::Sdl
