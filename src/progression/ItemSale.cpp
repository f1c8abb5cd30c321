/*
 * Sells items for coins through one routine, Sell, that both public entries share: SellItem turns
 * on the sale report and allows a mastery bonus, SellFromInfo turns both off. Sell checks
 * everything before touching the player's data, then removes the items, reports, works out the
 * coins, pays them and saves.
 */
#include "progression/ItemSale.h"

#include <climits>
#include <cstdint>

#include "data/DataManager.h"
#include "data/ItemTableData.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "progression/MasteryValues.h"
#include "save/GameSave.h"
#include "save/Mission.h"

namespace Korvane {

int ItemSale::SellPrice(int itemID) {
    const ItemTableData* table = DataManager::Instance ? DataManager::Instance->ItemTable() : nullptr;
    return table ? table->GetSellPrice(itemID) : 0;
}

int ItemSale::Coins(int count, int price) {
    // Widening before the multiplication keeps it exact: 50000 x 50000 is 2500000000, which then
    // stops at 2147483647.
    const std::int64_t coins = static_cast<std::int64_t>(count) * price;
    return coins > INT_MAX ? INT_MAX : coins < 0 ? 0 : static_cast<int>(coins);
}

ItemSale::Result ItemSale::SellItem(UserPlayData& playData, int itemID, int count, const MasteryData* masteryData) {
    return Sell(playData, itemID, count, masteryData, true);
}

ItemSale::Result ItemSale::SellFromInfo(UserPlayData& playData, int itemID, int count) {
    return Sell(playData, itemID, count, nullptr, false);
}

ItemSale::Result ItemSale::Sell(UserPlayData& playData, int itemID, int count, const MasteryData* masteryData, bool window) {
    const int price = SellPrice(itemID);
    Result result;
    // The first matching refusal wins, so a count of zero coins answers NothingToSell rather than
    // NotSellable.
    if (count <= 0) result.refusal = Refusal::NothingToSell;
    else if (itemID == ItemTableData::Item_Coin || price <= 0) result.refusal = Refusal::NotSellable;
    else if (count > playData.GetItemCount(itemID)) result.refusal = Refusal::MoreThanHeld;
    if (!result.Sold()) {
        Engine::Log::Warning(Engine::TextFormat::Of("아이템 {0}을(를) {1}개 팔 수 없습니다.", itemID, count));
        return result;
    }
    playData.DecreaseItem(itemID, count);
    // A set hook replaces the mission report rather than adding to it.
    if (window && reportItemSale) reportItemSale(itemID, count);
    else if (window) Mission::Mission::ReportAdd(Mission::MissionType::자원판매, itemID, static_cast<std::uint32_t>(count));
    result.coins = Coins(count, price);
    if (masteryData) {
        const MasteryValues values(*masteryData, playData.mastery);
        result.coins = values.IncreasedCoinSell(result.coins);
    }
    playData.IncreaseItem(ItemTableData::Item_Coin, result.coins, false);
    // Comes after both changes, so the save cannot catch the items gone and the coins not yet
    // paid.
    GameSave::SaveCurrentUserPlayData();
    return result;
}

} // namespace Korvane
