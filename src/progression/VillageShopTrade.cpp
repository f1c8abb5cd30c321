/*
 * Stocks the village shop and sells from it, working directly on the VillageShop inside the
 * player's data. OpenShop calls DoStock once the play date reaches nextReceiptDate; DoStock sets
 * the next date and fills the five products through Stocked. Buy then checks a product with
 * IsForSale and moves items and coins. Price is the common gate: stocking and buying both refuse
 * an item for which it gives 0. OpenShop and Buy save only when the data is the current profile's,
 * and DoStock leaves saving to its caller.
 */
#include "progression/VillageShopTrade.h"

#include <cstdint>

#include "data/DataManager.h"
#include "data/ItemTableData.h"
#include "data/OutgameShopData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "save/GameSave.h"

namespace Korvane {

namespace {

// An integer from a to b inclusive; a range given upside down gives its lower end.
int CountIn(int a, int b) { return b < a ? a : Engine::Random::Rules().Range(a, b + 1); }

const ItemInfo* ItemOf(int itemID) {
    const ItemTableData* table = DataManager::Instance ? DataManager::Instance->ItemTable() : nullptr;
    return table ? table->GetItemInfo(itemID) : nullptr;
}

} // namespace

bool VillageShopTrade::NeedsStock(const UserPlayData& playData) {
    // Stocking on day 10 with a period of 3 sets nextReceiptDate to 13, so this is false through
    // day 12 and true from day 13.
    return static_cast<std::uint32_t>(playData.playDate) >= static_cast<std::uint32_t>(playData.villageShop.nextReceiptDate);
}

int VillageShopTrade::Price(int itemID) {
    const ItemInfo* info = ItemOf(itemID);
    return info && info->itemType == ItemType::Assets ? info->price : 0;
}

bool VillageShopTrade::IsForSale(const VillageShopStockItem& product) {
    // The price is looked up again at sale time, so saved stock whose item no longer has a price
    // cannot be bought.
    return product.state == VillageShopItemState::InStock && product.count > 0 && Price(product.id) > 0;
}

// 250 coins at a price of 100 give 2. The price > 0 test comes first and keeps the division away
// from 0.
int VillageShopTrade::SnapCount(int coins, int price) { return price > 0 && price < coins ? coins / price : -1; }

VillageShopStockItem VillageShopTrade::Stocked(int itemID, int countMin, int countMax, VillageShopItemState whenMissing) {
    // Drawn before the price check, so a refused item still uses up its draw and the later draws
    // of the rules' random stream do not shift.
    const int count = CountIn(countMin, countMax);
    if (Price(itemID) <= 0) {
        Engine::Log::Error(Engine::TextFormat::Of(
            "village shop: item {0} is not a resource with a price in the item table; it is not stocked", itemID));
        return VillageShopStockItem(0, 0, whenMissing);
    }
    // A range that yields 0 leaves the product empty without a log entry. whenMissing tells the
    // cases apart: NoMoreSell for the normal products, NotInStock for the rare one.
    if (count <= 0) return VillageShopStockItem(0, 0, whenMissing);
    return VillageShopStockItem(itemID, count, VillageShopItemState::InStock);
}

void VillageShopTrade::DoStock(UserPlayData& playData) {
    auto& shop = playData.villageShop;
    const std::uint32_t today = playData.playDate;
    const CommonValues values = DataManager::Instance ? DataManager::Instance->CommonValue() : CommonValues{};
    shop.receiptDate = today;
    // The max keeps a negative period from putting the next date before today, or from wrapping
    // once it is cast to unsigned.
    shop.nextReceiptDate = today + static_cast<std::uint32_t>(std::max(
                                       0, CountIn(values.outgameShopStockPeriodMin, values.outgameShopStockPeriodMax)));
    // Held until the function ends, because the two row pointers below come from this table.
    std::unique_ptr<OutgameShopData> table = OutgameShopData::Load();
    const OutgameShop_NormalItems* normal = table ? table->GetCurrentNormalItemData(playData.GetMinBlockLevel()) : nullptr;
    const OutgameShop_RareItems* rare = table ? table->GetCurrentRareItemData(playData.PlaySpot()) : nullptr;
    constexpr auto soldOut = VillageShopItemState::NoMoreSell;
    if (normal) {
        shop.normalFood = Stocked(normal->normalFoodItemId, normal->normalItemCountMin, normal->normalItemCountMax, soldOut);
        shop.normalOre = Stocked(normal->normalOreItemId, normal->normalItemCountMin, normal->normalItemCountMax, soldOut);
        shop.highRankFood =
            Stocked(normal->highRankFoodItemId, normal->highRankItemCountMin, normal->highRankItemCountMax, soldOut);
        shop.highRankOre =
            Stocked(normal->highRankOreItemId, normal->highRankItemCountMin, normal->highRankItemCountMax, soldOut);
    } else {
        // Without a row the old stock is cleared too, so nothing from the last period stays on
        // sale.
        for (auto* product : {&shop.normalFood, &shop.normalOre, &shop.highRankFood, &shop.highRankOre})
            *product = VillageShopStockItem(0, 0, soldOut);
    }
    if (rare && rare->itemList.empty())
        Engine::Log::Warning(Engine::TextFormat::Of("village shop: the rare row of spot {0} lists no item", rare->spot));
    if (rare && !rare->itemList.empty()) {
        // The upper bound of Range is exclusive, so size() reaches the last index; the list must
        // not be empty here.
        const int pick = rare->itemList[Engine::Random::Rules().Range(0, static_cast<int>(rare->itemList.size()))];
        shop.rareItem = Stocked(pick, rare->countMin, rare->countMax, VillageShopItemState::NotInStock);
    } else {
        shop.rareItem = VillageShopStockItem(0, 0, VillageShopItemState::NotInStock);
    }
}

void VillageShopTrade::OpenShop(UserPlayData& playData) {
    if (!NeedsStock(playData)) return;
    DoStock(playData);
    if (GameSave::CurrentPlayData.get() == &playData) GameSave::SaveCurrentUserPlayData();
}

int VillageShopTrade::DaysToNextStock(const UserPlayData& playData) {
    // Subtracting in signed 64 bits lets an overdue restock come out negative: next date 12 on day
    // 15 gives -3.
    return static_cast<int>(static_cast<std::int64_t>(playData.villageShop.nextReceiptDate) -
                            static_cast<std::int64_t>(playData.playDate));
}

VillageShopTrade::BuyResult VillageShopTrade::Buy(UserPlayData& playData, VillageShopStockItem& product, int count) {
    // All refusals come before the first change, so a failed purchase leaves stock, items and
    // coins as they were.
    if (!IsForSale(product)) return BuyResult::NotForSale;
    if (count <= 0) return BuyResult::NothingChosen;
    if (product.count < count) return BuyResult::NotEnoughStock;
    // In 32 bits a price of 70000 times 40000 pieces, 2.8 billion, would overflow. The cast back
    // to int below comes after the coin check, when cost is no more than the coins held.
    const std::int64_t cost = static_cast<std::int64_t>(Price(product.id)) * count;
    if (playData.GetItemCount(ItemTableData::Item_Coin) < cost) return BuyResult::NotEnoughCoins;
    product.count -= count;
    // Selling the last piece closes the product but keeps its id, which the next line still needs.
    if (product.count <= 0) product.state = VillageShopItemState::NoMoreSell;
    playData.IncreaseItem(product.id, count, false);
    playData.DecreaseItem(ItemTableData::Item_Coin, static_cast<int>(cost));
    if (GameSave::CurrentPlayData.get() == &playData) GameSave::SaveCurrentUserPlayData();
    return BuyResult::Bought;
}

std::array<VillageShopStockItem*, 5> VillageShopTrade::Products(VillageShop& shop) {
    // The pointers lead into shop itself, so passing one to Buy changes the stored stock. They
    // must not be used after the shop is gone.
    return {&shop.rareItem, &shop.normalFood, &shop.normalOre, &shop.highRankFood, &shop.highRankOre};
}

bool VillageShopTrade::AllNormalSoldOut(const VillageShop& shop) {
    // The rare product does not count here. After a restock without a normal row this is true at
    // once.
    for (const auto* product : {&shop.normalFood, &shop.normalOre, &shop.highRankFood, &shop.highRankOre})
        if (product->state != VillageShopItemState::NoMoreSell) return false;
    return true;
}

} // namespace Korvane
