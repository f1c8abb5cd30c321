/*
 * Ties the item slots and the item effects to the controller's battle states. A slot use arrives
 * through the useItem callback and a tapped item block through the board's event; both refresh the
 * effect's targets first and then apply the item. Entering the map from loading prepares the slots
 * and the board subscription, and Initialized drops that subscription again. Rewards are drawn
 * separately and split between the slots and the loot.
 */
#include "battle/BattleItems.h"

#include "battle/BattleController.h"
#include "battle/BattleInventory.h"
#include "battle/GuanacoSystem.h"
#include "battle/RewardDraw.h"
#include "data/DataManager.h"
#include "data/ItemBlockData.h"
#include "data/ItemTableData.h"
#include "data/LocalizedText.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

BattleItems::BattleItems(BattleController& controller) : _controller(controller) {
    // This callback and the slot callbacks below capture this, so the object has to stay at one
    // address while they are installed.
    _stateSubscription = controller.OnBattleStateChange.SubscribeScoped(
        [this](BattleState previous, BattleState next) { OnStateChange(previous, next); });
    itemSlot.canUse = [this] { return _controller.CurBattleState == BattleState::PlayRoom && !_controller.NowPause; };
    itemSlot.useItem = [this](ItemBlockType type, int index) { UseFromSlot(type, index); };
}

BattleInventory* BattleItems::Inventory() const {
    // Points into the controller's save record, so it is valid only as long as that record is and
    // should be fetched anew for each use.
    return _controller.battleSave ? &_controller.battleSave->battleInventory : nullptr;
}

void BattleItems::OnStateChange(BattleState previous, BattleState next) {
    // Map right after WaitLoad: the party's figures of this expedition are read by then.
    if (previous == BattleState::WaitLoad && next == BattleState::Map) SetUp();
    if (next == BattleState::Ready) {
        RefreshTargets();
        if (BattleInventory* loot = Inventory(); loot && _controller.currentRoomInfo)
            loot->SetRewardBalanceID(_controller.currentRoomInfo->rewardBalanceId);
    }
    if (next == BattleState::PlayRoom) RefreshTargets(); // the enemy of the room is spawned by now
    // The board's event and the enemy pointer are let go here, so a tapped block can no longer
    // reach this object between expeditions.
    if (next == BattleState::Initialized) {
        _boardSubscription = {};
        itemUse.enemy = nullptr;
    }
}

void BattleItems::SetUp() {
    if (!ItemBlockData::LoadedData) ItemBlockData::Load(false);
    // Init comes first with the party's slots, and a resumed record is then laid over them; the
    // other way round Init would come after the restored state.
    itemSlot.Init(_controller.partyStats.itemSlot);
    // A resumed expedition has the slots it had when its record was written.
    if (const BattleSave* record = _controller.battleSave.get(); record && _controller.IsLoadedBattle)
        itemSlot.Restore(record->slotItems, record->slotUnlocked);
    _gameTime = 0.0f;
    // Emptied even when there is no board, so a subscription from an earlier expedition does not
    // stay behind.
    _boardSubscription = {};
    if (_controller.board)
        _boardSubscription = _controller.board->OnItemBlockUsed.SubscribeScoped([this](ItemBlockType type) {
            RefreshTargets();
            itemUse.OnUseItem(type, -1); // item blocks are not recorded
        });
}

// The pointers are borrowed and the stats are a copy, so later changes in the controller reach
// item effects only through another call. That is why both ways of using an item call this first.
void BattleItems::RefreshTargets() {
    itemUse.party = _controller.expeditionInfo.get();
    itemUse.board = _controller.board;
    itemUse.enemy = _controller.enemyInfo.EnemyAvatar;
    itemUse.guanaco = GuanacoSystem::Instance;
    itemUse.stats = _controller.partyStats;
}

void BattleItems::UseFromSlot(ItemBlockType itemType, int slotIndex) {
    RefreshTargets();
    if (ItemSlot::IsBomb(itemType)) {
        if (_controller.board) _controller.board->UseBombBlock(itemType);
        if (recordUse) recordUse(ItemBlockType::Bomb);
        return;
    }
    itemUse.OnUseItem(itemType, slotIndex);
    if (recordUse) recordUse(itemType);
}

void BattleItems::Update(float dt) {
    // While paused neither the clock nor the slots advance, so the time the slots are given has no
    // jump after a pause.
    if (_controller.NowPause) return;
    _gameTime += dt;
    itemSlot.Update(_gameTime, dt);
}

std::vector<std::pair<std::string, int>> BattleItems::GiveRewards(int rewardID) {
    std::vector<std::pair<std::string, int>> given;
    BattleInventory* loot = Inventory();
    RewardDraw draw;
    draw.slots = &itemSlot;
    draw.balance = loot;
    draw.increaseCoin = _controller.partyStats.increaseCoin;
    const ItemTableData* table = DataManager::Instance ? DataManager::Instance->ItemTable() : nullptr;
    for (const BaseItem& item : draw.DropRewards(rewardID)) {
        const ItemInfo* info = table ? table->GetItemInfo(item.itemID) : nullptr;
        if (!info || item.itemCount <= 0) continue;
        const bool slotItem = info->itemType == ItemType::ItemSlotItem;
        // For a slot item the test itself does the adding, and a refusal skips the entry; a
        // resource is skipped when there is no loot to hold it. Only what was really placed
        // reaches the answer.
        if (slotItem ? !itemSlot.AddItem(info->blockItemType) : !loot) continue;
        if (!slotItem) loot->AddItem(item, false);
        given.emplace_back(LocalizedText(info->name).Text(), item.itemCount);
    }
    return given;
}

} // namespace Korvane
