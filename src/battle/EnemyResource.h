// The ore vein or food source of a gathering room: no HP bar, no damage, no attacks.
#pragma once
#include "battle/EnemyBase.h"

namespace Korvane {

class EnemyResource : public EnemyBase {
public:
    void Init(int id, const NpcData* row, const Balance* balance, EnemyPattern pattern, BattleExpeditionInfo* party) override;
    void TakeDamage(AttackInfo* attackInfo) override;
    bool CanAttack() const override { return false; }
    bool IsCombatEnemy() const override { return false; }
};

} // namespace Korvane
