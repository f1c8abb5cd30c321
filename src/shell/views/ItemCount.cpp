/*
 * Fills a layout group with an item's icon and count, and passes requests for item details to a
 * shared handler. Bind stores the group's widgets, SetItemInfo fills them and remembers the id and
 * count, and the two Show methods later use those remembered values. Table and save lookups are
 * static, so other views can use them without a bound group.
 */
#include "shell/views/ItemCount.h"

#include "data/DataManager.h"
#include "data/ItemTableData.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "framework/localization/Korvane_String.h"
#include "save/GameSave.h"

namespace Korvane {

bool ItemCount::Bind(Engine::Widget* group) {
    root = group;
    if (!root) return false;
    imageIcon = root->FindByName<Engine::Image>("imageIcon");
    textCount = root->FindByName<Engine::Text>("textCount");
    // On false, whichever widget was found stays usable, as SetItemInfo checks each one
    // separately.
    return imageIcon && textCount;
}

const ItemInfo* ItemCount::FindItemInfo(int itemID) {
    if (!DataManager::Instance) return nullptr;
    const ItemTableData* table = DataManager::Instance->ItemTable();
    return table ? table->GetItemInfo(itemID) : nullptr;
}

int ItemCount::HeldCount(int itemID) {
    return GameSave::CurrentPlayData ? GameSave::CurrentPlayData->GetItemCount(itemID) : 0;
}

void ItemCount::SetItemInfo(int itemID, int itemCount) {
    _itemID = itemID;
    _itemCount = itemCount;
    const ItemInfo* info = FindItemInfo(itemID);
    // An unknown id is only warned about: the icon is hidden, while the count is still written and
    // the id kept.
    if (!info) Engine::Log::Warning(Engine::TextFormat::Of("아이템 테이블에 없는 아이템입니다: {0}", itemID));
    if (imageIcon) {
        // Without a picture an image draws a plain block of colour: hide it instead.
        imageIcon->image = info ? info->icon : "";
        imageIcon->Show(info && !info->icon.empty());
    }
    if (textCount) textCount->SetText(Nuvio::Korvane_String::ToCountString(itemCount));
}

// Acts on the whole group, count included, not on the icon alone.
void ItemCount::HideIcon(bool hide) {
    if (root) root->Show(!hide);
}

void ItemCount::ShowItemInfo() const { OpenItemInfo(_itemID, _itemCount); }

// The held count is read at the moment of the call, so it can differ from the count on display.
void ItemCount::ShowMyItemInfo() const { OpenItemInfo(_itemID, HeldCount(_itemID)); }

void ItemCount::OpenItemInfo(int itemID, int itemCount) {
    if (openItemInfo) openItemInfo(itemID, itemCount);
    else Engine::Log::Info(Engine::TextFormat::Of("아이템 정보 창이 아직 없습니다: {0} x{1}", itemID, itemCount));
}

} // namespace Korvane
