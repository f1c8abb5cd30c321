/*
 * Gathers what a finished room pays, then hands it over once. Build resets the object, draws and
 * sorts the rewards, turns the gathering tally into items and decides whether a block pick comes
 * first. Without a pick it calls PlayReward itself; otherwise the payout waits until PickBlock
 * accepts a block. Build must run before PickBlock, which relies on the battle pointer stored
 * there.
 */
#include "battle/RoomClearRewards.h"

#include "battle/BattleController.h"
#include "battle/BattleInventory.h"
#include "battle/EnemyBase.h"
#include "battle/RewardDraw.h"
#include "data/DataManager.h"
#include "data/ItemTableData.h"
#include "data/RoomTypeUtil.h"
#include "engine/TextFormat.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

void RoomClearRewards::Build(BattleController& battle, RoomType roomType, bool hasNext) {
    _battle = &battle;
    *this = RoomClearRewards{};
    // The reset above clears every field, this pointer included, so it is set after it.
    _battle = &battle;
    isLastRoom = !hasNext;
    if (const EnemyBase* enemy = battle.enemyInfo.EnemyAvatar) {
        enemyNpcId = enemy->npcId;
        enemyArt = enemy->IsCombatEnemy() ? Engine::TextFormat::Of("Art/Enemies/Npc_{0}", enemy->npcId) : enemy->figure;
    }
    BattleInventory* loot = battle.items.Inventory();
    if (battle.CurBattleState == BattleState::ClearRoom && battle.battleInfo) {
        const int rewardID = battle.battleInfo->spotRewardData.GetRewardID(roomType);
        // An id of 0 or below means this kind of room has no reward.
        if (rewardID > 0) {
            RewardDraw draw;
            draw.slots = &battle.items.itemSlot;
            draw.balance = loot;
            draw.increaseCoin = battle.partyStats.increaseCoin;
            const ItemTableData* table = DataManager::Instance ? DataManager::Instance->ItemTable() : nullptr;
            for (const BaseItem& item : draw.DropRewards(rewardID)) {
                const ItemInfo* info = table ? table->GetItemInfo(item.itemID) : nullptr;
                // A slot item is noted twice: its block type here for the payout, and the item
                // itself in a list below for display.
                if (info && info->itemType == ItemType::ItemSlotItem) itemSlotRewards.push_back(info->blockItemType);
                // Without an inventory there is no rarity to ask for, so the item counts as
                // common.
                const bool rare = loot && loot->GetRewardBalanceType(item.itemID) == RewardBalanceType::Rare;
                (rare ? rareRewards : commonRewards).push_back(item);
            }
        }
    }
    // The conditional yields a temporary SpotData, which this reference keeps alive until Build
    // returns.
    const SpotData& spot = battle.battleInfo ? battle.battleInfo->spotData : SpotData{};
    const auto& tally = battle.GetEarnedBlock();
    if (auto it = tally.find(PuzzleBlockType::Pickax); it != tally.end() && it->second > 0)
        collectedResources.push_back({spot.ore_common, it->second});
    if (auto it = tally.find(PuzzleBlockType::Grape); it != tally.end() && it->second > 0)
        collectedResources.push_back({spot.food_common, it->second});
    // Cleared only after both counts are read, because tally refers to the battle's own data.
    battle.ClearEarnedBlock();
    const bool skipPick = RoomTypeUtil::IsResourceCollectRoom(roomType) || isLastRoom || !HasPickableBlock(battle.board);
    blockPick = !skipPick;
    // Last, because the payout reads the lists filled above.
    if (skipPick) PlayReward(battle);
}

bool RoomClearRewards::CanPick(const PuzzleBlock* block) {
    return block && IsBaseBlockType(block->BlockType) && !block->IsMaxPower() && !block->IsBusy();
}

bool RoomClearRewards::HasPickableBlock(const PuzzleBoard* board) {
    if (!board) return false;
    for (const PuzzleBlock* block : board->Grid())
        if (CanPick(block)) return true;
    return false;
}

bool RoomClearRewards::PickBlock(PuzzleBlock* block) {
    if (!blockPick || !CanPick(block) || !_battle) return false;
    // The new power is read back from the block afterwards, so the panel shows what the block
    // really holds.
    block->SetPower(block->Power + 1, true);
    enhancedPower = block->Power;
    enhancedType = block->BlockType;
    // Closing the pick before paying makes a second tap fail the check above.
    blockPick = false;
    PlayReward(*_battle);
    return true;
}

void RoomClearRewards::PlayReward(BattleController& battle) {
    // Build and PickBlock both lead here; the flag keeps the loot from being added twice.
    if (played) return;
    played = true;
    if (BattleInventory* loot = battle.items.Inventory())
        for (const auto* list : {&collectedResources, &commonRewards, &rareRewards})
            for (const BaseItem& item : *list)
                if (!RewardDraw::IsSlotItem(item.itemID) && item.itemCount > 0) loot->AddItem(item, false);
    for (ItemBlockType type : itemSlotRewards) battle.items.itemSlot.AddItem(type);
}

} // namespace Korvane
