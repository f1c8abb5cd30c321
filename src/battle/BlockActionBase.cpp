/*
 * Holds what the block actions share: stats copied from the expedition at Init, a two-way link to
 * a party member, and lookups of the current enemy and board, which may be null. The group
 * overload of DoAction unpacks kind and power and calls the virtual one, so subclasses override a
 * single entry. That one reports the power to the enemy, then starts the member's action.
 */
#include "battle/BlockActionBase.h"

#include "battle/BattleController.h"
#include "battle/BattleExpeditionInfo.h"
#include "battle/EnemyBase.h"
#include "battle/FriendAvatar.h"
#include "engine/Random.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzleMatchGroup.h"

namespace Korvane {

void BlockActionBase::Init(PuzzleBlockType blockType, BattleExpeditionInfo* expeditionInfo) {
    _blockType = blockType;
    _expeditionInfo = expeditionInfo;
    const BlockLevel& level = expeditionInfo->stats.Level(blockType);
    damage = level.damage;
    criticalRatio = level.criticalChance;
    criticalDamageRatio = level.criticalDamage;
}

void BlockActionBase::LinkFriend(FriendAvatar* avatar) {
    _linkedFriend = avatar;
    if (avatar) avatar->linkedBlockAction = this;
}

void BlockActionBase::Clear() {
    // Both ends of the link are cut, or the member would keep pointing at an action no longer in
    // use.
    if (_linkedFriend) _linkedFriend->linkedBlockAction = nullptr;
    _linkedFriend = nullptr;
    _expeditionInfo = nullptr;
}

bool BlockActionBase::Roll(float chancePercent, Engine::Random& random) {
    // A fractional chance rounds up in effect: 12.5 hits on draws 0..12, 13 in 100.
    return static_cast<float>(random.Range(0, 100)) < chancePercent;
}

EnemyBase* BlockActionBase::Enemy() {
    BattleController* battle = BattleController::Instance;
    return battle ? battle->enemyInfo.EnemyAvatar : nullptr;
}

PuzzleBoard* BlockActionBase::Board() {
    BattleController* battle = BattleController::Instance;
    return battle ? battle->board : nullptr;
}

bool BlockActionBase::IsHacked() const {
    const PuzzleBoard* board = Board();
    return board && board->IsHackedBlock(_blockType);
}

void BlockActionBase::DoAction(PuzzleMatchGroup& matchGroup, RoomType roomType) {
    DoAction(matchGroup.BlockType(), matchGroup.TotalPower(), roomType);
}

void BlockActionBase::CommonAction(int totalPower) {
    if (EnemyBase* enemy = Enemy()) enemy->TakeBlockRemove(_blockType, totalPower);
}

void BlockActionBase::DoAction(PuzzleBlockType, int totalPower, RoomType) {
    CommonAction(totalPower);
    if (_linkedFriend) _linkedFriend->PlayAction();
}

} // namespace Korvane
