/*
 * Runs the base action, turns the group's power into a whole amount of resource, and hands that
 * amount to the running battle under _blockType. Without a battle the amount is computed but goes
 * nowhere; without expedition info it is 0.
 */
#include "battle/BlockAction_ResourceCollection.h"

#include "battle/BattleController.h"
#include "battle/BattleExpeditionInfo.h"
#include "engine/Random.h"

namespace Korvane {

void BlockAction_ResourceCollection::DoAction(PuzzleBlockType blockType, int totalPower, RoomType roomType) {
    BlockActionBase::DoAction(blockType, totalPower, roomType);
    const int amount = _EarnResource(totalPower, roomType);
    if (BattleController* battle = BattleController::Instance) battle->EarnedBlock(_blockType, amount);
}

int BlockAction_ResourceCollection::_EarnResource(int totalPower, RoomType roomType) {
    if (!_expeditionInfo) return 0;
    const float ratio = _expeditionInfo->MatchingRatio ? _expeditionInfo->MatchingRatio->GetRatio(roomType, _blockType) : 0.0f;
    // Every "integer part" here is that of the whole product, toward zero.
    const int base = static_cast<int>(damage * static_cast<float>(totalPower) * ratio);
    // Each stage truncates before the next. Base 15 with a critical ratio of 2 gives 30; an
    // increase of 0.25 adds 7, not 7.5, giving 37; hacked at 0.5, it ends as -18.
    int amount = Roll(criticalRatio, Engine::Random::Rules()) ? static_cast<int>(criticalDamageRatio * static_cast<float>(base)) : base;
    const float increase = _blockType == PuzzleBlockType::Grape ? _expeditionInfo->stats.increaseFood
                                                                : _expeditionInfo->stats.increaseOre;
    amount += static_cast<int>(increase * static_cast<float>(amount));
    if (IsHacked()) amount = static_cast<int>(_expeditionInfo->hackingRatio * static_cast<float>(-amount));
    return amount;
}

} // namespace Korvane
