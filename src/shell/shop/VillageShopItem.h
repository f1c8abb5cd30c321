// One product on the village shop window (the logic of a product group of its layout): the state
// view (not in stock, on sale, sold out), the item's picture, name and count left, the count
// slider, the price and the buy button. It follows the player's coins while bound.
#pragma once
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/ChildSelector.h"
#include "save/UserPlayData.h"

namespace Korvane {

class VillageShopItem {
public:
    Engine::Color enoughColor{232, 201, 135, 255};
    Engine::Color notEnoughColor{235, 96, 96, 255};

    ~VillageShopItem();

    bool Bind(Engine::Widget* group);
    // Shows `stockItem` of the current play data and follows its coins.
    void SetShopItemInfo(VillageShopStockItem* stockItem);
    void Release();
    void OnCoinChanged(int coinCount);
    void OnSliderChanged(float value);
    void OnClickBuy();
    int CurrentCount() const { return _currentCount; }
    Engine::Slider* Slider() const { return buyCount; }

    Engine::Widget* root = nullptr;
    Nuvio::ChildSelector* stockState = nullptr;
    Engine::Image* itemIcon = nullptr;
    Engine::Text* textName = nullptr;
    Engine::Text* textLeft = nullptr;
    Engine::Slider* buyCount = nullptr;
    Engine::Text* textCount = nullptr;
    Engine::Text* textPrice = nullptr;
    Engine::Button* buyButton = nullptr;

private:
    void Redraw();

    VillageShopStockItem* _stockItem = nullptr;
    std::shared_ptr<UserPlayData> _playData;
    Engine::SubscriptionId _coinSub = 0;
    int _price = 0;
    int _currentCount = 0;
};

} // namespace Korvane
