/*
 * Keeps a line as centre, angle in degrees and length, and draws it as a filled rotated rectangle.
 */
#include "expedition/LineUI.h"

#include <cmath>
#include <numbers>

namespace Korvane {

void LineUI::SetConnection(Engine::Vector2 start, Engine::Vector2 end) {
    _center = {(start.x + end.x) * 0.5f, (start.y + end.y) * 0.5f};
    // Points from end to start; the half turn leaves the rectangle unchanged. From (0,0) to
    // (30,40): centre (15,20), length 50, angle about -126.9.
    _angle = std::atan2(start.y - end.y, start.x - end.x) * 180.0f / std::numbers::pi_v<float>;
    _length = std::hypot(end.x - start.x, end.y - start.y);
}

void LineUI::Render(Engine::IRenderer& renderer, Engine::Color color) const {
    const float rad = _angle * std::numbers::pi_v<float> / 180.0f;
    const Engine::Vector2 along{std::cos(rad) * _length * 0.5f, std::sin(rad) * _length * 0.5f};
    const Engine::Vector2 across{-std::sin(rad) * thickness * 0.5f, std::cos(rad) * thickness * 0.5f};
    // Listed around the outline, so the edges don't cross.
    const Engine::Vector2 corners[] = {_center + along + across, _center - along + across, _center - along - across,
                                       _center + along - across};
    renderer.FillPolygon(corners, 4, color);
}

} // namespace Korvane
