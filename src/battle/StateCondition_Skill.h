// An enemy skill: it curses the board, buffs the enemy or blinds the board when it launches; a
// BlockAbsorb skill absorbs matched blocks while it is telegraphed.
#pragma once
#include "battle/StateCondition.h"
#include "data/SkillType.h"

namespace Korvane {

class StateCondition_Skill : public StateCondition {
public:
    SkillType skillType = SkillType::DamageUP;
    float skillValue = 0.0f;
    int count = 0;
    float skillDuration = 1.0f;

    EnemyStateInfo GetStateInfo() const override;
    void During() override;
    void Launch() override;
    int SkillKind() const override { return static_cast<int>(skillType); }
    bool IsAbsorb() const override { return skillType == SkillType::BlockAbsorb; }
};

} // namespace Korvane
