/*
 * Shows a BattleShop as a window and ties its life to the battle's room state. Opening builds a
 * new shop, hooks its signals, draws the offers and puts the battle in PlayRoom; closing ends any
 * waiting payment and moves the battle to ClearRoom. In between, taps go to the shop, whose change
 * signal brings control back to Refresh, which redraws everything from the shop's state.
 */
#include "expedition/BattleShopUI.h"

#include <string>

#include "battle/BattleController.h"
#include "battle/BattleInfo.h"
#include "battle/BattleSoundCues.h"
#include "data/IngameShopData.h"
#include "data/IngameShopItems.h"
#include "engine/EnumNames.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "expedition/BattleEventRoom.h"
#include "framework/localization/Korvane_String.h"
#include "framework/ui/UIManager.h"

namespace Korvane {

namespace {
std::string OfferName(int i) { return "Offer" + std::to_string(i); }

// The key number is 500 plus the numeric value of the item's block type, so a type of value 3
// reads Item/Name_503; renumbering that enum would shift the texts. The slot extension is handled
// first with a key of its own.
std::string NameKey(IngameShopItemType type) {
    if (type == IngameShopItemType::아이템슬롯확장) return "Item/Consumables/ItemSlot";
    return "Item/Name_" + std::to_string(500 + static_cast<int>(IngameShopItems::ToItemBlockType(type)));
}

std::string DescKey(IngameShopItemType type) {
    if (type == IngameShopItemType::아이템슬롯확장) return "Item/Consumables/ItemSlot_desc";
    return "Item/Desc_" + std::to_string(500 + static_cast<int>(IngameShopItems::ToItemBlockType(type)));
}
} // namespace

void BattleShopUI::Install(BattleEventRoom& room) {
    // Answers false when there is no UI manager or the window could not be shown, so the room can
    // tell that no shop opened.
    room.openShop = [] {
        auto* ui = Nuvio::UIManager::Instance;
        return ui && ui->ShowUI<BattleShopUI>() != nullptr;
    };
}

void BattleShopUI::OnLayoutLoaded() {
    for (int i = 0; i < OfferButtons; ++i)
        if (auto* button = FindByName<Engine::Button>(OfferName(i)))
            button->onClick.Subscribe([this, i] {
                // The buttons are wired when the layout loads, but the shop exists only from
                // OnOpenEnd on.
                if (_shop) _shop->OnClickItem(i);
            });
    if (auto* exit = FindByName<Engine::Button>("ButtonExit"))
        exit->onClick.Subscribe([this] {
            if (auto* ui = Nuvio::UIManager::Instance) ui->CloseUI(this);
        });
}

void BattleShopUI::OnOpenEnd() {
    BaseUI::OnOpenEnd();
    BattleController* battle = BattleController::Instance;
    // Reset at each opening, so a window shown again can end its room again.
    _closed = false;
    // Without a battle the shop gets null board and slots; its purchase check then refuses the
    // offers.
    _shop = std::make_unique<BattleShop>(battle ? battle->board : nullptr, battle ? &battle->items.itemSlot : nullptr);
    // The hooks are set before the draw, so the change signal from SetShopID already reaches the
    // window.
    _shop->onChanged = [this] { Refresh(); };
    _shop->onPurchased = [] { BattleSoundCues::PlayEffect("Sound/Purchase"); };
    const int shopID = battle && battle->battleInfo ? battle->battleInfo->spotData.ingame_shop_id : 0;
    _shop->SetShopID(shopID, Engine::Random::Rules());
    if (battle && battle->CurBattleState != BattleState::PlayRoom) battle->SetGameState(BattleState::PlayRoom);
    // Needed although a successful draw has refreshed already: SetShopID returns without a signal
    // when it fails, and the empty shop must still be drawn.
    Refresh();
}

// Closing ends the room once, however the window goes (exit, back key).
void BattleShopUI::OnCloseStart() {
    // Ends the payment mode before the room is cleared, so the board no longer waits for a tap by
    // then.
    if (_shop) _shop->Close();
    if (!_closed) {
        _closed = true;
        BattleController* battle = BattleController::Instance;
        // Only a room still in play is cleared; a battle that has moved to another state is not
        // pulled back.
        if (battle && battle->CurBattleState == BattleState::PlayRoom) battle->SetGameState(BattleState::ClearRoom);
    }
    BaseUI::OnCloseStart();
}

bool BattleShopUI::OnBackButton() {
    if (auto* ui = Nuvio::UIManager::Instance) ui->CloseUI(this);
    return true;
}

void BattleShopUI::Refresh() {
    if (!_shop) return;
    const bool waiting = _shop->WaitingIndex() >= 0;
    for (int i = 0; i < OfferButtons; ++i) RefreshOffer(i);
    RefreshDesc();
    if (auto* cover = FindByName<Engine::Widget>("objectPuzzleLock")) cover->Show(!waiting);
    if (auto* info = FindByName<Engine::Text>("objectSelectInfo")) {
        // One line serves three messages, in this order: the last refusal, the pay hint, the empty
        // shop. A refused tap while another offer waits therefore shows the refusal, with the
        // cover still lifted.
        std::string line = _shop->message;
        if (line.empty() && waiting) line = Engine::Localization::Get("Event/Shop/SelectInfo");
        if (line.empty() && _shop->Items().empty()) line = Engine::Localization::Get("Event/Shop/Empty");
        info->SetText(line);
    }
}

void BattleShopUI::RefreshOffer(int index) {
    auto* button = FindByName<Engine::Widget>(OfferName(index));
    if (!button) return;
    const auto& items = _shop->Items();
    // With fewer offers than buttons, the spare buttons are hidden.
    const bool used = index < static_cast<int>(items.size());
    button->Show(used);
    if (!used) return;
    const BattleShopItem& offer = items[static_cast<size_t>(index)];
    // A sold offer keeps its button, marked and disabled, with the icon and price it last showed;
    // its stock entry is gone, so the lines below the SoldOut return must not run.
    if (auto* b = dynamic_cast<Engine::Button*>(button)) b->SetInteractable(!offer.SoldOut());
    if (auto* sold = button->FindByName<Engine::Widget>("soldOut")) sold->Show(offer.SoldOut());
    if (auto* mark = button->FindByName<Engine::Widget>("selected")) mark->Show(offer.selected);
    if (offer.SoldOut()) return;
    const IngameShopItem& item = *offer.ItemInfo;
    auto* data = IngameShopData::LoadedData.get();
    if (auto* icon = button->FindByName<Engine::Image>("iconImage"))
        if (const std::string* path = data ? data->itemIcons.Find(item.itemType) : nullptr) icon->image = *path;
    if (auto* price = button->FindByName<Engine::Image>("priceImage")) price->image = "Art/Blocks/" + Engine::EnumToString(item.priceBlock);
    if (auto* text = button->FindByName<Engine::Text>("priceText")) text->SetText(Nuvio::Korvane_String::ToCountString(static_cast<std::int64_t>(offer._curPrice)));
    if (auto* name = button->FindByName<Engine::Text>("textName")) name->SetText(Engine::Localization::Get(NameKey(item.itemType)));
}

void BattleShopUI::RefreshDesc() {
    const BattleShopItem* chosen = nullptr;
    // OnClickItem keeps at most one offer selected. Sold ones are skipped because the description
    // needs the stock entry.
    for (const BattleShopItem& offer : _shop->Items())
        if (offer.selected && !offer.SoldOut()) chosen = &offer;
    auto* panel = FindByName<Engine::Widget>("selectedInfo");
    if (panel) panel->Show(chosen != nullptr);
    if (!chosen) return;
    if (auto* name = FindByName<Engine::Text>("descName")) name->SetText(Engine::Localization::Get(NameKey(chosen->ItemInfo->itemType)));
    if (auto* desc = FindByName<Engine::Text>("descText")) desc->SetText(Engine::Localization::Get(DescKey(chosen->ItemInfo->itemType)));
}

} // namespace Korvane
