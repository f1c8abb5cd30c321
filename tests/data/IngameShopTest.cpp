// The expedition shop's offer: three different goods that pass the shop's condition, drawn by
// weight; a shop with fewer qualifying goods offers those (the draw always ends).
#include <gtest/gtest.h>

#include <set>

#include "data/IngameShop.h"
#include "engine/Random.h"

using namespace Korvane;

namespace {

IngameShopItem Item(IngameShopItemType type, float ratio = 1.0f) {
    IngameShopItem item;
    item.itemType = type;
    item.ratio = ratio;
    return item;
}

TEST(IngameShopTest, AShopOfExactlyThreeOffersAllThreeInAnyOrder) {
    IngameShop shop;
    shop.itemList = {Item(IngameShopItemType::회복포션), Item(IngameShopItemType::스크롤_화염), Item(IngameShopItemType::블럭폭탄)};
    Engine::Random random{4};
    std::set<IngameShopItemType> firsts;
    for (int i = 0; i < 40; ++i) {
        auto offer = shop.Select(3, {}, random);
        ASSERT_TRUE(offer);
        ASSERT_EQ(offer->size(), 3u);
        std::set<IngameShopItemType> kinds;
        for (const auto& item : *offer) kinds.insert(item.itemType);
        EXPECT_EQ(kinds.size(), 3u);
        firsts.insert(offer->front().itemType);
    }
    EXPECT_EQ(firsts.size(), 3u) << "the order is drawn";
}

TEST(IngameShopTest, FewerQualifyingGoodsAreOfferedAsTheyAreAndTooShortAListOffersNothing) {
    IngameShop shop;
    shop.itemList = {Item(IngameShopItemType::아이템슬롯확장), Item(IngameShopItemType::회복포션),
                     Item(IngameShopItemType::스크롤_화염, 0.0f), Item(IngameShopItemType::아이템슬롯확장)};
    Engine::Random random{8};
    // No locked slot: the slot expansion does not qualify; the weightless scroll is never drawn.
    auto offer = shop.Select(3, [](const IngameShopItem& i) { return i.itemType != IngameShopItemType::아이템슬롯확장; }, random);
    ASSERT_TRUE(offer);
    ASSERT_EQ(offer->size(), 1u);
    EXPECT_EQ(offer->front().itemType, IngameShopItemType::회복포션);
    shop.itemList.resize(2);
    EXPECT_FALSE(shop.Select(3, {}, random));
}

} // namespace
