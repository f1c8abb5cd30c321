#include "puzzle/PuzzleCombo.h"

#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "puzzle/PuzzleBlockPainter.h"

namespace Korvane {

PuzzleCombo::PuzzleCombo(std::string name, Engine::Color color, float textSize)
    : Nuvio::Poolable<PuzzleCombo>(std::move(name)), color(color), textSize(textSize) {
    sortingOrder = 5; // above the blocks, below the board's overlays
}

void PuzzleCombo::SetComboCount(int count) {
    _count = count;
    _text = Engine::TextFormat::Of("{0} Combo", count);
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
