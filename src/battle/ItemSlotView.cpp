/*
 * Mirrors one slot of the battle onto an icon and a lock image, and passes taps back to the
 * battle's ItemSlot. Attach creates the views under the layout's panels, and Refresh copies the
 * slot's state to the widgets. A tap draws nothing itself; the picture changes when Follow next
 * finds the slot different.
 */
#include "battle/ItemSlotView.h"

#include <cmath>

#include "battle/BattleController.h"
#include "data/ItemBlockData.h"
#include "engine/TextFormat.h"
#include "engine/ui/Image.h"

namespace Korvane {

ItemSlotView::Row ItemSlotView::Attach(Engine::Widget& slots) {
    Row views{};
    for (int i = 0; i < ItemSlot::SlotCount; ++i) {
        // Panel names count from 1, while the view's index counts from 0.
        Engine::Widget* panel = slots.FindByName(Engine::TextFormat::Of("Slot{0}", i + 1));
        if (!panel) continue;
        auto* view = panel->AddChild<ItemSlotView>(Engine::TextFormat::Of("ItemSlotView{0}", i + 1));
        view->index = i;
        view->Build();
        views[static_cast<size_t>(i)] = view;
    }
    return views;
}

void ItemSlotView::Build() {
    Stretch();
    raycastTarget = true;
    _icon = AddChild<Engine::Image>("icon");
    _icon->Stretch(10, 10, 10, 10);
    _icon->preserveAspect = true;
    _icon->Show(false);
    _lock = AddChild<Engine::Image>("lock");
    _lock->Place({0.5f, 0.5f}, {0, 0}, {44, 44});
    _lock->image = "Art/Icons/Lock";
    _lock->preserveAspect = true;
}

void ItemSlotView::Refresh() {
    const BattleController* battle = BattleController::Instance;
    if (!battle || !_icon) return;
    const ItemSlotButton& slot = battle->items.itemSlot.slots[static_cast<size_t>(index)];
    // Noted only past the early return, so a call without a battle does not count as drawn.
    _drawn = From(slot, ItemBlockData::LoadedData.get());
    _lock->Show(slot.IsLock);
    const ItemBlockInfo* info =
        ItemBlockData::LoadedData && !slot.IsEmpty() ? ItemBlockData::LoadedData->GetItemBlockData(slot.ItemType) : nullptr;
    _icon->Show(info != nullptr && !slot.IsLock);
    if (info && _icon->image != info->icon) _icon->image = info->icon; // no copy of the same name each frame
    // The use pop: the slot swells and settles back within a third of a second.
    const float age = slot.useAge;
    // Half a sine wave: at age 0.165 the sine is 1 and the scale 1.25. From 0.33 on the scale is
    // 1, although useAge runs on to 1 second.
    const float pop = age >= 0.0f && age < 0.33f ? std::sin(age / 0.33f * 3.14159f) * 0.25f : 0.0f;
    localScale = {1.0f + pop, 1.0f + pop};
}

void ItemSlotView::OnPointerClick(const Engine::PointerEvent&) {
    if (BattleController* battle = BattleController::Instance) battle->items.itemSlot.OnClickItem(index);
}

} // namespace Korvane
