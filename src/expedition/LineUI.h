// A drawn line between two points: a rectangle centred at their midpoint, rotated by
// atan2(start.y - end.y, start.x - end.x) degrees and as long as their distance; its thickness stays.
#pragma once
#include "engine/Renderer.h"
#include "engine/Vector2.h"

namespace Korvane {

class LineUI {
public:
    float thickness = 6.0f;

    void SetConnection(Engine::Vector2 start, Engine::Vector2 end);
    Engine::Vector2 Center() const { return _center; }
    float AngleDegrees() const { return _angle; }
    float Length() const { return _length; }
    void Render(Engine::IRenderer& renderer, Engine::Color color) const;

private:
    Engine::Vector2 _center;
    float _angle = 0.0f;
    float _length = 0.0f;
};

} // namespace Korvane
