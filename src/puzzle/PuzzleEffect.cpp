/*
 * Times a pooled effect and reports how far it has run, which the painter can read while drawing.
 */
#include "puzzle/PuzzleEffect.h"

#include <cmath>

#include "engine/Time.h"
#include "puzzle/PuzzleBlockPainter.h"

namespace Korvane {

PuzzleEffect::PuzzleEffect(std::string name, EffectKind kind, float duration, Engine::Color color, bool lasting)
    : Nuvio::Poolable<PuzzleEffect>(std::move(name)), kind(kind), duration(duration), color(color), lasting(lasting) {}

void PuzzleEffect::Play(float length) {
    _length = length >= 0.0f ? length : duration;
    _startTime = Engine::Time::time;
    // A timer left from an earlier Play would release the restarted effect too soon.
    StopAllRoutines();
    if (!lasting) StartRoutine(AutoRelease(_length));
}

Engine::Routine PuzzleEffect::AutoRelease(float length) {
    co_await Engine::Seconds(length);
    Release();
}

void PuzzleEffect::Release() {
    if (IsSpawned) Despawn();
}

float PuzzleEffect::Progress() const {
    // A zero length counts as finished and avoids the division.
    if (_length <= 0.0f) return 1.0f;
    const float t = static_cast<float>(Engine::Time::time - _startTime) / _length;
    // At 5 into a length of 2, a lasting effect gives 2.5 - 2 = 0.5; others stay at 1.
    return lasting ? t - std::floor(t) : std::fmin(t, 1.0f);
}

void PuzzleEffect::Draw(Engine::IRenderer& renderer) { PuzzleBlockPainter::DrawEffect(renderer, *this); }

} // namespace Korvane
