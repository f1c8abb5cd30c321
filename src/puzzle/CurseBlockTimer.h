// The blackening's clock: seconds of battle time left, ended at -1.
#pragma once
#include "data/BlockTypes.h"
#include "engine/Event.h"

namespace Korvane {

class CurseBlock;
class PuzzleBoardHost;

class CurseBlockTimer {
public:
    // The owner is kept as a plain pointer and must outlive the timer.
    CurseBlockTimer(CurseBlock* owner, PuzzleBlockType blockType);
    ~CurseBlockTimer();
    CurseBlockTimer(const CurseBlockTimer&) = delete;
    CurseBlockTimer& operator=(const CurseBlockTimer&) = delete;

    float RemainTime() const { return _remainTime; }

    void Start(float duration);
    // Keeps the longer of the time left and the duration, where Start adds them.
    void StartAbs(float duration);
    void End();
    void OnBattleTimeUpdate(float deltaTime);

private:
    // Subscribes to the current host's battle time, once per host.
    void Follow();

    CurseBlock* _owner;
    PuzzleBlockType _blockType;
    float _remainTime = 0.0f;
    // Compared with the current host only to avoid subscribing twice.
    PuzzleBoardHost* _followed = nullptr;
    Engine::Subscription _subscription;
};

} // namespace Korvane
