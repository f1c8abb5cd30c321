#include "puzzle/CurseBlockTimer.h"

#include <algorithm>

#include "battle/BattleController.h"
#include "puzzle/CurseBlock.h"

namespace Korvane {

CurseBlockTimer::CurseBlockTimer(CurseBlock* owner, PuzzleBlockType blockType) : _owner(owner), _blockType(blockType) {
    Follow();
}

CurseBlockTimer::~CurseBlockTimer() {
    if (_followed && BattleController::Instance == _followed) _followed->OnBattleTimeUpdate.Unsubscribe(_subscription);
}

void CurseBlockTimer::Follow() {
    BattleController* battle = BattleController::Instance;
    if (!battle || battle == _followed) return;
    _followed = battle;
    _subscription = battle->OnBattleTimeUpdate.Subscribe([this](float dt) { OnBattleTimeUpdate(dt); });
}

void CurseBlockTimer::Start(float duration) {
    Follow();
    _remainTime += duration;
}

void CurseBlockTimer::StartAbs(float duration) {
    Follow();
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
