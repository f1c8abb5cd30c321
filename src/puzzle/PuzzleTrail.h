// A pooled trail that flies from a broken block to the party member of its kind, calls back when it
// arrives, lingers a moment and releases itself.
#pragma once
#include <functional>

#include "engine/Renderer.h"
#include "framework/BaseObject.h"

namespace Korvane {

class PuzzleTrail : public Nuvio::Poolable<PuzzleTrail>, public Engine::Drawable {
public:
    PuzzleTrail(std::string name, Engine::Color color, bool power);

    Engine::Color color;
    bool power;
    float size = 40.0f;

    void Fly(Engine::Vector2 from, Engine::Vector2 to, float flightTime, std::function<void()> onArrive,
             float linger);
    bool Arrived() const { return _arrived; }

    void Draw(Engine::IRenderer& renderer) override;

private:
    Engine::Routine FlyRoutine(Engine::Vector2 from, Engine::Vector2 to, float flightTime,
                               std::function<void()> onArrive, float linger);
    Engine::Vector2 _from{};
    bool _arrived = false;
};

} // namespace Korvane
