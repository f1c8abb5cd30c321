// The village shop's rules: restocking by play day (four normal products by the party's lowest
// block level, one rare product by spot) and buying. Selling from the inventory is ItemSale's.
//
// The shop sells the resources its stock table names (food, ore, pearls and the like, all kept in
// the inventory), never battle items: those only fill item slots during an expedition.
//
// Guards (each inside the operation, not left to a window's disabled button):
// - a product is for sale only while in stock with a count above 0 and an item the item table
//   lists as a resource with a price above 0: an item without a price would be free and would
//   divide the coins by zero when the window works out how many the player can afford;
// - restocking leaves out a product whose item is not for sale (logged) and a rare row with an
//   empty item list (the rare product is then not in stock); a count range given upside down is
//   read from its lower end;
// - buying 0 or fewer, more than the stock or more than the coins pay for does nothing; the price
//   is counted in 64 bits.
#pragma once
#include <array>

#include "save/UserPlayData.h"

namespace Korvane {

class VillageShopTrade {
public:
    enum class BuyResult { Bought, NotForSale, NothingChosen, NotEnoughStock, NotEnoughCoins };

    // True on or after the restock day.
    static bool NeedsStock(const UserPlayData& playData);
    static void DoStock(UserPlayData& playData);
    // Opening the shop: restocks and saves when the day has come.
    static void OpenShop(UserPlayData& playData);
    static int DaysToNextStock(const UserPlayData& playData);

    // The item table's buy price; 0 for an id it does not list or an item that is not a resource.
    static int Price(int itemID);
    static bool IsForSale(const VillageShopStockItem& product);
    // How many products `coins` buy, as the window's slider snaps: -1 unless the price is below
    // the coins.
    static int SnapCount(int coins, int price);
    static BuyResult Buy(UserPlayData& playData, VillageShopStockItem& product, int count);

    // The five products in window order: rare, normal food, normal ore, high-rank food and ore.
    static std::array<VillageShopStockItem*, 5> Products(VillageShop& shop);
    static bool AllNormalSoldOut(const VillageShop& shop);

private:
    static VillageShopStockItem Stocked(int itemID, int countMin, int countMax, VillageShopItemState whenMissing);
};

} // namespace Korvane
