// The village shop's stock and restock days (the play data's `villageShop`); restocking comes with the shop screen.
#pragma once
#include <cstdint>

#include "save/VillageShopStockItem.h"

namespace Korvane {

// Holds each restock day twice, masked and plain, and only the plain copy is listed in Fields.
// OnBeforeSerialize has to run before a write and OnAfterDeserialize after a read; without the
// first, a changed receiptDate would be written with the old rd.
class VillageShop {
public:
    Engine::Obscured<std::uint32_t> receiptDate{0};     // written as rd
    Engine::Obscured<std::uint32_t> nextReceiptDate{0}; // written as nrd
    std::uint32_t rd = 0;
    std::uint32_t nrd = 0;
    VillageShopStockItem normalFood;
    VillageShopStockItem normalOre;
    VillageShopStockItem highRankFood;
    VillageShopStockItem highRankOre;
    VillageShopStockItem rareItem;

    // Covers the two days only; the stock items mask their own id and count and have their own
    // pair of hooks.
    void OnBeforeSerialize() {
        rd = receiptDate;
        nrd = nextReceiptDate;
    }
    void OnAfterDeserialize() {
        receiptDate = rd;
        nextReceiptDate = nrd;
    }

    static const Engine::FieldList<VillageShop>& Fields() {
        static const auto list = Engine::FieldList<VillageShop>()
                                     .Add("rd", &VillageShop::rd)
                                     .Add("nrd", &VillageShop::nrd)
                                     .Add("normalFood", &VillageShop::normalFood)
                                     .Add("normalOre", &VillageShop::normalOre)
                                     .Add("highRankFood", &VillageShop::highRankFood)
                                     .Add("highRankOre", &VillageShop::highRankOre)
                                     .Add("rareItem", &VillageShop::rareItem);
        return list;
    }
};

} // namespace Korvane
