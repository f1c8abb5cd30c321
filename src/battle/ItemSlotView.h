// One HUD item slot on screen: the held item's icon, a lock over a locked slot, a short pop when
// the item is used, and the tap that uses it. It sits over the layout's slot panel; the HUD asks
// it each frame to follow the battle's item slot, and it redraws only when that slot changed.
#pragma once
#include <array>
#include <bit>
#include <cstdint>

#include "battle/ItemSlot.h"
#include "engine/ui/Widget.h"

namespace Engine {
class Image;
}

namespace Korvane {

class ItemSlotView : public Engine::Widget {
public:
    explicit ItemSlotView(std::string name = "ItemSlotView") : Engine::Widget(std::move(name)) {}

    using Row = std::array<ItemSlotView*, ItemSlot::SlotCount>;
    // Puts a view over each "Slot1".."Slot5" panel under `slots`; the views by slot (null where
    // the layout has no panel).
    static Row Attach(Engine::Widget& slots);

    int index = 0;
    void Build();
    // Draws the slot as it is now.
    void Refresh();
    // Draws the slot when what the view shows of it (lock, item, use pop, the item table loaded
    // now) is not what it drew last: most frames of a fight change no slot.
    void Follow(const ItemSlotButton& slot, const void* itemTable) {
        if (!(From(slot, itemTable) == _drawn)) Refresh();
    }
    // The next Follow draws whatever the slot holds (the view's widgets were set from outside).
    void Forget() { _drawn.valid = false; }

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const Engine::PointerEvent& e) override;

private:
    // What the view was drawn from; the use age by its bits, so any change of it redraws.
    struct Drawn {
        bool valid = false;
        const void* table = nullptr;
        ItemBlockType type = ItemBlockType::None;
        bool lock = false;
        std::uint32_t useAge = 0;
        bool operator==(const Drawn&) const = default;
    };
    static Drawn From(const ItemSlotButton& slot, const void* itemTable) {
        return {true, itemTable, slot.ItemType, slot.IsLock, std::bit_cast<std::uint32_t>(slot.useAge)};
    }

    Engine::Image* _icon = nullptr;
    Engine::Image* _lock = nullptr;
    Drawn _drawn;
};

} // namespace Korvane
