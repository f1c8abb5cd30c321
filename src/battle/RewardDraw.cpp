/*
 * Turns a reward id into a list of items. DropRewards looks up the reward's groups and runs
 * DrawGroup on each; DrawGroup checks the drop chance, picks one entry by weight, and has DropItem
 * roll its count. The catalogue tells slot items from ordinary ones, which decides whether a free
 * slot is needed and whether the room's balance applies. Nothing is handed out here: the caller
 * gets the list and pays it.
 */
#include "battle/RewardDraw.h"

#include <algorithm>

#include "battle/BattleInventory.h"
#include "battle/ItemSlot.h"
#include "data/DataManager.h"
#include "data/ItemTableData.h"
#include "data/RewardData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"

namespace Korvane {

namespace {

// Null covers a missing manager, a missing table and an unknown id alike.
const ItemInfo* Catalogue(int itemID) {
    const ItemTableData* table = DataManager::Instance ? DataManager::Instance->ItemTable() : nullptr;
    return table ? table->GetItemInfo(itemID) : nullptr;
}

} // namespace

bool RewardDraw::IsSlotItem(int itemID) {
    const ItemInfo* info = Catalogue(itemID);
    return info && info->itemType == ItemType::ItemSlotItem;
}

bool RewardDraw::IsKnownItem(int itemID) { return Catalogue(itemID) != nullptr; }

// An unknown id passes as rewardable because it is no slot item; DrawGroup rejects it after the
// choice, without drawing another entry.
bool RewardDraw::IsRewardable(int itemID) const {
    return !IsSlotItem(itemID) || (slots && slots->HasEmptySlot());
}

std::vector<BaseItem> RewardDraw::DropRewards(int rewardID) const {
    std::vector<BaseItem> drops;
    if (!RewardData::LoadedData) RewardData::Load();
    const RewardGroupData* reward = RewardData::LoadedData ? RewardData::LoadedData->GetReward(rewardID) : nullptr;
    if (!reward) {
        Engine::Log::Error(Engine::TextFormat::Of("보상 {0} 정보가 없어 아무것도 주지 않습니다.", rewardID));
        return drops;
    }
    for (const auto& [groupId, group] : reward->data) {
        BaseItem item;
        if (DrawGroup(group, item)) drops.push_back(item);
    }
    return drops;
}

bool RewardDraw::DrawGroup(const RewardList& group, BaseItem& item) const {
    if (group.rewards.empty()) return false;
    const bool onlySlotItems =
        std::all_of(group.rewards.begin(), group.rewards.end(), [](const RewardInfo& r) { return IsSlotItem(r.itemId); });
    // With no slots object set, this counts as having no free slot.
    if (onlySlotItems && !(slots && slots->HasEmptySlot())) return false; // no drop chance drawn
    if (group.dropRatio < 1.0f && !(Engine::Random::Rules().Value() < group.dropRatio)) return false;

    const RewardInfo* chosen = nullptr;
    // A sole entry is taken whatever its groupRatio, even 0, since the weight only ranks entries
    // against each other.
    if (group.rewards.size() == 1) {
        chosen = &group.rewards.front();
    } else {
        std::vector<const RewardInfo*> candidates;
        float total = 0.0f;
        for (const RewardInfo& entry : group.rewards)
            if (entry.groupRatio > 0.0f && IsRewardable(entry.itemId)) {
                candidates.push_back(&entry);
                total += entry.groupRatio;
            }
        if (candidates.empty()) {
            Engine::Log::Warning("보상 그룹에 지금 줄 수 있는 항목이 없어 건너뜁니다.");
            return false;
        }
        // With weights 2, 3 and 5 the total is 10; a draw of 6 falls to 4, then 1, then -4, so the
        // third entry is chosen.
        float r = Engine::Random::Rules().Range(0.0f, total);
        // The last candidate stands in case rounding leaves r just above 0 after the whole loop.
        chosen = candidates.back();
        for (const RewardInfo* entry : candidates)
            if ((r -= entry->groupRatio) <= 0.0f) {
                chosen = entry;
                break;
            }
    }
    if (!IsKnownItem(chosen->itemId)) {
        Engine::Log::Error(Engine::TextFormat::Of("보상 아이템 {0}이 아이템 목록에 없어 주지 않습니다.", chosen->itemId));
        return false;
    }
    item = DropItem(*chosen);
    if (IsSlotItem(item.itemID)) item.itemCount = 1;
    else if (balance) balance->ApplySpotRewardBalance(item);
    return true;
}

BaseItem RewardDraw::DropItem(const RewardInfo& info) const {
    // Swapped bounds are accepted: a minimum of 5 and a maximum of 2 draw from 2 to 5.
    const int low = std::min(info.minCount, info.maxCount), high = std::max(info.minCount, info.maxCount);
    int count = Engine::Random::Rules().Range(low, high + 1);
    // The bonus is cut to a whole number: 7 coins with a share of 0.25 gain 1, not 1.75.
    if (info.itemId == Inventory::Item_Coin) count += static_cast<int>(static_cast<float>(count) * increaseCoin);
    return BaseItem{info.itemId, count};
}

} // namespace Korvane
