/*
 * Carries out an enemy skill in two steps of the attack cycle. During acts only for BlockAbsorb,
 * which has to work while the telegraph is up; the other kinds take effect in Launch, either on
 * the owner's buffs and shield or on the board through EnemySkillBoard.
 */
#include "battle/StateCondition_Skill.h"

#include "battle/BattleController.h"
#include "battle/EnemyBase.h"
#include "battle/EnemySkillBoard.h"
#include "battle/GuanacoSystem.h"
#include "data/DataManager.h"

namespace Korvane {

EnemyStateInfo StateCondition_Skill::GetStateInfo() const {
    const EnemyStateInfo* info = DataManager::Instance ? DataManager::Instance->GetEnemySkillState(skillType) : nullptr;
    return info ? *info : EnemyStateInfo{};
}

void StateCondition_Skill::During() {
    StateCondition::During();
    if (skillType != SkillType::BlockAbsorb || !_owner) return;
    // The duration of -1 gives the effect no timer, so it lasts until it is removed, which Launch
    // does when the telegraph ends in a launch.
    _owner->BuffHolder().AddStatusEffect(StatusEffectType::BlockAbsorb, -1.0f, 0.0f);
    if (GuanacoSystem* guanaco = GuanacoSystem::Instance) guanaco->SetAbsorbMode(static_cast<int>(skillValue));
}

void StateCondition_Skill::Launch() {
    StateCondition::Launch();
    if (!_owner) return;
    BattleController* battle = BattleController::Instance;
    EnemySkillBoard board(battle ? battle->board : nullptr);
    // Which fields count depends on the kind: Shield with maxHP 200 and skillValue 0.25 adds 50,
    // for example. Where skillDuration is cast to int its fraction is dropped, so 2.9 acts as 2.
    switch (skillType) {
    case SkillType::DamageUP: _owner->BuffHolder().AddStatusEffect(StatusEffectType::DamageUP, -1.0f, skillValue); break;
    case SkillType::Curse_Stone: board.Stone(count); break;
    case SkillType::Curse_StoneBomb: board.StoneBomb(count, static_cast<int>(skillDuration)); break;
    case SkillType::ChangeBlock_Stone: board.ChangeToStone(count); break;
    case SkillType::ChangeBlock_Lock: board.ChangeToLock(count); break;
    case SkillType::ChangeBlock_Pollution: board.Pollution(count, static_cast<int>(skillDuration)); break;
    case SkillType::Shield: _owner->AddShield(_owner->maxHP * skillValue); break;
    case SkillType::Paralysis: board.Paralysis(static_cast<int>(skillDuration)); break;
    case SkillType::Paralysis_Infinite: board.ParalysisInfinite(); break;
    case SkillType::BlockAbsorb: _owner->BuffHolder().RemoveStatusEffect(StatusEffectType::BlockAbsorb); break;
    case SkillType::Hacking: board.Hacking(skillDuration); break;
    case SkillType::Blackening: _owner->BuffHolder().AddStatusEffect(StatusEffectType::흑화, skillDuration, 0.0f); break;
    case SkillType::빈대소환: board.Vindae(count); break;
    }
}

} // namespace Korvane
