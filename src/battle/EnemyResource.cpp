/*
 * Sets up an enemy that cannot be hurt: the HP bar is hidden after the base Init, and damage is
 * discarded.
 */
#include "battle/EnemyResource.h"

#include "battle/AttackInfo.h"

namespace Korvane {

void EnemyResource::Init(int id, const NpcData* row, const Balance* balance, EnemyPattern pattern,
                         BattleExpeditionInfo* party) {
    EnemyBase::Init(id, row, balance, std::move(pattern), party);
    hpBarVisible = false;
}

void EnemyResource::TakeDamage(AttackInfo* attackInfo) {
    // The attack info still has to be handed back.
    if (attackInfo) attackInfo->Return();
}

} // namespace Korvane
