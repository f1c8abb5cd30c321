/*
 * Runs a room's opponent as a cycle steered by its animation graph. Step advances the graph, whose
 * state callbacks reach SetState and OnStateExit, and then decides whether to start an attack or
 * end its telegraph. _lastSelectedAttackState is the attack in progress and links these steps: it
 * is set at the start, launched on entering the end phase and cleared on completion. Hits come in
 * through TakeDamage, which may lead to death and so to the ClearRoom battle state. Pauses stop
 * the graph and move the clocks, so paused time does not count.
 */
#include "battle/EnemyBase.h"

#include <algorithm>

#include "battle/AttackInfo.h"
#include "battle/BattleController.h"
#include "battle/BattleExpeditionInfo.h"
#include "battle/BattleRecorder.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

namespace {
constexpr float ElectricShockRatio = 1.5f;
constexpr float DescTime = 2.0f;
} // namespace

EnemyBase::EnemyBase() {
    _animator.SetController(Engine::AnimatorController::Load(GraphPath));
    // The graph owns the phases: CurrentState follows the name of the state entered, so game logic
    // asks for a change by setting triggers, not by calling SetState.
    _animator.onStateEnter = [this](int state) {
        SetState(EnemyStateOfAnimation(_animator.Controller()->states[state].name));
    };
    _animator.onStateExit = [this](int state) {
        OnStateExit(EnemyStateOfAnimation(_animator.Controller()->states[state].name));
    };
    _animator.onEvent = [this](std::string_view event) { OnAnimationEvent(event); };
}

EnemyBase::~EnemyBase() {
    // The shield callback captures this, so it is dropped before the members go away.
    _shieldSubscription = {};
    _statusEffectHolder.RemoveStatusEffectAll();
}

double EnemyBase::Now() { return Engine::Time::time; }

bool EnemyBase::InPlayRoom() {
    const BattleController* battle = BattleController::Instance;
    return battle && battle->CurBattleState == BattleState::PlayRoom;
}

void EnemyBase::Init(int id, const NpcData* row, const Balance* balance, EnemyPattern pattern, BattleExpeditionInfo* party) {
    _statusEffectHolder.SetTarget(this);
    npcId = id;
    attackStates = std::move(pattern.attackStates);
    comboStates = std::move(pattern.comboStates);
    deathState = std::move(pattern.deathState);
    idleWaitTime = pattern.idleWaitTime;
    figure = pattern.figure;
    kind = pattern.kind;
    curShield = 0.0f;
    if (row) {
        const Balance none{0, 0, 1, 1, 1, 0, 0};
        const Balance& b = balance ? *balance : none;
        // HP, shield and attack are scaled by the balance, while defence is added to: 100 HP at
        // npcHp 1.5 gives 150, but defence 5 with npcDefence 2 gives 7.
        curHP = maxHP = row->hp * b.npcHp;
        maxShield = row->shield * b.npcShield;
        attackDamage = attackDamageOrigin = row->attack * b.npcAttack;
        defence = row->defence + b.npcDefence;
        Size = Engine::Random::Rules().Range(row->sizeMin, row->sizeMax);
    }
    const double now = Now();
    for (size_t i = 0; i < attackStates.size(); ++i) {
        attackStates[i]->Init(this, now);
        const StateCondition& state = *attackStates[i];
        // A bad index is only logged and setup goes on; ReserveNextCombo checks the range again
        // before using it.
        if (state.hasComboState && (state.comboIndex < 0 || state.comboIndex >= static_cast<int>(comboStates.size())))
            Engine::Log::Error(Engine::TextFormat::Of("Enemy {0}의 {1}번째 AttackState에 콤보 Index{2}가 잘못되었습니다.",
                                                      npcId, i + 1, state.comboIndex));
    }
    for (auto& state : comboStates) state->Init(this, now);
    if (deathState) deathState->Init(this, now);
    _party = party;
    if (party) {
        _shieldSubscription = party->OnShieldChanged.SubscribeScoped([this] { OnShieldChanged(); });
        party->OnNewEnemySpawned();
    }
    _stateStartTime = now;
}

void EnemyBase::OnBattleStart() {
    // The cycle's clocks count from the moment play begins, not from spawning behind the ready overlay.
    if (_started) return;
    // Guards against a second call, which would restart the clocks in the middle of a cycle.
    _started = true;
    const double now = Now();
    for (auto& state : attackStates) state->Init(this, now);
    for (auto& state : comboStates) state->Init(this, now);
    if (deathState) deathState->Init(this, now);
    _stateStartTime = now;
}

void EnemyBase::Despawn() {
    _shieldSubscription = {};
    _lastSelectedAttackState = nullptr;
    _isDead = false;
}

void EnemyBase::SetState(EnemyState state) {
    // Entering the same state again must not restart the phase clock or launch the attack twice.
    if (state == CurrentState) return;
    _stateStartTime = Now();
    CurrentState = state;
    switch (state) {
    case EnemyState::ATTACK_DURING:
    case EnemyState::DEATH_ATTACK_DURING:
        if (StateCondition* attack = _lastSelectedAttackState) {
            attack->During();
            if (attack->isCancelable) attack->StartCancelModule([this] { OnAttackCancel(); });
            ShowDesc(attack->GetStateName());
        }
        break;
    case EnemyState::ATTACK_END:
    case EnemyState::DEATH_ATTACK_END: DoAttack(); break;
    case EnemyState::DEATH_ATTACK_START:
        // Dying can interrupt a normal attack. It is completed first, because the next line
        // replaces the only pointer to the attack in progress.
        if (_lastSelectedAttackState != deathState.get()) CompleteAttackInProgress();
        _lastSelectedAttackState = deathState.get();
        break;
    case EnemyState::DEATH: CompleteAttackInProgress(); break;
    default: break;
    }
}

void EnemyBase::OnStateExit(EnemyState state) {
    switch (state) {
    case EnemyState::ATTACK_END:
    case EnemyState::DEATH_ATTACK_END:
        // The combo has to be reserved first: it is read from _lastSelectedAttackState, which
        // AttackComplete clears.
        ReserveNextCombo();
        AttackComplete();
        break;
    case EnemyState::ATTACK_CANCEL:
    case EnemyState::DEATH_ATTACK_CANCEL: AttackComplete(); break;
    default: break;
    }
}

void EnemyBase::OnAnimationEvent(std::string_view event) {
    if (event == "OnDeathEnd") OnDeathEnd();
}

void EnemyBase::CompleteAttackInProgress() {
    StateCondition* attack = _lastSelectedAttackState;
    // The death attack is left alone here; it has to stay selected so that AttackComplete can
    // recognise it and clear the room.
    if (!attack || attack == deathState.get()) return;
    attack->Complete(Now());
    _lastSelectedAttackState = nullptr;
}

bool EnemyBase::CanAttack() const {
    if (_pauseCount > 0 || _isDead) return false; // a paused enemy picks nothing
    // A reserved combo follows at once, skipping both the idle wait and the search for a usable
    // state.
    if (_nextComboAttackState) return true;
    if (Now() - _stateStartTime <= static_cast<double>(idleWaitTime)) return false;
    return !_lastSelectedAttackState && StateCondition::HasUsableState(attackStates, Now());
}

void EnemyBase::AttackStart() {
    StateCondition* attack = _nextComboAttackState;
    // Taken once, so the same combo does not repeat unless an attack reserves it again.
    _nextComboAttackState = nullptr;
    if (!attack) attack = StateCondition::Select(attackStates, Now());
    if (!attack) return;
    _lastSelectedAttackState = attack;
    attack->Start(_animator);
    // A trigger left over from an earlier attack would otherwise end the new telegraph early.
    _animator.ResetTrigger("Trigger_AttackEnd");
}

bool EnemyBase::CanAttackDuringEnd() const {
    const StateCondition* attack = _lastSelectedAttackState;
    return _pauseCount <= 0 && attack && attack->Step == AttackStep::During &&
           Now() - _stateStartTime > static_cast<double>(attack->attackDuringTime);
}

void EnemyBase::AttackDuringEnd() {
    // Call only after CanAttackDuringEnd returned true, as the pointer is not checked here. End()
    // comes before the trigger because DoAttack, run when the graph enters the end phase, launches
    // nothing unless Step is End.
    _lastSelectedAttackState->End();
    _animator.SetTrigger("Trigger_AttackEnd");
}

void EnemyBase::DoAttack() {
    StateCondition* attack = _lastSelectedAttackState;
    if (!attack || attack->Step != AttackStep::End) return;
    ++attacksLaunched;
    attack->Launch();
    statusText.clear();
}

void EnemyBase::ReserveNextCombo() {
    const StateCondition* attack = _lastSelectedAttackState;
    _nextComboAttackState = nullptr;
    if (!attack || !attack->hasComboState) return;
    // An index outside the combo list reserves nothing (it was logged when the enemy was set up).
    if (attack->comboIndex >= 0 && attack->comboIndex < static_cast<int>(comboStates.size()))
        _nextComboAttackState = comboStates[static_cast<size_t>(attack->comboIndex)].get();
}

void EnemyBase::AttackComplete() {
    StateCondition* attack = _lastSelectedAttackState;
    if (!attack) return;
    attack->Complete(Now());
    _lastSelectedAttackState = nullptr;
    // A finished death attack clears the room from here, without waiting for the OnDeathEnd event.
    if (_isDead && attack == deathState.get()) {
        if (BattleController* battle = BattleController::Instance) battle->SetGameState(BattleState::ClearRoom);
    }
}

void EnemyBase::OnAttackCancel() {
    StateCondition* attack = _lastSelectedAttackState;
    // Only a telegraph still running can be cancelled; one already ended goes off.
    if (!attack || attack->Step != AttackStep::During) return;
    if (attack->IsCancelDone()) {
        _animator.SetTrigger("Trigger_AttackCancel");
        attack->OnCancel();
        ++attacksCancelled;
        statusText.clear();
    } else {
        // More objectives remain, so the telegraph goes on and this method is called again when
        // the next one is met.
        attack->StartNextCombo([this] { OnAttackCancel(); });
    }
    // Reached from both branches: an attack with three objectives records three skill cancels but
    // raises attacksCancelled once.
    if (BattleRecorder* recorder = BattleRecorder::Instance) recorder->AddSkillCancel();
}

void EnemyBase::TakeDamage(AttackInfo* attackInfo) {
    if (!attackInfo) return;
    OnDamagePrev();
    // Both parts land before OnDamagePost looks at HP, so death is handled once for the pair. The
    // info goes back through Return() and must not be used by the caller afterwards.
    if (attackInfo->baseDamage) OnDamage(*attackInfo->baseDamage);
    if (attackInfo->secondDamage) OnDamage(*attackInfo->secondDamage);
    attackInfo->Return();
    OnDamagePost();
}

float EnemyBase::GetLastDamageRatio() const {
    return HasBuff(StatusEffectType::ElectricShock) ? ElectricShockRatio : 1.0f;
}

void EnemyBase::OnDamage(DamageInfo& damageInfo) {
    // A hit below the defence takes nothing; it never feeds the shield or HP.
    const float amount = std::max(0.0f, damageInfo.damage - defence) * GetLastDamageRatio();
    damageInfo.hitValue = amount;
    damageTaken += amount;
    // Shield absorbs first and HP takes the rest. Damage 30 against defence 5 under ElectricShock
    // is 25 * 1.5 = 37.5; a shield of 50 drops to 12.5, while a shield of 20 breaks and HP loses
    // 17.5.
    if (amount < curShield) {
        curShield -= amount;
    } else {
        curHP -= amount - curShield;
        curShield = 0.0f;
    }
    // Effects are added after the amount is settled, so a thunder hit does not boost itself, only
    // hits that follow.
    switch (damageInfo.damageType) {
    case DamageType::Item_Thunder:
        _statusEffectHolder.AddStatusEffect(StatusEffectType::ElectricShock, damageInfo.statusEffectDuration,
                                            damageInfo.statusEffectValue);
        break;
    case DamageType::Item_Frozen:
    case DamageType::Item_FrozenGreate:
        _statusEffectHolder.AddStatusEffect(StatusEffectType::Frozen, damageInfo.statusEffectDuration,
                                            damageInfo.statusEffectValue);
        break;
    default: break;
    }
    // A free slot for the damage number, or the oldest one shown.
    Hit* slot = &recentHits[0];
    for (Hit& hit : recentHits) {
        if (hit.age < 0.0f) {
            slot = &hit;
            break;
        }
        if (hit.age > slot->age) slot = &hit;
    }
    *slot = Hit{amount, damageInfo.isCritical, damageInfo.damageType, 0.0f};
    // Slot 3 sets bit value 8. The mask has eight bits for the eight slots, so enlarging
    // recentHits needs a wider type.
    _shownHits |= static_cast<std::uint8_t>(1u << (slot - recentHits.data()));
    hitFlash = HitFlashTime;
}

void EnemyBase::OnDamagePost() {
    // Hits can still arrive while the enemy is dying; the flag keeps them from starting the death
    // again.
    if (curHP <= 0.0f && !_isDead) OnDead();
}

void EnemyBase::OnDead() {
    _isDead = true;
    if (deathState) {
        // With a death state the enemy gets a last attack; otherwise the graph goes directly to
        // its death.
        deathState->SetDeathState();
        deathState->Start(_animator);
    } else {
        _animator.SetTrigger("Trigger_Death");
    }
}

void EnemyBase::OnDeathEnd() {
    _deathFinished = true;
    BattleController* battle = BattleController::Instance;
    // The room may already be cleared by the death attack, in which case the effect and the second
    // state change are skipped.
    if (battle && battle->CurBattleState == BattleState::ClearRoom) return;
    _statusEffectHolder.RemoveStatusEffectAll();
    deathEffect = true;
    if (battle) battle->SetGameState(BattleState::ClearRoom);
}

void EnemyBase::AddShield(float value) {
    const float before = curShield;
    curShield = std::min(curShield + value, maxShield);
    // Records what was really gained after the cap: 90 plus 20 with a maximum of 100 shows 10.
    lastShieldGain = curShield - before;
    lastShieldGainAge = 0.0f;
}

// Speed is worked out from both causes each time, so the end of one cannot restart an enemy still
// held by the other.
void EnemyBase::ApplySpeed() { _animator.speed = (_pauseCount > 0 || _frozen) ? 0.0f : 1.0f; }

void EnemyBase::Pause(bool pause, bool force) {
    const double now = Now();
    if (pause) {
        // Pauses nest, and only the first one records the start time. Each needs its own resume,
        // unless force drops them all.
        if (++_pauseCount == 1) _pauseStartTime = now;
        _statusEffectHolder.Hold(true);
        ApplySpeed();
        return;
    }
    // A resume without a pause before it changes nothing.
    if (_pauseCount <= 0 || _pauseStartTime < 0.0) {
        _pauseCount = 0;
        return;
    }
    _pauseCount = force ? 0 : _pauseCount - 1;
    if (_pauseCount > 0) return;
    const double p = now - _pauseStartTime;
    // A pause that began in the same moment as the phase shifts it too.
    if (_pauseStartTime >= _stateStartTime) _stateStartTime += p;
    auto shift = [this, p](StateCondition* state) {
        // The attack in progress is left out; it is handed the current time through Complete when
        // it finishes.
        if (state && state != _lastSelectedAttackState) state->LastTime += p;
    };
    for (auto& state : attackStates) shift(state.get());
    for (auto& state : comboStates) shift(state.get());
    shift(deathState.get());
    _pauseStartTime = -1.0;
    _statusEffectHolder.Hold(false);
    ApplySpeed();
}

void EnemyBase::OnShieldChanged() {
    StateCondition* attack = _lastSelectedAttackState;
    // Once the party's shield is enough that the attack can no longer wound, the warning flag and
    // its looping sound end.
    if (attack && attack->IsNotEnoughShield && !attack->IsWoundable()) {
        attack->IsNotEnoughShield = false;
        attack->loopingSound.clear();
    }
}

void EnemyBase::ShowDesc(const std::string& text) {
    if (text.empty()) return;
    statusText = text;
    statusTextLeft = DescTime;
}

void EnemyBase::OnBuffInit() { buffBar.fill(0); }

void EnemyBase::OnBuffBegin(StatusEffectType buffType, float duration, float value) {
    buffBar[static_cast<size_t>(buffType)] += 1;
    switch (buffType) {
    case StatusEffectType::Frozen:
        _frozen = true;
        ApplySpeed();
        break;
    // Stacks add up from the original value: 10 with 0.5 twice becomes 20, not 22.5. OnBuffEnd
    // then drops every stack at once, back to 10.
    case StatusEffectType::DamageUP: attackDamage += attackDamageOrigin * value; break;
    case StatusEffectType::흑화:
        if (BattleController* battle = BattleController::Instance)
            if (battle->board) battle->board->CurseBlackening(static_cast<int>(duration));
        break;
    default: break;
    }
}

void EnemyBase::OnBuffEnd(StatusEffectType buffType) {
    // The kind's whole count is cleared, however many times it began.
    buffBar[static_cast<size_t>(buffType)] = 0;
    switch (buffType) {
    case StatusEffectType::Frozen:
        _frozen = false;
        ApplySpeed(); // a pause still running keeps it stopped
        break;
    case StatusEffectType::DamageUP: attackDamage = attackDamageOrigin; break;
    default: break;
    }
}

void EnemyBase::Step(float dt) {
    // The graph goes first, so the checks below see the state its callbacks have just set.
    _animator.Update(dt);
    // Shifts through the mask and stops once no shown slot is left.
    for (unsigned shown = _shownHits, i = 0; shown != 0; shown >>= 1, ++i) {
        if (!(shown & 1u)) continue;
        Hit& hit = recentHits[i];
        if ((hit.age += dt) > DamageNumberTime) {
            hit.age = -1.0f;
            _shownHits &= static_cast<std::uint8_t>(~(1u << i));
        }
    }
    if (hitFlash > 0.0f) hitFlash -= dt;
    if (lastShieldGainAge >= 0.0f && (lastShieldGainAge += dt) > DamageNumberTime) lastShieldGainAge = -1.0f;
    // If the time runs out during an attack the text stays; DoAttack or a finished cancel clears
    // it.
    if (statusTextLeft > 0.0f && (statusTextLeft -= dt) <= 0.0f && !_lastSelectedAttackState) statusText.clear();
    if (!InPlayRoom() || _isDead) {
        // A dead enemy starts nothing new, but the telegraph of its last attack still has to be
        // brought to its end.
        if (InPlayRoom() && CurrentState == EnemyState::DEATH_ATTACK_DURING && CanAttackDuringEnd()) AttackDuringEnd();
        return;
    }
    if (CurrentState == EnemyState::IDLE && CanAttack()) AttackStart();
    if (CurrentState == EnemyState::ATTACK_DURING && CanAttackDuringEnd()) AttackDuringEnd();
}

} // namespace Korvane
