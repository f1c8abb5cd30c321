// The part the sale window and the item information window share: the item's picture, its
// name and description, the count, and a slider from 0 to the count held with the price of the
// chosen count and the sell button (on exactly when the count is not 0).
#pragma once
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Korvane {

class ItemSellSection {
public:
    Engine::Image* imageIcon = nullptr;
    Engine::Text* textDesc = nullptr;
    Engine::Text* textCount = nullptr;
    Engine::Widget* sellSection = nullptr;
    Engine::Slider* sellSlider = nullptr;
    Engine::Text* textSellCount = nullptr;
    Engine::Text* textPrice = nullptr;
    Engine::Button* sellButton = nullptr;

    bool Bind(Engine::Widget* frame, std::function<void(int count)> onSell);
    // The item and a count (the sell part hidden, or shown for the count the player holds).
    void ShowItem(int itemID, int count, bool sellable);
    int ItemID() const { return _itemID; }
    int SellCount() const { return _sellCount; }
    void OnSliderChanged(float value);

private:
    int _itemID = 0;
    int _sellCount = 0;
};

} // namespace Korvane
