/*
 * Moves a trail in a straight line over a set time, one step per frame. Fly() resets the state and
 * starts the routine, which reports arrival, waits out the linger and despawns.
 */
#include "puzzle/PuzzleTrail.h"

#include <algorithm>

#include "engine/Time.h"
#include "puzzle/PuzzleBlockPainter.h"

namespace Korvane {

PuzzleTrail::PuzzleTrail(std::string name, Engine::Color color, bool power)
    : Nuvio::Poolable<PuzzleTrail>(std::move(name)), color(color), power(power) {}

void PuzzleTrail::Fly(Engine::Vector2 from, Engine::Vector2 to, float flightTime, std::function<void()> onArrive,
                      float linger) {
    // Ends a flight still running, so its callback and despawn cannot hit the new one.
    StopAllRoutines();
    _arrived = false;
    _from = from;
    localPosition = from;
    StartRoutine(FlyRoutine(from, to, flightTime, std::move(onArrive), linger));
}

Engine::Routine PuzzleTrail::FlyRoutine(Engine::Vector2 from, Engine::Vector2 to, float flightTime,
                                        std::function<void()> onArrive, float linger) {
    const double start = Engine::Time::time;
    for (;;) {
        co_await Engine::NextFrame();
        // At 0.25 s of a 0.5 s flight t is 0.5; a zero flight time arrives on the first frame
        // without dividing.
        const float t = flightTime > 0.0f ? static_cast<float>(Engine::Time::time - start) / flightTime : 1.0f;
        localPosition = Engine::Vector2::Lerp(from, to, std::min(t, 1.0f));
        if (t >= 1.0f) break;
    }
    // Set before the callback, so Arrived() is already true inside it.
    _arrived = true;
    if (onArrive) onArrive();
    co_await Engine::Seconds(linger);
    if (IsSpawned) Despawn();
}

void PuzzleTrail::Draw(Engine::IRenderer& renderer) { PuzzleBlockPainter::DrawTrail(renderer, *this, _from); }

} // namespace Korvane
