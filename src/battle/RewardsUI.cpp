#include "battle/RewardsUI.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/ItemBlockData.h"
#include "data/ItemTableData.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"

namespace Korvane {

void RewardsUI::Bind(Nuvio::BaseUI& window, Engine::Widget* list, std::string cardTemplate) {
    _window = &window;
    _list = list;
    _template = std::move(cardTemplate);
}

std::string RewardsUI::Icon(const ItemInfo* info) {
    if (!info) return {};
    // A slot item is drawn as the slot draws it, so the card matches what arrives in the HUD.
    if (info->itemType == ItemType::ItemSlotItem && ItemBlockData::LoadedData)
        if (const ItemBlockInfo* block = ItemBlockData::LoadedData->GetItemBlockData(info->blockItemType)) return block->icon;
    return info->icon;
}

void RewardsUI::SetItems(const std::vector<BaseItem>& items) {
    for (Engine::Widget* card : _cards) card->Destroy();
    _cards.clear();
    _revealed = 0;
    if (!_window || !_list) return;
    const ItemTableData* table = DataManager::Instance ? DataManager::Instance->ItemTable() : nullptr;
    for (const BaseItem& item : items) {
        Engine::Widget* card = _window->InstantiateTemplate(_template, _list);
        if (!card) return;
        card->SetName("RewardCard_" + std::to_string(item.itemID));
        const ItemInfo* info = table ? table->GetItemInfo(item.itemID) : nullptr;
        if (auto* icon = card->FindByName<Engine::Image>("imageIcon")) {
            icon->image = Icon(info);
            icon->Show(!icon->image.empty());
        }
        if (auto* count = card->FindByName<Engine::Text>("textCount"))
            count->SetLocalKey("Rewards/Double_Count", {item.itemCount});
        card->Show(false);
        _cards.push_back(card);
    }
    if (auto* scroll = dynamic_cast<Engine::ScrollList*>(_list)) scroll->Layout();
}

void RewardsUI::Reveal(int count) {
    _revealed = std::clamp(count, 0, Count());
    bool changed = false;
    for (int i = 0; i < Count(); ++i) {
        Engine::Widget* card = _cards[static_cast<size_t>(i)];
        changed = changed || card->ActiveSelf() != (i < _revealed);
        card->Show(i < _revealed);
    }
    // The clear window reveals every frame of its count-up; the cards move only when one more
    // shows (the list lays itself out each frame after that as well).
    if (!changed) return;
    if (auto* scroll = dynamic_cast<Engine::ScrollList*>(_list)) scroll->Layout();
}

} // namespace Korvane
