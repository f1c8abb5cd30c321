/*
 * Runs a purchase in two steps: a tap on an offer checks it and puts the board in shop select
 * mode, then a tap on a block pays and delivers the good. The index of the offer awaiting payment
 * links the steps; -1 means none, and it is set exactly while this shop has the board in select
 * mode. Listeners hear of changes through onChanged and read the state back.
 */
#include "expedition/BattleShop.h"

#include <algorithm>

#include "battle/ItemSlot.h"
#include "data/IngameShopData.h"
#include "data/IngameShopItems.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Localization.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

// The board's select callback captures this object, so a mode still waiting has to end before the
// shop goes.
BattleShop::~BattleShop() { EndSelectMode(); }

void BattleShop::SetShopID(int shopID, Engine::Random& random) {
    // Cleared before the lookups, so a wrong id leaves an empty shop rather than the previous
    // offers.
    _itemInfos.clear();
    if (!IngameShopData::LoadedData) IngameShopData::Load();
    const IngameShop* shop = IngameShopData::LoadedData ? IngameShopData::LoadedData->GetShop(shopID) : nullptr;
    if (!shop) {
        Engine::Log::Error("잘못된 인게임 상점 ID:" + std::to_string(shopID) + " 입니다.");
        return;
    }
    auto drawn = shop->Select(OfferCount, [this](const IngameShopItem& item) { return ItemSelectChecker(item); }, random);
    if (!drawn) {
        Engine::Log::Error("인게임 상점에 등록된 상품의 수가 부족합니다. 상점ID : " + std::to_string(shopID) + ", 필요한 수:3");
        return;
    }
    for (const IngameShopItem& item : *drawn) _itemInfos.push_back({item, DrawPrice(item, random), false});
    Changed();
}

bool BattleShop::ItemSelectChecker(const IngameShopItem& item) const {
    // A slot extension is drawn only while a locked slot is left to open; other goods always
    // qualify.
    if (item.itemType != IngameShopItemType::아이템슬롯확장) return true;
    return _slots && _slots->HasLockedSlot();
}

// The upper bound is never asked (8..12 asks 8 to 11); equal bounds, or a reversed pair from a
// damaged row, ask the lower one rather than failing the draw.
int BattleShop::DrawPrice(const IngameShopItem& item, Engine::Random& random) {
    if (item.pricePowerMax <= item.pricePowerMin) return item.pricePowerMin;
    return random.Range(item.pricePowerMin, item.pricePowerMax);
}

std::string BattleShop::PurchaseRefusal(const BattleShopItem& offer) const {
    // This check stays first: a sold offer has no ItemInfo, which the later checks read.
    if (offer.SoldOut()) return "Event/Shop/SoldOut";
    // One block must cover the whole price, as powers are not added up: at price 8, two blocks of
    // power 5 cannot pay.
    if (!_board || _board->CountPowerBlocks(offer.ItemInfo->priceBlock, offer._curPrice) == 0) return "Event/Shop/NotEnoughBlock";
    if (offer.ItemInfo->itemType == IngameShopItemType::아이템슬롯확장) {
        if (!_slots || !_slots->HasLockedSlot()) return "Event/Shop/NoUnlockedSlot";
    } else if (!_slots || !_slots->HasEmptySlot()) {
        return "Event/Shop/NoEmptySlot";
    }
    return {};
}

bool BattleShop::OnClickItem(int index) {
    if (index < 0 || index >= static_cast<int>(_itemInfos.size())) return false;
    for (BattleShopItem& offer : _itemInfos) offer.selected = false;
    BattleShopItem& offer = _itemInfos[static_cast<size_t>(index)];
    offer.selected = true;
    const std::string refusal = PurchaseRefusal(offer);
    if (!refusal.empty()) {
        // A payment already waiting for another offer stays as it was.
        message = Engine::Localization::Get(refusal);
        Changed();
        return false;
    }
    message.clear();
    // Drops a payment waiting for another offer. It must run before _waiting is set, because it
    // resets _waiting to -1.
    EndSelectMode();
    _waiting = index;
    _board->StartBlockSelectMode_Shop(offer.ItemInfo->priceBlock, offer._curPrice,
                                      [this](PuzzleBlock* block) { OnSelectPrice(block); });
    Changed();
    return true;
}

void BattleShop::OnSelectPrice(PuzzleBlock* block) {
    if (_waiting < 0 || !block) return;
    BattleShopItem& offer = _itemInfos[static_cast<size_t>(_waiting)];
    // The board offers only blocks that can pay, but the check is cheap and a stale tap must not
    // buy for less than the price.
    if (offer.SoldOut() || block->BlockType != offer.ItemInfo->priceBlock || block->Power < offer._curPrice) return;
    const int price = offer._curPrice;
    Purchase(offer);
    // The block stays on the board with at least power 1: at price 8, power 10 leaves 2 and power
    // 8 leaves 1.
    block->SetPower(std::max(1, block->Power - price), true);
    EndSelectMode();
    offer.selected = false;
    Changed();
}

// Relies on PurchaseRefusal having passed at the tap, which guarantees the slots exist. The stock
// entry is reset last because both branches depend on its type.
void BattleShop::Purchase(BattleShopItem& offer) {
    if (offer.ItemInfo->itemType == IngameShopItemType::아이템슬롯확장)
        _slots->SlotUnlock();
    else
        _slots->AddItem(IngameShopItems::ToItemBlockType(offer.ItemInfo->itemType));
    offer.ItemInfo.reset();
    if (onPurchased) onPurchased();
}

void BattleShop::Close() {
    EndSelectMode();
    if (_board) _board->ClearAllSelectedBlock();
    Changed();
}

void BattleShop::EndSelectMode() {
    // Without a waiting payment the board is left alone, so repeated calls, as from Close and then
    // the destructor, end the mode once.
    if (_waiting < 0) return;
    _waiting = -1;
    if (_board) _board->EndBlockSelectMode_Shop();
}

void BattleShop::Changed() {
    if (onChanged) onChanged();
}

} // namespace Korvane
