// One offer of an expedition shop's stock list: what, how likely, and its price range in block power.
#pragma once
#include "data/BlockTypes.h"
#include "data/IngameShopItemType.h"
#include "engine/FieldList.h"
#include "framework/IRandomRatio.h"

namespace Korvane {

struct IngameShopItem : Nuvio::IRandomRatio {
    IngameShopItemType itemType = IngameShopItemType::아이템슬롯확장;
    float ratio = 1.0f;
    PuzzleBlockType priceBlock = PuzzleBlockType::Attack1;
    int pricePowerMin = 10;
    int pricePowerMax = 10;

    float Ratio() const override { return ratio; }

    template <typename R>
    static void AddFields(Engine::FieldList<R>& list) {
        list.template Add<IngameShopItemType>("itemType", &R::itemType);
        list.template Add<float>("ratio", &R::ratio);
        list.template Add<PuzzleBlockType>("priceBlock", &R::priceBlock);
        list.template Add<int>("pricePowerMin", &R::pricePowerMin);
        list.template Add<int>("pricePowerMax", &R::pricePowerMax);
    }
};

} // namespace Korvane
