/*
 * Polls the play data on each update and drives the badge from it: hidden without a completed
 * mission, steady under reduced motion, toggling otherwise.
 */
#include "shell/missions/MissionStateIcon.h"

#include "engine/Motion.h"
#include "engine/Time.h"
#include "save/GameSave.h"

namespace Korvane::Mission {

void MissionStateIcon::Update() {
    const bool complete = GameSave::CurrentPlayData && GameSave::CurrentPlayData->mission.HasCompletedMission();
    if (!_complete) return;
    if (!complete) {
        _blinking = false;
        _complete->Show(false);
        return;
    }
    if (!Engine::Motion::CyclesTurn()) { // reduced motion: the badge shows steadily
        _blinking = false;
        _complete->Show(true);
        return;
    }
    if (!_blinking) {
        // Starts from the other image than the one shown.
        _blinking = true;
        _elapsed = 0;
        _complete->Show(!_complete->ActiveSelf());
        return;
    }
    _elapsed += Engine::Time::deltaTime;
    if (_elapsed >= BlinkPeriod) {
        // Taking off one period keeps the remainder: 0.29 plus a 0.05 s frame gives 0.34, and 0.04
        // counts towards the next switch.
        _elapsed -= BlinkPeriod;
        _complete->Show(!_complete->ActiveSelf());
    }
}

} // namespace Korvane::Mission
