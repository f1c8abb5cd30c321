/*
 * Cuts a polygon into triangles by removing one corner at a time from a ring of point indices.
 * Triangulate first uses SignedArea2 to order the ring so that Cross is positive at a convex
 * corner, then lets IsEar choose the corners to clip.
 */
#include "platform/sdl/Triangulator.h"

namespace Engine::Sdl {
namespace {

float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Points on an edge count as inside, so touching vertices block an ear.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

bool IsEar(const Vector2* pts, const std::vector<int>& ring, size_t i) {
    const size_t n = ring.size();
    const int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
    const Vector2 a = pts[ia], b = pts[ib], c = pts[ic];
    if (Cross(a, b, c) <= 0) return false; // reflex or flat corner
    for (int j : ring) {
        if (j == ia || j == ib || j == ic) continue;
        // Another index at a corner's own position would count as on the edge and block the ear,
        // so it is skipped.
        if (pts[j] == a || pts[j] == b || pts[j] == c) continue;
        if (InTriangle(pts[j], a, b, c)) return false;
    }
    return true;
}

} // namespace

float Triangulator::SignedArea2(const Vector2* points, int count) {
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % count];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// The square (0,0), (1,0), (1,1), (0,1) clips index 0 first, giving 3,0,1, and the three left give
// 1,2,3.
std::vector<int> Triangulator::Triangulate(const Vector2* points, int count) {
    std::vector<int> out;
    if (!points || count < 3) return out;
    std::vector<int> ring;
    ring.reserve(count);
    // Work in counter-clockwise order so an ear is a left turn.
    if (SignedArea2(points, count) >= 0)
        for (int i = 0; i < count; ++i) ring.push_back(i);
    else
        for (int i = count - 1; i >= 0; --i) ring.push_back(i);

    while (ring.size() > 3) {
        bool clipped = false;
        // Erasing shifts the ring, so each removal leaves this scan and the next one starts again
        // from index 0.
        for (size_t i = 0; i < ring.size(); ++i) {
            const size_t n = ring.size();
            const int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
            if (Cross(points[ia], points[ib], points[ic]) == 0) { // drop flat corners outright
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
            if (!IsEar(points, ring, i)) continue;
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break; // self-intersecting outline: draw what was found rather than loop forever
    }
    if (ring.size() == 3 && Cross(points[ring[0]], points[ring[1]], points[ring[2]]) != 0)
        out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

} // namespace Engine::Sdl
