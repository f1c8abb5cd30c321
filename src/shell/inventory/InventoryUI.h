// The inventory window: every item the player holds with a count other than 0, by category
// (coins and pearls, ore, food, rare finds, others) and in ascending id order within each, each
// row with its picture, name and count and a sell button (off for coins); the selected item's
// picture, name and description on top. It refreshes on every count change while open.
#pragma once
#include <string_view>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "save/UserPlayData.h"

namespace Korvane {

class InventoryUI : public Nuvio::BaseUI {
public:
    // What the window looks up in its layout (held to it by korvane --check-data).
    static constexpr std::string_view LayoutWidgets[] = {
        "CategoryHeader", "CloseButton", "InventoryUIItem", "SelectButton", "SellButton", "contentsRoot", "detailDesc",
        "detailIcon", "detailName", "imageIcon", "textCategory", "textCount", "textEmpty", "textName"};
    enum class Category { Currency, Ore, Food, Rare, Other };

    InventoryUI() : Nuvio::BaseUI("InventoryUI") {}
    ~InventoryUI() override;

    static Category CategoryOf(int itemID);
    static const char* CategoryKey(Category category);

    void OnLayoutLoaded() override;
    void OnOpenStart() override;
    void OnCloseStart() override;
    bool OnBackButton() override;

    void Refresh();
    void Select(int itemID);
    int SelectedItem() const { return _selected; }
    // The ids listed, in the order shown.
    const std::vector<int>& Listed() const { return _listed; }

private:
    void ClearRows();
    void AddRow(int itemID, int count);
    void Unsubscribe();

    std::shared_ptr<UserPlayData> _playData;
    Engine::SubscriptionId _sub = 0;
    Engine::Widget* _list = nullptr;
    Engine::Image* _detailIcon = nullptr;
    Engine::Text* _detailName = nullptr;
    Engine::Text* _detailDesc = nullptr;
    Engine::Widget* _textEmpty = nullptr;
    std::vector<Engine::Widget*> _rows;
    std::vector<int> _listed;
    int _selected = 0;
};

} // namespace Korvane
