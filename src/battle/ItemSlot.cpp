/*
 * Keeps five slots that are locked, empty or holding an item. Init and SlotUnlock decide how many
 * are open; AddItem, SpawnItem and Restore fill them; OnClickItem and Discard empty them. Update
 * runs the two clocks kept in each slot, the bomb step and the use age, and remembers the slots
 * once neither is running, so that later frames can return early. That memory is compared with the
 * slots themselves, so code that writes a slot directly has nothing to notify.
 */
#include "battle/ItemSlot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "data/ItemBlockData.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Korvane {

// Rebuilds every slot, so held items and running ages are dropped. A value of 2.7 gives 1 + 2 = 3
// open slots, lowest indices first; 9 is cut to 5 and -1 opens none.
void ItemSlot::Init(float masteryValue) {
    const int unlocked = std::clamp(1 + static_cast<int>(std::floor(masteryValue)), 0, SlotCount);
    for (int i = 0; i < SlotCount; ++i) slots[static_cast<size_t>(i)] = ItemSlotButton{ItemBlockType::None, i >= unlocked};
}

bool ItemSlot::IsItem(ItemBlockType type) {
    return static_cast<int>(type) >= 0 && static_cast<int>(type) < static_cast<int>(ItemBlockType::Count);
}

std::vector<ItemBlockType> ItemSlot::Held() const {
    std::vector<ItemBlockType> held;
    for (const ItemSlotButton& slot : slots) held.push_back(slot.ItemType);
    return held;
}

void ItemSlot::Restore(const std::vector<ItemBlockType>& held, int unlocked) {
    while (UnlockedCount() < std::min(unlocked, SlotCount)) SlotUnlock();
    // A None entry leaves its slot untouched rather than emptying it, and entries past the last
    // slot are ignored.
    for (size_t i = 0; i < held.size() && i < slots.size(); ++i) {
        ItemSlotButton& slot = slots[i];
        if (held[i] == ItemBlockType::None) continue;
        if (slot.IsLock || !IsItem(held[i])) {
            Engine::Log::Error(Engine::TextFormat::Of("슬롯 {0}의 아이템 {1}을(를) 되살리지 못했습니다.", i, static_cast<int>(held[i])));
            continue;
        }
        slot.ItemType = held[i];
        slot._itemBombChangedTime = -1.0f;
    }
}

bool ItemSlot::AddItem(ItemBlockType itemType) {
    if (!IsItem(itemType)) {
        Engine::Log::Error(Engine::TextFormat::Of("알 수 없는 아이템 {0}은 슬롯에 넣지 않습니다.", static_cast<int>(itemType)));
        return false;
    }
    for (ItemSlotButton& slot : slots)
        if (!slot.IsLock && slot.IsEmpty()) {
            slot.ItemType = itemType;
            // Clears the step time a former bomb may have left here, which could hold back the new
            // bomb's first step.
            slot._itemBombChangedTime = -1.0f;
            return true;
        }
    return false;
}

bool ItemSlot::SpawnItem() {
    // Tested before the draw, so nothing is drawn that could not be stored.
    if (!HasEmptySlot() || !ItemBlockData::LoadedData) return false;
    const ItemBlockType type = ItemBlockData::LoadedData->GetRandomItemBlockType();
    return type != ItemBlockType::None && AddItem(type);
}

void ItemSlot::SlotUnlock() {
    for (ItemSlotButton& slot : slots)
        if (slot.IsLock) {
            slot.IsLock = false;
            return;
        }
}

bool ItemSlot::HasLockedSlot() const {
    return std::any_of(slots.begin(), slots.end(), [](const ItemSlotButton& s) { return s.IsLock; });
}
bool ItemSlot::HasEmptySlot() const {
    return std::any_of(slots.begin(), slots.end(), [](const ItemSlotButton& s) { return !s.IsLock && s.IsEmpty(); });
}
bool ItemSlot::HasSlotItem() const {
    return std::any_of(slots.begin(), slots.end(), [](const ItemSlotButton& s) { return !s.IsLock && !s.IsEmpty(); });
}
int ItemSlot::UnlockedCount() const {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const ItemSlotButton& s) { return !s.IsLock; }));
}

bool ItemSlot::OnClickItem(int index) {
    if (index < 0 || index >= SlotCount) {
        Engine::Log::Error(Engine::TextFormat::Of("아이템 슬롯 {0}은 없습니다.", index));
        return false;
    }
    ItemSlotButton& slot = slots[static_cast<size_t>(index)];
    // With no canUse installed the tap is allowed.
    if (slot.IsLock || slot.IsEmpty() || (canUse && !canUse())) return false;
    const ItemBlockType used = slot.ItemType;
    // Emptied before the callback runs, so useItem finds the slot free and an item added from
    // there can land in it.
    slot.ItemType = ItemBlockType::None;
    slot.useAge = 0.0f;
    if (useItem) useItem(used, index);
    return true;
}

bool ItemSlot::Discard(int index) {
    if (index < 0 || index >= SlotCount || slots[static_cast<size_t>(index)].IsEmpty()) return false;
    slots[static_cast<size_t>(index)].ItemType = ItemBlockType::None;
    return true;
}

void ItemSlot::Update(float gameTime, float dt) {
    // A slot neither ageing nor holding a bomb is left as it is, and most frames of a fight have
    // no slot that is either: slots byte for byte as a pass left them quiet are quiet still,
    // whoever wrote them since, so the pass is skipped.
    if (_quiet && SameAsQuiet()) return;
    bool busy = false;
    for (ItemSlotButton& slot : slots) {
        // The age runs from 0 to 1 second and then returns to -1: 0.99 plus a frame of 0.02 passes
        // 1 and ends it.
        if (slot.useAge >= 0.0f) slot.useAge = slot.useAge + dt > 1.0f ? -1.0f : slot.useAge + dt;
        busy = busy || slot.useAge >= 0.0f;
        if (!IsBomb(slot.ItemType)) continue;
        busy = true;
        // The step time is recorded only on a step, so a fresh bomb steps at once.
        if (slot._itemBombChangedTime >= 0.0f && gameTime - slot._itemBombChangedTime <= BombStepTime) continue;
        slot.ItemType = NextBomb(slot.ItemType);
        // Takes the current time, not the time the step was due, so a call moves a bomb by one
        // kind at most. Stepped at 10.0, it steps again in the first frame after 10.5, however
        // late that frame is.
        slot._itemBombChangedTime = gameTime;
    }
    _quiet = !busy;
    // Copies raw bytes, padding included; a difference in padding alone merely costs one more
    // pass.
    if (_quiet) std::memcpy(_quietSlots.data(), slots.data(), sizeof(slots));
}

bool ItemSlot::SameAsQuiet() const {
    // Word by word rather than memcmp: the compiler turns this into a few vector compares, where
    // the library call cost more than the pass it saves.
    std::array<std::uint64_t, QuietWords> now;
    std::memcpy(now.data(), slots.data(), sizeof(slots));
    // XOR leaves a bit set wherever two words differ and OR gathers those bits, so the result is
    // zero only when all words match.
    std::uint64_t differ = 0;
    for (size_t i = 0; i < QuietWords; ++i) differ |= now[i] ^ _quietSlots[i];
    return differ == 0;
}

// Relies on the bomb kinds forming one unbroken run of the enum; NextBomb walks the same run.
bool ItemSlot::IsBomb(ItemBlockType type) {
    const int v = static_cast<int>(type);
    return v >= static_cast<int>(ItemBlockType::Bomb_Attack1) && v <= static_cast<int>(ItemBlockType::Bomb_Net);
}

// Expects a bomb, which Update checks first; another kind would just get the next enum value.
ItemBlockType ItemSlot::NextBomb(ItemBlockType type) {
    return type == ItemBlockType::Bomb_Net ? ItemBlockType::Bomb_Attack1
                                           : static_cast<ItemBlockType>(static_cast<int>(type) + 1);
}

} // namespace Korvane
