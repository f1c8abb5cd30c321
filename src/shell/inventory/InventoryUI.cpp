/*
 * Builds the inventory window's list and detail panel from the current play data and keeps them in
 * step while the window is open. Opening subscribes to the inventory's count-change callback, and
 * each change runs Refresh, which drops the rows, rebuilds them by category and selects the first
 * listed id. A row's buttons lead to Select for the detail panel or to the sale window. Closing or
 * destroying the window ends the subscription, whose callback holds a plain pointer to the window.
 */
#include "shell/inventory/InventoryUI.h"

#include <map>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "framework/localization/Korvane_String.h"
#include "save/GameSave.h"
#include "progression/ItemSale.h"
#include "shell/inventory/ItemSellUI.h"
#include "shell/views/ItemCount.h"

namespace Korvane {

namespace {

// An id without item info still gets a label: the localized "Unknown" text formatted with the id.
std::string ItemName(int itemID) {
    const ItemInfo* info = ItemCount::FindItemInfo(itemID);
    return info ? Engine::Localization::Get(info->name)
                : Engine::TextFormat::Of(Engine::Localization::Get("Village/InventoryUI/Unknown"), itemID);
}

// The detail icon is reused from item to item, so an id with no info or no .svg or .png icon must
// clear the image and hide the widget; otherwise the last item's picture would stay.
void ShowPicture(Engine::Image* image, int itemID) {
    if (!image) return;
    const ItemInfo* info = ItemCount::FindItemInfo(itemID);
    const bool drawn = info && Engine::Assets::Exists(info->icon, {".svg", ".png"});
    image->image = drawn ? info->icon : "";
    image->Show(drawn);
}

} // namespace

InventoryUI::~InventoryUI() { Unsubscribe(); }

// The first match wins, so the coin and pearl test comes before the ranges. Upper bounds are
// exclusive: 199 is Ore, 200 is Food, and an id in no range ends in Other.
InventoryUI::Category InventoryUI::CategoryOf(int itemID) {
    if (itemID == Inventory::Item_Coin || itemID == Inventory::Item_Pearl) return Category::Currency;
    if (itemID >= 100 && itemID < 200) return Category::Ore;
    if (itemID >= 200 && itemID < 300) return Category::Food;
    if (itemID > Inventory::Item_Pearl && itemID < 2000) return Category::Rare;
    return Category::Other;
}

const char* InventoryUI::CategoryKey(Category category) {
    switch (category) {
    case Category::Currency: return "Village/InventoryUI/Category_Currency";
    case Category::Ore: return "Village/InventoryUI/Category_Ore";
    case Category::Food: return "Village/InventoryUI/Category_Food";
    case Category::Rare: return "Village/InventoryUI/Category_Rare";
    default: return "Village/InventoryUI/Category_Other";
    }
}

void InventoryUI::OnLayoutLoaded() {
    _list = FindByName("contentsRoot");
    _detailIcon = FindByName<Engine::Image>("detailIcon");
    _detailName = FindByName<Engine::Text>("detailName");
    _detailDesc = FindByName<Engine::Text>("detailDesc");
    _textEmpty = FindByName("textEmpty");
    if (!_list || !_detailIcon || !_detailName || !_detailDesc || !_textEmpty) Engine::Log::Error("InventoryUI layout lacks a part");
    if (auto* close = FindByName<Engine::Button>("CloseButton")) close->onClick.Subscribe([this] { Close(); });
}

void InventoryUI::OnOpenStart() {
    Nuvio::BaseUI::OnOpenStart();
    // The window keeps its own shared pointer, so Unsubscribe reaches the same inventory it
    // subscribed to even if GameSave::CurrentPlayData is replaced while the window is open.
    _playData = GameSave::CurrentPlayData;
    if (_playData) _sub = _playData->inventory.OnItemCountChangeCallback.Subscribe([this](int, int) { Refresh(); });
    Refresh();
}

void InventoryUI::OnCloseStart() {
    Nuvio::BaseUI::OnCloseStart();
    Unsubscribe();
}

// An id of 0 means no subscription, so the destructor's call after a normal close does nothing.
void InventoryUI::Unsubscribe() {
    if (_playData && _sub) _playData->inventory.OnItemCountChangeCallback.Unsubscribe(_sub);
    _sub = 0;
}

bool InventoryUI::OnBackButton() {
    Close();
    return true;
}

// Both lists are emptied together, but their indices don't match: _rows also holds the category
// headers, _listed only item ids.
void InventoryUI::ClearRows() {
    for (Engine::Widget* row : _rows) {
        row->Show(false);
        row->Destroy();
    }
    _rows.clear();
    _listed.clear();
}

void InventoryUI::Refresh() {
    ClearRows();
    if (!_playData || !_list) return;
    // The map sorts by enum value, so sections appear in the order Category declares them, and a
    // category gets an entry, and so a header, only once an item falls in it. Holding ids 205 and
    // 101 gives Ore with 101, then Food with 205. Within a section, items keep the order
    // inventory.items yields.
    std::map<Category, std::vector<std::pair<int, int>>> byCategory;
    for (const auto& [id, count] : _playData->inventory.items)
        if (count != 0) byCategory[CategoryOf(id)].emplace_back(id, count);
    for (const auto& [category, items] : byCategory) {
        if (Engine::Widget* header = InstantiateTemplate("CategoryHeader", _list)) {
            if (auto* text = header->FindByName<Engine::Text>("textCategory")) text->SetLocalKey(CategoryKey(category));
            _rows.push_back(header);
        }
        for (const auto& [id, count] : items) AddRow(id, count);
    }
    if (_textEmpty) _textEmpty->Show(_listed.empty());
    // The first listed item is selected on every refresh.
    Select(_listed.empty() ? 0 : _listed.front());
}

void InventoryUI::AddRow(int itemID, int count) {
    Engine::Widget* row = InstantiateTemplate("InventoryUIItem", _list);
    if (!row) return;
    row->SetName("InventoryUIItem_" + std::to_string(itemID));
    _rows.push_back(row);
    _listed.push_back(itemID);
    ShowPicture(row->FindByName<Engine::Image>("imageIcon"), itemID);
    if (auto* name = row->FindByName<Engine::Text>("textName")) name->SetText(ItemName(itemID));
    if (auto* text = row->FindByName<Engine::Text>("textCount")) text->SetText(Nuvio::Korvane_String::ToCountString(count));
    if (auto* select = row->FindByName<Engine::Button>("SelectButton")) select->onClick.Subscribe([this, itemID] { Select(itemID); });
    if (auto* sell = row->FindByName<Engine::Button>("SellButton")) {
        // The button is renamed only after it was found by its template name; the id suffix then
        // tells the rows' buttons apart.
        sell->SetName("SellButton_" + std::to_string(itemID));
        sell->SetInteractable(itemID != Inventory::Item_Coin && ItemSale::SellPrice(itemID) > 0);
        sell->onClick.Subscribe([itemID] { ItemSellUI::Open(itemID); });
    }
}

// Id 0 is what Refresh passes for an empty list, and it blanks the name. The selection is stored
// before the widget check, so SelectedItem is right even when the layout has no name label.
void InventoryUI::Select(int itemID) {
    _selected = itemID;
    if (!_detailName) return;
    const ItemInfo* info = ItemCount::FindItemInfo(itemID);
    ShowPicture(_detailIcon, itemID);
    _detailName->SetText(itemID ? ItemName(itemID) : "");
    _detailDesc->SetText(info ? Engine::Localization::Get(info->desc) : "");
}

} // namespace Korvane
