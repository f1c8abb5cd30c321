// A pooled visual on a block: break burst, power-up flash, status mark, hint glow or skill target
// mark. It releases itself when its length has run, unless it lasts until its owner releases it.
#pragma once
#include <string>

#include "data/BlockTypes.h"
#include "engine/Renderer.h"
#include "framework/BaseObject.h"

namespace Korvane {

class PuzzleEffect : public Nuvio::Poolable<PuzzleEffect>, public Engine::Drawable {
public:
    enum class EffectKind { Break, BreakPower, PowerUp, Status, StatusEnd, Hint, StatusTarget, Burst };

    PuzzleEffect(std::string name, EffectKind kind, float duration, Engine::Color color, bool lasting);

    EffectKind kind;
    float duration;
    Engine::Color color;
    // Lasting effects (status marks, hints) stay until released.
    bool lasting;
    PuzzleBlockStatus status = PuzzleBlockStatus::Normal;
    // Side of the block it decorates, in board units.
    float size = 100.0f;

    float Duration() const { return duration; }
    // Starts (or restarts) the effect; a length below 0 keeps the configured one.
    void Play(float length = -1.0f);
    void Release();
    // 0..1 through the effect's length (lasting effects cycle once per length).
    float Progress() const;

    void Draw(Engine::IRenderer& renderer) override;

private:
    Engine::Routine AutoRelease(float length);
    double _startTime = 0.0;
    float _length = 0.0f;
};

} // namespace Korvane
