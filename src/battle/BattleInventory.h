// The loot of one expedition: coins, ore, food and rare finds gathered room by room, held in the
// resume record and paid into the player's inventory when the expedition ends. It also knows the
// spot's resource ids, so it can scale each drop by the current room's reward balance.
#pragma once
#include <optional>

#include "data/RewardBalance.h"
#include "data/RewardBalanceType.h"
#include "data/SpotData.h"
#include "save/Inventory.h"

namespace Korvane {

class BattleInventory : public Inventory {
public:
    int commonOreID = -1, uncommonOreID = -1;
    int commonFoodID = -1, uncommonFoodID = -1;
    int rareItemID = -1;
    std::optional<RewardBalance> rewardBalanceData;

    BattleInventory() = default;
    explicit BattleInventory(const SpotData& spot);

    // The room's balance row from "Data/RewardBalanceData"; a missing row is logged and the
    // default (every ratio 1) is used, so a gap in the table neither zeroes nor inflates loot.
    void SetRewardBalanceID(int rewardBalanceID);
    RewardBalanceType GetRewardBalanceType(int itemID) const;
    // count = floor(ratio of the item's balance kind x count).
    void ApplySpotRewardBalance(BaseItem& item) const;
    // Adds every held item to `target` once, without counting towards missions (the hand-over
    // counts them itself, once).
    void AddToUserInventory(Inventory& target) const;
    bool IsEmpty() const { return items.empty(); }

    // Refuses counts of 0 or less and counts that would overflow (logged); nothing is lost.
    void IncreaseItem(int itemID, int itemCount, bool ignoreMission) override;
};

} // namespace Korvane
