/*
 * Gathers loot as counts per item id and scales drops in two steps: the item id is matched against
 * the spot's resource ids to get a kind, and the kind picks a ratio from the current room's
 * balance row. Scaling changes only the item passed in; adding it to the held counts is a separate
 * call.
 */
#include "battle/BattleInventory.h"

#include <cmath>
#include <limits>

#include "data/RewardBalanceData.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Korvane {

BattleInventory::BattleInventory(const SpotData& spot)
    : commonOreID(spot.ore_common > 0 ? spot.ore_common : -1),
      uncommonOreID(spot.ore_uncommon > 0 ? spot.ore_uncommon : -1),
      commonFoodID(spot.food_common > 0 ? spot.food_common : -1),
      uncommonFoodID(spot.food_uncommon > 0 ? spot.food_uncommon : -1), rareItemID(spot.rare > 0 ? spot.rare : -1) {}

void BattleInventory::SetRewardBalanceID(int rewardBalanceID) {
    // Cleared before the lookup, so a missing row cannot leave the previous room's ratios in
    // force.
    rewardBalanceData.reset();
    auto table = RewardBalanceData::Load();
    if (const RewardBalance* row = table ? table->GetRewardBalance(rewardBalanceID) : nullptr) {
        rewardBalanceData = *row;
        return;
    }
    Engine::Log::Error(Engine::TextFormat::Of("보상 밸런스 {0} 정보가 없어 기본값을 씁니다.", rewardBalanceID));
}

RewardBalanceType BattleInventory::GetRewardBalanceType(int itemID) const {
    if (itemID == Item_Coin) return RewardBalanceType::Coin;
    // Tested before the spot's ids because an unset one is also -1 and would otherwise make item
    // -1 count as Common.
    if (itemID == -1) return RewardBalanceType::None;
    if (itemID == commonOreID || itemID == commonFoodID) return RewardBalanceType::Common;
    if (itemID == uncommonOreID || itemID == uncommonFoodID) return RewardBalanceType::UnCommon;
    if (itemID == rareItemID) return RewardBalanceType::Rare;
    return RewardBalanceType::None;
}

void BattleInventory::ApplySpotRewardBalance(BaseItem& item) const {
    const RewardBalanceType type = GetRewardBalanceType(item.itemID);
    const float ratio = rewardBalanceData ? rewardBalanceData->GetRewardBalanceRatio(type) : 1.0f;
    // Worked in double so a large product can be held against the int limit before the cast. A
    // count of 3 at ratio 1.5 gives 4.5 and becomes 4; a negative result becomes 0.
    const double scaled = std::floor(static_cast<double>(ratio) * item.itemCount);
    item.itemCount = scaled >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                               : static_cast<int>(std::max(0.0, scaled));
}

void BattleInventory::AddToUserInventory(Inventory& target) const {
    for (const auto& [itemID, count] : items) {
        const int amount = count;
        if (amount > 0) target.IncreaseItem(itemID, amount, true);
    }
}

void BattleInventory::IncreaseItem(int itemID, int itemCount, bool ignoreMission) {
    if (itemCount <= 0) {
        Engine::Log::Error(Engine::TextFormat::Of("아이템 {0}을 {1}개 더할 수 없습니다.", itemID, itemCount));
        return;
    }
    // Subtracting from the limit keeps the test itself from overflowing: adding 10 compares the
    // held count with 2147483637.
    if ((*this)[itemID] > std::numeric_limits<int>::max() - itemCount) {
        Engine::Log::Error(Engine::TextFormat::Of("아이템 {0}의 개수가 넘쳐 더하지 않습니다.", itemID));
        return;
    }
    // Loot counts towards missions only once, when it is handed over; never while it is gathered.
    (void)ignoreMission;
    Inventory::IncreaseItem(itemID, itemCount, true);
}

} // namespace Korvane
