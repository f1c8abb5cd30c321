// Splits a simple polygon (convex or not, either winding) into triangles by ear clipping, so any
// outline the game draws can go through SDL_RenderGeometry.
#pragma once
#include <vector>

#include "engine/Vector2.h"

namespace Engine::Sdl {

class Triangulator {
public:
    // Indices into `points`, three per triangle. Fewer than three usable points give none.
    static std::vector<int> Triangulate(const Vector2* points, int count);
    // Twice the signed area; positive when the points run counter-clockwise in y-up terms.
    static float SignedArea2(const Vector2* points, int count);
};

} // namespace Engine::Sdl
