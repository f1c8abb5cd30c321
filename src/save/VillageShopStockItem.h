// One village shop product: item id, count left and sale state (written as i, c, state).
#pragma once
#include "engine/FieldList.h"
#include "engine/Obscured.h"
#include "save/VillageShopItemState.h"

namespace Korvane {

class VillageShopStockItem {
public:
    Engine::Obscured<int> id{0};    // written as i
    Engine::Obscured<int> count{0}; // written as c
    int i = 0;
    int c = 0;
    VillageShopItemState state = VillageShopItemState::NotInStock;

    VillageShopStockItem() = default;
    VillageShopStockItem(int itemID, int itemCount, VillageShopItemState itemState)
        : id(itemID), count(itemCount), i(itemID), c(itemCount), state(itemState) {}

    void OnBeforeSerialize() {
        i = id;
        c = count;
    }
    void OnAfterDeserialize() {
        id = i;
        count = c;
    }

    static const Engine::FieldList<VillageShopStockItem>& Fields() {
        static const auto list = Engine::FieldList<VillageShopStockItem>()
                                     .Add("i", &VillageShopStockItem::i)
                                     .Add("c", &VillageShopStockItem::c)
                                     .Add("state", &VillageShopStockItem::state);
        return list;
    }
};

} // namespace Korvane
