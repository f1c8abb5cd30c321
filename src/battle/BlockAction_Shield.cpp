/*
 * Turns a group's power into shield, rolls once for a critical, then sends the result to the party
 * or, while hacked, a share of it to the enemy.
 */
#include "battle/BlockAction_Shield.h"

#include "battle/BattleExpeditionInfo.h"
#include "battle/EnemyBase.h"
#include "battle/FriendAvatar.h"
#include "engine/Random.h"

namespace Korvane {

void BlockAction_Shield::DoAction(PuzzleBlockType blockType, int totalPower, RoomType roomType) {
    BlockActionBase::DoAction(blockType, totalPower, roomType);
    AddShield(damage * static_cast<float>(totalPower));
}

void BlockAction_Shield::AddShield(float shield) {
    if (Roll(criticalRatio, Engine::Random::Rules())) shield *= criticalDamageRatio;
    if (IsHacked()) {
        // lastGain is the amount offered; EnemyBase::AddShield may keep less of it, because it
        // stops at maxShield.
        lastGainToEnemy = true;
        lastGain = shield * (_expeditionInfo ? _expeditionInfo->hackingRatio : 0.0f);
        if (EnemyBase* enemy = Enemy()) enemy->AddShield(lastGain);
        return;
    }
    lastGainToEnemy = false;
    lastGain = shield;
    if (_expeditionInfo) _expeditionInfo->AddShield(shield);
}

} // namespace Korvane
