// One entry of the item catalogue: icon, texts, kind and prices.
#pragma once
#include <string>

#include "data/BlockTypes.h"
#include "data/ItemType.h"
#include "engine/FieldList.h"

namespace Korvane {

// A stored record, read by name through Fields(); ItemTableData keeps it under its item id, which
// the record itself doesn't hold.
struct ItemInfo {
    std::string icon;
    std::string name;
    std::string desc;
    std::string tip;
    ItemType itemType = ItemType::Assets;
    ItemBlockType blockItemType = ItemBlockType::None;
    // Both prices start at 1, while ItemTableData answers 0 for an id it doesn't have.
    int price = 1;
    int sellPrice = 1;

    // The list is built on the first call and shared afterwards. A new member needs an Add here to
    // be listed.
    static const Engine::FieldList<ItemInfo>& Fields() {
        static const auto list = Engine::FieldList<ItemInfo>()
                                     .Add("icon", &ItemInfo::icon)
                                     .Add("name", &ItemInfo::name)
                                     .Add("desc", &ItemInfo::desc)
                                     .Add("tip", &ItemInfo::tip)
                                     .Add("itemType", &ItemInfo::itemType)
                                     .Add("blockItemType", &ItemInfo::blockItemType)
                                     .Add("price", &ItemInfo::price)
                                     .Add("sellPrice", &ItemInfo::sellPrice);
        return list;
    }
};

} // namespace Korvane
