/*
 * Turns battle events into the drawing parameters in _look, which Draw passes to the painter. Each
 * kind of feedback has its own routine handle, and starting one again stops its earlier run first.
 * Flashes, the cancel colour and the colour cycles share _look, so stopping a routine must also
 * put back the values it may have left half way.
 */
#include "puzzle/PuzzleBackBoard.h"

#include "engine/Motion.h"
#include "engine/Time.h"
#include "puzzle/PuzzleBlockPainter.h"

namespace Korvane {
namespace {

struct WarningLook {
    float base[3];
    float intensity[3];
};

// Indexed by WarningType, so the rows must keep the enum's order.
constexpr WarningLook WarningLooks[] = {
    {{0.0f, 0.0133f, 1.0f}, {0.5355f, 3.2234f, 20.458f}}, // Normal
    {{1.0f, 0.0f, 0.0f}, {18.553f, 1.9522f, 0.0f}},       // Cancelable
    {{0.6166f, 0.0f, 1.0f}, {13.963f, 0.5355f, 20.458f}}, // Arbsorb
};

// A shrink that could never fit (a parent of no size) stops here instead of looping.
constexpr int MaxFitSteps = 200;

} // namespace

PuzzleBackBoard::PuzzleBackBoard(PuzzleBoard* board) : Engine::SceneObject("BlockBG_Plane"), _board(board) {
    sortingOrder = BehindBlocks;
    eventModeColors = {{255, 240, 140, 255}, {160, 255, 200, 255}, {150, 200, 255, 255}, {255, 170, 230, 255}};
    feverColors = {{255, 90, 60, 255}, {255, 170, 40, 255}, {255, 230, 80, 255}, {255, 140, 200, 255}};
}

void PuzzleBackBoard::OnDestroy() { StopAllRoutines(); }

float PuzzleBackBoard::CalcPosition(Engine::Vector2 parentSize, float pixelsPerUnit) {
    float scale = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    const float width = outMax.x - outMin.x, height = outMax.y - outMin.y;
    // With the default corners the backdrop is 720 by 520. In a parent of 700 by 600 at scale 1
    // the width is too large, so one step to 0.95 gives 684 by 494, which fits.
    for (int step = 0; step < MaxFitSteps && (width * scale > parentSize.x || height * scale > parentSize.y); ++step)
        scale *= FitShrink;
    _fitScale = scale;
    localPosition = center * scale;
    return scale;
}

void PuzzleBackBoard::StopFlash() {
    // A routine stopped in mid-flash never reaches its own reset, so the flags and the colour are
    // cleared here.
    if (_stateColorRoutine.IsRunning()) _stateColorRoutine.Stop();
    _look.red = _look.blue = false;
    _look.stateColor = _originColor;
}

void PuzzleBackBoard::ShowHit() {
    StopFlash();
    _stateColorRoutine = StartRoutine(FlashRoutine(false, true));
}

void PuzzleBackBoard::ShowShieldBlock() {
    StopFlash();
    _stateColorRoutine = StartRoutine(FlashRoutine(true, false));
}

void PuzzleBackBoard::ShowShieldAndHit() {
    StopFlash();
    _stateColorRoutine = StartRoutine(FlashRoutine(true, true));
}

void PuzzleBackBoard::ShowBlock() {
    StopFlash();
    _stateColorRoutine = StartRoutine(BlockRoutine());
}

// With both flags set the blue and the red follow each other, 0.3 seconds each, 0.6 in all.
Engine::Routine PuzzleBackBoard::FlashRoutine(bool blueFirst, bool redAfter) {
    if (blueFirst) {
        _look.blue = true;
        co_await Engine::Seconds(_hitDuration);
        _look.blue = false;
    }
    if (redAfter) {
        _look.red = true;
        co_await Engine::Seconds(_hitDuration);
        _look.red = false;
    }
}

Engine::Routine PuzzleBackBoard::BlockRoutine() {
    _look.stateColor = BlockColor;
    co_await Engine::Seconds(_hitDuration);
    _look.stateColor = _originColor;
}

void PuzzleBackBoard::StartWarning(float duration, WarningType warningType) {
    // An inactive backdrop ignores the warning and keeps its earlier look.
    if (!ActiveInHierarchy()) return;
    if (_warningRoutine.IsRunning()) _warningRoutine.Stop();
    const int index = static_cast<int>(warningType);
    // A number outside the enum falls back to the first row instead of reading past the table.
    const WarningLook& look = WarningLooks[index >= 0 && index <= 2 ? index : 0];
    _look.pulseSpeed = 1.0f;
    for (int i = 0; i < 3; ++i) {
        _look.baseColor[i] = look.base[i];
        _look.intensity[i] = look.intensity[i];
    }
    _warningElapsed = 0.0f;
    _warningRoutine = StartRoutine(WarningRoutine(duration));
}

// The pulse slows from 1 to 0.5 over the telegraph; a paused or frozen enemy stops its clock.
Engine::Routine PuzzleBackBoard::WarningRoutine(float duration) {
    while (_warningElapsed <= duration) {
        if (!_pause && !_freeze) {
            _warningElapsed += Engine::Time::deltaTime;
            // Half way through a 2 second warning the speed is 1 - 0.5 * 1 / 2 = 0.75. A duration
            // of zero goes straight to 0.5 and avoids the division. After the loop the last speed
            // stays until something else sets it, as StopWarning does with 0.
            _look.pulseSpeed = duration > 0.0f ? 1.0f - 0.5f * _warningElapsed / duration : 0.5f;
        }
        co_await Engine::NextFrame();
    }
}

void PuzzleBackBoard::StopWarning() {
    if (_warningRoutine.IsRunning()) _warningRoutine.Stop();
    _warningRoutine = {};
    _look.pulseSpeed = 0.0f;
}

void PuzzleBackBoard::Pause(bool pause) { _pause = pause; }
void PuzzleBackBoard::Freeze(bool freeze) { _freeze = freeze; }

void PuzzleBackBoard::StopCycle(Engine::RoutineHandle& routine) {
    if (routine.IsRunning()) routine.Stop();
    routine = {};
    // Both cycles write this colour. If one stops while the other runs, the base colour shows only
    // until the other's next step.
    _look.stateColor = _originColor;
}

void PuzzleBackBoard::PlayEventMode(bool play) {
    StopCycle(_eventModeRoutine);
    if (!play) return;
    _look.pulseSpeed = 0.0f;
    _eventModeRoutine = StartRoutine(CycleRoutine(&eventModeColors, _eventModeDuration, false));
}

void PuzzleBackBoard::PlayFever(bool play) {
    StopCycle(_feverRoutine);
    if (play) _feverRoutine = StartRoutine(CycleRoutine(&feverColors, _feverWait, true));
}

// Runs until its handle is stopped. It reads the list through the pointer at each step, so the
// list must stay in place and must not be emptied while the cycle runs.
Engine::Routine PuzzleBackBoard::CycleRoutine(const std::vector<Engine::Color>* colors, float each, bool waitFrame) {
    if (waitFrame) co_await Engine::NextFrame();
    if (colors->empty()) co_return;
    // With reduced motion the cycle holds its first colour (read each step: the option may change mid-fever).
    for (size_t i = 0;; i = (i + 1) % colors->size()) {
        _look.stateColor = (*colors)[Engine::Motion::CyclesTurn() ? i : 0];
        co_await Engine::Seconds(each);
    }
}

void PuzzleBackBoard::Draw(Engine::IRenderer& renderer) { PuzzleBlockPainter::DrawBackdrop(renderer, *_board, _look); }

} // namespace Korvane
