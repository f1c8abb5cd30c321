/*
 * Runs one attack of an enemy, from being chosen to its end. Select picks among the attacks whose
 * cooldown and health condition allow it, weighted by ratio. Start, During and End move the step
 * along, with During setting the warning sound and gauge that StopTelegraph clears. A cancelable
 * attack also has a block objective in GuanacoSystem, which Launch, Complete and OnCancel close.
 */
#include "battle/StateCondition.h"

#include "battle/BattleController.h"
#include "battle/EnemyBase.h"
#include "battle/GuanacoSystem.h"
#include "engine/Animator.h"
#include "engine/Random.h"
#include "framework/Util.h"

namespace Korvane {

void StateCondition::Init(EnemyBase* owner, double now) {
    _owner = owner;
    // Backdates the last use so the first wait is prevCooltime: with a cooltime of 10 and a
    // prevCooltime of 4, LastTime is now - 6 and the attack is usable at now + 4.
    LastTime = now - static_cast<double>(cooltime - prevCooltime);
    _stateInfo = GetStateInfo();
    Step = AttackStep::Start;
    _cancelComboCount = 0;
}

bool StateCondition::IsUsable(double now) const {
    if (static_cast<double>(cooltime) > now - LastTime) return false;
    if (!useHpRatio || !_owner) return true;
    // A maximum of 0 gives a ratio of 0 instead of a division by zero.
    const float hpRatio = _owner->maxHP > 0.0f ? _owner->curHP / _owner->maxHP : 0.0f;
    return Nuvio::Util::CheckEqulity(hpRatioInequality, hpRatio, hpRatioValue);
}

// Both passes apply the same test with the same time, so the sum matches the entries walked. With
// ratios 1 and 3, a draw of 2.5 falls to 1.5, then -1.5, and picks the second.
StateCondition* StateCondition::Select(const std::vector<std::unique_ptr<StateCondition>>& states, double now) {
    float sum = 0.0f;
    StateCondition* last = nullptr;
    for (const auto& state : states)
        if (state->ratio > 0.0f && state->IsUsable(now)) {
            sum += state->ratio;
            last = state.get();
        }
    if (sum <= 0.0f) return nullptr;
    float r = Engine::Random::Rules().Range(0.0f, sum);
    for (const auto& state : states) {
        if (state->ratio <= 0.0f || !state->IsUsable(now)) continue;
        r -= state->ratio;
        if (r <= 0.0f) return state.get();
    }
    return last; // rounding left a sliver: the last usable entry, never an unusable one
}

// Uses the same test as Select, so callers can ask without spending a random draw.
bool StateCondition::HasUsableState(const std::vector<std::unique_ptr<StateCondition>>& states, double now) {
    for (const auto& state : states)
        if (state->ratio > 0.0f && state->IsUsable(now)) return true;
    return false;
}

// The caller's onClear is handed to the one objective that cancelType selects; without a
// GuanacoSystem nothing starts.
void StateCondition::StartObjective(std::function<void()> onClear) {
    GuanacoSystem* guanaco = GuanacoSystem::Instance;
    if (!guanaco) return;
    const auto slot = TargetBlockModuleType::AttackCancel;
    switch (cancelType) {
    case CancelType::Random: guanaco->StartRandomBlock(slot, cancelBlockKinds, cancelBlockCount, std::move(onClear)); break;
    case CancelType::Specific: guanaco->StartSpecificBlock(slot, cancelSpecificBlocks, std::move(onClear)); break;
    case CancelType::Anything: guanaco->StartAnythingBlock(slot, cancelBlockCount, std::move(onClear)); break;
    }
}

// The first objective sets the combo count to 1; StartNextCombo raises it for each further one.
void StateCondition::StartCancelModule(std::function<void()> onClear) {
    _cancelComboCount = 1;
    StartObjective(std::move(onClear));
}

void StateCondition::StartNextCombo(std::function<void()> onClear) {
    _cancelComboCount += 1;
    StartObjective(std::move(onClear));
}

void StateCondition::EndCancelModule() {
    if (GuanacoSystem* guanaco = GuanacoSystem::Instance) guanaco->EndModule(TargetBlockModuleType::AttackCancel);
}

// A death state plays its own trigger in place of the configured one.
void StateCondition::Start(Engine::Animator& animator) {
    animator.SetTrigger(_isDeathState ? "Trigger_DeathAttack" : trigger);
    Step = AttackStep::Start;
    IsNotEnoughShield = false;
}

void StateCondition::During() {
    Step = AttackStep::During;
    // Emptied first, so an attack with neither warning nor wound keeps no earlier sound.
    loopingSound.clear();
    // The warning takes precedence: with useWarning set, the shield shortage is not flagged even
    // if the attack can wound.
    if (useWarning) {
        loopingSound = IsAbsorb() ? "AbsorbWarning" : "Warning";
    } else if (IsWoundable()) {
        IsNotEnoughShield = true;
        loopingSound = "NotEnoughShield";
    }
    warningGauge = IsAbsorb() ? "Arbsorb" : (isCancelable ? "Cancelable" : "Normal");
}

void StateCondition::End() { Step = AttackStep::End; }

void StateCondition::StopTelegraph() {
    loopingSound.clear();
    warningGauge.clear();
    IsNotEnoughShield = false;
}

void StateCondition::Launch() {
    // Reaching the launch means the cancel objective was not met in time, so it is counted as a
    // failure and closed.
    if (isCancelable) {
        if (BattleController* battle = BattleController::Instance)
            if (battle->expeditionInfo) battle->expeditionInfo->AddEnemyStateCancelFailCount();
        EndCancelModule();
    }
    StopTelegraph();
}

void StateCondition::Complete(double now) {
    // The cooldown counts from completion, not from the start of the attack.
    LastTime = now;
    if (isCancelable) EndCancelModule();
    Step = AttackStep::End;
}

void StateCondition::OnCancel() {
    EndCancelModule();
    StopTelegraph();
    Step = AttackStep::End; // a cancelled attack can no longer reach its launch
}

std::string StateCondition::Print() const { return trigger + (isCancelable ? " (cancelable)" : ""); }

} // namespace Korvane
