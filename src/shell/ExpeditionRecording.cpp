/*
 * Follows the battle from entry to leaving and turns each expedition into a run record, stored
 * with its replay unless a replay is what is being played. State changes start the recording and
 * feed the counters, and the battle's leaving signal ends it. _replay doubles as the running flag:
 * Begin fills it, End empties it, and while it is empty nothing is counted and a leave is ignored.
 */
#include "shell/ExpeditionRecording.h"

#include <algorithm>

#include "battle/BattleController.h"
#include "battle/BattleExpeditionInfo.h"
#include "battle/EnemyBase.h"
#include "engine/InputRecordText.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Localization.h"
#include "save/FileTime.h"
#include "save/GameSave.h"
#include "save/RunHistory.h"

namespace Korvane {

ExpeditionRecording::ExpeditionRecording(BattleController& battle) : _battle(battle) {
    _stateSub = battle.OnBattleStateChange.SubscribeScoped(
        [this](BattleState previous, BattleState next) { OnStateChange(previous, next); });
    _leaveSub = battle.OnLeaving.SubscribeScoped([this] { End(); });
}

ExpeditionRecording::~ExpeditionRecording() {
    if (Instance == this) Instance = nullptr;
}

void ExpeditionRecording::OnStateChange(BattleState previous, BattleState next) {
    // Begin comes before the check below because this transition is the one that fills _replay.
    if (previous == BattleState::Initialized && next == BattleState::WaitLoad) Begin();
    if (!_replay) return;
    CountEnemyDamage();
    if (next == BattleState::ClearRoom || next == BattleState::SkipRoom) ++_roomsPassed;
    if (next == BattleState::SpotClear) _cleared = true;
}

void ExpeditionRecording::Begin() {
    const BattleSave* save = _battle.battleSave.get();
    // Without a save or play data there is no start to replay from. Dropping an older _replay as
    // well makes End do nothing for this expedition.
    if (!save || !GameSave::CurrentPlayData) {
        _replay.reset();
        return;
    }
    Save::ExpeditionReplay replay;
    replay.seed = save->seed;
    replay.spotID = save->spotID;
    // As stored: the replay starts from what the store would have given back.
    replay.playData = GameSave::ToStoredText(*GameSave::CurrentPlayData);
    if (_battle.IsLoadedBattle) replay.resumeRecord = GameSave::ToStoredText(*_battle.battleSave);
    replay.language = Engine::Localization::CurrentLanguage();
    replay.largeText = Engine::Localization::IsLargeText();
    _replay = std::move(replay);
    _startTime = Engine::Time::time;
    _cleared = false;
    _roomsPassed = 0;
    _damageDealt = 0.0f;
    _countedEnemy = nullptr;
    _countedDamage = 0.0f;
    _recorder.Start();
    _replay->startFrame = _recorder.StartFrame();
    _replay->startTime = _recorder.StartTime();
}

// damageTaken is a running total, so only its growth since the last look is added: totals of 30
// and then 50 add 30 and 20. If the same enemy object later shows 10, it is counted afresh and the
// sum becomes 60.
void ExpeditionRecording::CountEnemyDamage() {
    const EnemyBase* enemy = _battle.enemyInfo.EnemyAvatar;
    if (!enemy || !enemy->IsCombatEnemy()) return;
    // A pooled enemy comes back for a later room with its count from 0.
    if (enemy != _countedEnemy || enemy->damageTaken < _countedDamage) {
        _countedEnemy = enemy;
        _countedDamage = 0.0f;
    }
    _damageDealt += enemy->damageTaken - _countedDamage;
    _countedDamage = enemy->damageTaken;
}

// Reads _replay unchecked, so End calls this before moving the replay out, and after a last damage
// count so that the total is complete.
Save::RunRecord ExpeditionRecording::EndRecord() const {
    Save::RunRecord run;
    run.seed = _replay->seed;
    run.spotID = _replay->spotID;
    run.resumed = !_replay->resumeRecord.empty();
    run.roomsPassed = _roomsPassed;
    run.durationSeconds = static_cast<float>(Engine::Time::time - _startTime);
    run.damageDealt = _damageDealt;
    if (const BattleExpeditionInfo* party = _battle.expeditionInfo.get()) {
        run.damageTaken = party->damageTaken;
        run.hpLeft = party->HpLeft();
    }
    if (_battle.battleSave)
        for (const auto& [id, count] : _battle.battleSave->battleInventory.items)
            if (count.Get() > 0) run.loot.push_back({id, count.Get()});
    // The remembered flag is tested first: once the spot clear was reached the run counts as
    // cleared, whatever state the battle is left in. Broken data comes before a defeat, and
    // whatever remains is a run given up.
    if (_cleared) {
        run.result = Save::RunResult::Cleared;
        run.endCause = Save::RunEndCause::SpotCleared;
    } else if (_battle.LeftForBrokenData()) {
        run.result = Save::RunResult::Failed;
        run.endCause = Save::RunEndCause::BrokenData;
    } else if (_battle.CurBattleState == BattleState::GameOver) {
        run.result = Save::RunResult::Failed;
        run.endCause = Save::RunEndCause::Defeated;
        const EnemyBase* enemy = _battle.enemyInfo.EnemyAvatar;
        run.causeNpcId = enemy && enemy->IsCombatEnemy() ? enemy->npcId : -1;
    } else {
        run.result = Save::RunResult::GaveUp;
        run.endCause = _battle.CurBattleState == BattleState::Map ? Save::RunEndCause::LeftOnMap : Save::RunEndCause::LeftInRoom;
    }
    return run;
}

void ExpeditionRecording::End() {
    if (!_replay) return;
    CountEnemyDamage();
    Save::RunRecord run = EndRecord();
    _replay->frames = std::max<std::int64_t>(1, _recorder.Frames());
    _recorder.Stop();
    Save::ExpeditionReplay replay = std::move(*_replay);
    // Emptied before the callback, so a state change or leave raised from inside it finds no
    // expedition running.
    _replay.reset();
    if (onReplayEnded) {
        onReplayEnded(run);
        return;
    }
    replay.inputs.reserve(_recorder.Records().size());
    for (const Engine::InputRecord& r : _recorder.Records()) replay.inputs.push_back(Engine::InputRecordText::Write(r));
    // This copy is taken before endedAt is set, so the time of the end goes into the history's
    // record and not into the replay's.
    replay.end = run;
    run.endedAt = Save::FileTime::UtcNow();
    if (Save::RunHistory::Append(run, replay.Write())) lastRun = run;
    Engine::Log::Info("탐험 기록: " + Engine::EnumToString(run.result) + ", " + std::to_string(run.roomsPassed) + " rooms");
}

} // namespace Korvane
