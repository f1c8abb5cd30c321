// Every expedition of the game is recorded from the moment it is entered: its start (seed, spot,
// the play data and resume record as stored then, language and text size, the clock) and every
// input the frame's input step hands out. When it is left, how it ended (result and cause, rooms
// passed, length, damage dealt and taken, HP, loot) goes into the profile's run history together
// with the replay. An expedition that is itself a replay is not recorded: its end goes to
// `onReplayEnded` instead, for the replay to compare with the one it plays.
//
// An expedition cut short by a crash has no end, so it leaves no run and no replay; when it is
// resumed, the run recorded is the resumed part, from its resume record.
#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/Event.h"
#include "engine/InputRecorder.h"
#include "framework/Installed.h"
#include "puzzle/BattleState.h"
#include "save/ExpeditionReplay.h"
#include "save/RunRecord.h"


namespace Korvane {

class BattleController;
class EnemyBase;

class ExpeditionRecording : public Nuvio::Installed<ExpeditionRecording> {
public:

    ~ExpeditionRecording();

    // Set while a replay plays: the end of its expedition goes here and nothing is stored.
    std::function<void(const Save::RunRecord&)> onReplayEnded;
    // The last run stored (tests, the history window's refresh).
    std::optional<Save::RunRecord> lastRun;

private:
    friend class Nuvio::Installed<ExpeditionRecording>;
    explicit ExpeditionRecording(BattleController& battle);
    void OnStateChange(BattleState previous, BattleState next);
    void Begin();
    void End();
    void CountEnemyDamage();
    Save::RunRecord EndRecord() const;

    BattleController& _battle;
    Engine::Subscription _stateSub, _leaveSub;
    Engine::InputRecorder _recorder;
    std::optional<Save::ExpeditionReplay> _replay; // the start, while an expedition runs
    double _startTime = 0.0;
    bool _cleared = false;
    int _roomsPassed = 0;
    float _damageDealt = 0.0f;
    const EnemyBase* _countedEnemy = nullptr;
    float _countedDamage = 0.0f;
};

} // namespace Korvane
