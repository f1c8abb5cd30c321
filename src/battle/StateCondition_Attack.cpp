/*
 * Works out a plain attack as the owner's attackDamage times damageRatio. That product is written
 * out separately for the telegraph's number, the shield check and the hit itself, so a change to
 * the formula has to be made in all three or the display will disagree with the damage.
 */
#include "battle/StateCondition_Attack.h"

#include "battle/BattleController.h"
#include "battle/EnemyBase.h"
#include "battle/GuanacoSystem.h"
#include "data/DataManager.h"

namespace Korvane {

EnemyStateInfo StateCondition_Attack::GetStateInfo() const {
    const EnemyStateInfo* info = DataManager::Instance ? DataManager::Instance->GetEnemyAttackState(attackType) : nullptr;
    return info ? *info : EnemyStateInfo{};
}

float StateCondition_Attack::ShownDamage() const { return _owner ? _owner->attackDamage * damageRatio : 0.0f; }

bool StateCondition_Attack::IsWoundable() const {
    const BattleController* battle = BattleController::Instance;
    if (!battle || !battle->expeditionInfo || !_owner) return false;
    // The comparison is strict: attackDamage 20 at ratio 1.5 gives 30, so a shield of 30 answers
    // false and 29 answers true.
    return battle->expeditionInfo->CurShield < _owner->attackDamage * damageRatio;
}

void StateCondition_Attack::Launch() {
    StateCondition::Launch();
    BattleController* battle = BattleController::Instance;
    if (!battle || !battle->expeditionInfo || !_owner) return;
    const bool reachedHp = battle->expeditionInfo->OnTakeDamage(damageRatio * _owner->attackDamage, true, false);
    if (isAbsobable && !reachedHp && !useFever)
        if (GuanacoSystem* guanaco = GuanacoSystem::Instance) guanaco->StartAttackBlockEnhance();
}

} // namespace Korvane
