/*
 * Shows a damage number that drifts and fades over ShowTime. Show() sets the text and start time
 * and starts the routine that despawns it, while Draw() works out the look from the elapsed time
 * alone.
 */
#include "puzzle/PuzzleSimpleDamage.h"

#include <cmath>

#include "engine/TextFormat.h"
#include "engine/Time.h"

namespace Korvane {

PuzzleSimpleDamage::PuzzleSimpleDamage(std::string name) : Nuvio::Poolable<PuzzleSimpleDamage>(std::move(name)) {
    sortingOrder = 5; // above the blocks, below the board's overlays
}

void PuzzleSimpleDamage::Show(float damage, Engine::Vector2 position) {
    _text = Engine::TextFormat::Of("{0:F1}", damage);
    localPosition = position;
    _shownAt = Engine::Time::time;
    // A number shown again must drop its earlier countdown, or that one would despawn it too soon.
    StopAllRoutines();
    StartRoutine(Life());
}

Engine::Routine PuzzleSimpleDamage::Life() {
    co_await Engine::Seconds(ShowTime);
    if (IsSpawned) Despawn();
}

void PuzzleSimpleDamage::Draw(Engine::IRenderer& renderer) {
    const float age = static_cast<float>(Engine::Time::time - _shownAt) / ShowTime;
    const Engine::Vector2 c = WorldPosition();
    // Halfway through, alpha is 127; the clamp keeps a late frame from casting a negative value.
    const auto alpha = static_cast<std::uint8_t>(255.0f * std::fmax(0.0f, 1.0f - age));
    const Engine::Rect box{c.x - 80.0f, c.y - 20.0f - 30.0f * age, 160.0f, 40.0f};
    renderer.DrawText(_text, box, 28.0f, Engine::Color{255, 90, 70, alpha}, Engine::TextAlign::Center, true);
}

} // namespace Korvane
