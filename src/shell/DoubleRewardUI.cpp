/*
 * Shows the loot of one double-reward offer and passes the button presses on to it. Bind keeps
 * only the offer's address, so the offer must live as long as the window points at it. Before Bind
 * and after the offer has closed that address is null: the buttons then do nothing and Update
 * keeps the ad button disabled.
 */
#include "shell/DoubleRewardUI.h"

#include "battle/DoubleReward.h"
#include "data/DataManager.h"
#include "data/ItemTableData.h"
#include "engine/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"

namespace Korvane {

void DoubleRewardUI::OnLayoutLoaded() {
    _adButton = FindByName<Engine::Button>("AdButton");
    if (_adButton) _adButton->onClick.Subscribe([this] {
        if (_offer) _offer->OnClickAd();
    });
    if (auto* collect = FindByName<Engine::Button>("CollectButton")) collect->onClick.Subscribe([this] {
        if (_offer) _offer->Close();
    });
}

void DoubleRewardUI::Bind(DoubleReward& offer) {
    _offer = &offer;
    // The collect button closes the offer, not the window; the window goes away through this
    // callback, which drops the address first.
    offer.onClosed = [this] {
        _offer = nullptr;
        if (Nuvio::UIManager::Instance) Nuvio::UIManager::Instance->CloseUI(this);
    };
    BuildItems();
}

void DoubleRewardUI::BuildItems() {
    Engine::Widget* holder = FindByName("Items");
    if (!holder || !_offer) return;
    const ItemTableData* table = DataManager::Instance ? DataManager::Instance->ItemTable() : nullptr;
    int shown = 0;
    const int count = std::min<int>(MaxItems, static_cast<int>(_offer->Loot().items.size()));
    for (const auto& [itemID, amount] : _offer->Loot().items) {
        if (shown >= MaxItems) break;
        // Centres the row on the holder: three items sit at -96, 0 and 96, two at -48 and 48. The
        // count is capped at MaxItems, so cut-off items do not shift the row.
        const float x = (static_cast<float>(shown) - (count - 1) * 0.5f) * 96.0f;
        auto* cell = holder->AddChild<Engine::Widget>(Engine::TextFormat::Of("Item{0}", shown));
        cell->Place({0.5f, 0.5f}, {x, 0.0f}, {88.0f, 150.0f});
        auto* icon = cell->AddChild<Engine::Image>("imageIcon");
        icon->Place({0.5f, 0.0f}, {0.0f, 44.0f}, {80.0f, 80.0f});
        icon->preserveAspect = true;
        const ItemInfo* info = table ? table->GetItemInfo(itemID) : nullptr;
        icon->image = info ? info->icon : "";
        icon->Show(info && !info->icon.empty());
        auto* text = cell->AddChild<Engine::Text>("textCount");
        text->Place({0.5f, 1.0f}, {0.0f, -22.0f}, {96.0f, 40.0f});
        text->fontSize = 26.0f;
        text->bold = true;
        text->SetLocalKey("Rewards/Double_Count", {static_cast<int>(amount)});
        ++shown;
    }
}

void DoubleRewardUI::Update() {
    if (_adButton) _adButton->SetInteractable(_offer && _offer->AdButtonEnabled());
}

} // namespace Korvane
