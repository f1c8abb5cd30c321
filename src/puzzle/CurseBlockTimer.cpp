/*
 * Runs a curse's clock on battle time and reports each step and the end to its owner. Follow ties
 * the clock to the current host, and both start methods call it again in case no host existed
 * earlier or another has taken its place.
 */
#include "puzzle/CurseBlockTimer.h"

#include <algorithm>

#include "puzzle/PuzzleBoardHost.h"
#include "puzzle/CurseBlock.h"

namespace Korvane {

CurseBlockTimer::CurseBlockTimer(CurseBlock* owner, PuzzleBlockType blockType) : _owner(owner), _blockType(blockType) {
    Follow();
}

CurseBlockTimer::~CurseBlockTimer() = default;

void CurseBlockTimer::Follow() {
    PuzzleBoardHost* host = PuzzleBoardHost::Current();
    if (!host || host == _followed) return;
    _followed = host;
    _subscription = host->OnBattleTimeUpdate.SubscribeScoped([this](float dt) { OnBattleTimeUpdate(dt); });
}

void CurseBlockTimer::Start(float duration) {
    Follow();
    _remainTime += duration;
}

void CurseBlockTimer::StartAbs(float duration) {
    Follow();
    // With 4 seconds left a duration of 3 keeps 4; after the end (-1) it gives 3.
    _remainTime = _remainTime < 0.0f ? duration : std::max(_remainTime, duration);
}

void CurseBlockTimer::End() {
    _remainTime = -1.0f;
    _owner->OnCurseEnd(_blockType);
}

void CurseBlockTimer::OnBattleTimeUpdate(float deltaTime) {
    if (_remainTime < 0.0f) return;
    _remainTime -= deltaTime;
    _owner->OnCurseTimeUpdate(_remainTime);
    if (_remainTime <= 0.0f) End();
}

} // namespace Korvane
