// Selling items from the inventory for coins: the sale window (with the IncreaseCoinSell bonus
// and the sale reported to missions) and the item information panel (neither).
//
// Every check is inside the operation, so a window's slider or button is never the guard: a
// count of 0 or less, more than the player holds, coins themselves, or an item without a sell
// price (one the item table does not list) are refused and nothing changes. The price is counted
// in 64 bits and the coins given stop at the largest count an inventory holds, so a large sale
// never wraps round to a loss.
#pragma once
#include <functional>

#include "data/MasteryData.h"
#include "save/UserPlayData.h"

namespace Korvane {

class ItemSale {
public:
    enum class Refusal { None, NothingToSell, MoreThanHeld, NotSellable };
    struct Result {
        Refusal refusal = Refusal::None;
        int coins = 0;
        bool Sold() const { return refusal == Refusal::None; }
    };

    // Where the sale window's sales go (resource sale: item id, count); unset, they go to the
    // current profile's missions. Tests listen here.
    static inline std::function<void(int itemID, int count)> reportItemSale;

    // The sale window: coins = count x sellPrice, plus (IncreaseCoinSell value x coins) truncated
    // when `masteryData` is given.
    static Result SellItem(UserPlayData& playData, int itemID, int count, const MasteryData* masteryData);
    // The information panel: count x sellPrice, no bonus, no sale report.
    static Result SellFromInfo(UserPlayData& playData, int itemID, int count);
    // The item table's sell price (0 without a table or a row).
    static int SellPrice(int itemID);
    // count x price in 64 bits, stopped at the largest int.
    static int Coins(int count, int price);

private:
    static Result Sell(UserPlayData& playData, int itemID, int count, const MasteryData* masteryData, bool window);
};

} // namespace Korvane
