// Draws the items of a reward id from "Data/RewardData": each group of the reward drops at most
// one item, scaled by the room's reward balance (battle slot items always count 1).
//
// Choices where the table's rules left a gap:
// - A group drops when a draw r of [0, 1] is below its drop ratio, and always when the ratio is
//   1 or more (a ratio of exactly 1 is "always", even on a draw of exactly 1).
// - Entries are chosen by one weighted draw among the entries that can be rewarded now and weigh
//   more than 0; when none is left the group is skipped with a log line, never drawn forever.
// - A reward id that is missing, and an item the catalogue does not know, give nothing (logged).
// - The result is a fresh list each time, so a later draw never changes an earlier screen.
#pragma once
#include <vector>

#include "data/RewardList.h"
#include "save/Inventory.h"

namespace Korvane {

class BattleInventory;
class ItemSlot;

class RewardDraw {
public:
    const ItemSlot* slots = nullptr;       // a slot item is rewardable only with a free slot
    const BattleInventory* balance = nullptr; // the room's balance; none: counts as drawn
    float increaseCoin = 0.0f;             // mastery share added to coin counts

    std::vector<BaseItem> DropRewards(int rewardID) const;
    // One group's item; false when the group gives nothing this time.
    bool DrawGroup(const RewardList& group, BaseItem& item) const;

    static bool IsSlotItem(int itemID);
    static bool IsKnownItem(int itemID);
    bool IsRewardable(int itemID) const;

private:
    BaseItem DropItem(const RewardInfo& info) const;
};

} // namespace Korvane
