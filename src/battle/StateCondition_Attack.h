// A plain enemy attack: it hits the party's shield and HP for damageRatio x the enemy's attack.
// One the shield absorbs whole may start an attack-block enhancement.
#pragma once
#include "battle/StateCondition.h"
#include "data/AttackType.h"

namespace Korvane {

class StateCondition_Attack : public StateCondition {
public:
    AttackType attackType = AttackType::NormalAttack;
    bool isAbsobable = false;
    float damageRatio = 1.0f;
    bool useFever = false; // the shared constant: with fever on, absorbing starts no enhancement

    EnemyStateInfo GetStateInfo() const override;
    void Launch() override;
    bool IsWoundable() const override;
    float ShownDamage() const override;
};

} // namespace Korvane
