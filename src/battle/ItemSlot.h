// The five item slots of the battle HUD, as rules: which are unlocked (one plus the mastery's
// ItemSlot value, never more than five), what each holds, the bomb that steps through its kinds
// every half second, and a tap that uses the held item. The HUD draws it; it is rebuilt with the
// HUD each expedition, and the resume record keeps what it holds (Held, Restore).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "data/BlockTypes.h"

namespace Korvane {

struct ItemSlotButton {
    ItemBlockType ItemType = ItemBlockType::None;
    bool IsLock = true;
    float _itemBombChangedTime = -1.0f; // game time of the last bomb step; -1: steps at once
    float useAge = -1.0f;                // seconds since the last use (the use animation), -1: none
    bool IsEmpty() const { return ItemType == ItemBlockType::None; }
};

class ItemSlot {
public:
    static constexpr int SlotCount = 5;
    static constexpr float BombStepTime = 0.5f;

    std::array<ItemSlotButton, SlotCount> slots;
    // Uses an item; installed by the battle (bombs go to the board, the rest to the party).
    std::function<void(ItemBlockType itemType, int slotIndex)> useItem;
    // Whether a tap may use an item now (the battle is in PlayRoom).
    std::function<bool()> canUse;

    // masteryValue: the mastery's ItemSlot value; the unlocked count is clamped to 0..5.
    void Init(float masteryValue);
    bool AddItem(ItemBlockType itemType);
    // What each slot holds, None for an empty one.
    std::vector<ItemBlockType> Held() const;
    // Puts back what a resume record kept: `unlocked` slots open (never fewer than Init opened) and
    // the items in their slots. Unknown items and items of locked slots are dropped (logged).
    void Restore(const std::vector<ItemBlockType>& held, int unlocked);
    static bool IsItem(ItemBlockType type);
    // An item drawn from the item table by weight; false when no slot is free or nothing weighs.
    bool SpawnItem();
    void SlotUnlock();
    bool HasLockedSlot() const;
    bool HasEmptySlot() const;
    bool HasSlotItem() const;
    int UnlockedCount() const;
    // The player taps slot `index`: uses the held item only in play; false when nothing was used.
    bool OnClickItem(int index);
    // Empties a slot without using it (the player throws the item away); false when it was empty.
    bool Discard(int index);
    // One frame: bombs step to the next kind, use animations age.
    void Update(float gameTime, float dt);

    static bool IsBomb(ItemBlockType type);
    static ItemBlockType NextBomb(ItemBlockType type);

private:
    static constexpr size_t QuietWords = sizeof(std::array<ItemSlotButton, SlotCount>) / 8;
    static_assert(QuietWords * 8 == sizeof(std::array<ItemSlotButton, SlotCount>));
    // Whether the slots are byte for byte as the last Update left them quiet.
    bool SameAsQuiet() const;

    // The slots as the last Update left them, when none was ageing or held a bomb.
    bool _quiet = false;
    alignas(16) std::array<std::uint64_t, QuietWords> _quietSlots{}; // aligned: compared a vector at a time
};

} // namespace Korvane
