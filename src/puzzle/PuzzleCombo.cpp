#include "puzzle/PuzzleCombo.h"

#include <string>

#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "puzzle/PuzzleBlockPainter.h"

namespace Korvane {

PuzzleCombo::PuzzleCombo(std::string name, Engine::Color color, float textSize)
    : Nuvio::Poolable<PuzzleCombo>(std::move(name)), color(color), textSize(textSize) {
    sortingOrder = 5; // above the blocks, below the board's overlays
}

void PuzzleCombo::SetComboCount(int count) {
    // Pooled labels come back with their text: only a new count is written, and without a
    // formatter (the number and the word fit the string's own buffer).
    if (count == _count && !_text.empty()) return;
    _count = count;
    _text = std::to_string(count);
    _text += " Combo";
}

void PuzzleCombo::Show() {
    _shownAt = Engine::Time::time;
    StopAllRoutines();
    StartRoutine(Life());
}

Engine::Routine PuzzleCombo::Life() {
    co_await Engine::Seconds(ShowTime);
    if (IsSpawned) Despawn();
}

void PuzzleCombo::Draw(Engine::IRenderer& renderer) {
    const float age = static_cast<float>(Engine::Time::time - _shownAt) / ShowTime;
    PuzzleBlockPainter::DrawComboLabel(renderer, *this, age);
}

} // namespace Korvane
