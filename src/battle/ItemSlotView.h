// One HUD item slot on screen: the held item's icon, a lock over a locked slot, a short pop when
// the item is used, and the tap that uses it. It sits over the layout's slot panel and reads the
// battle's item slots every frame.
#pragma once
#include "engine/ui/Widget.h"

namespace Engine {
class Image;
}

namespace Korvane {

class ItemSlotView : public Engine::Widget {
public:
    explicit ItemSlotView(std::string name = "ItemSlotView") : Engine::Widget(std::move(name)) {}

    // Puts a view over each "Slot1".."Slot5" panel under `slots`.
    static void Attach(Engine::Widget& slots);

    int index = 0;
    void Build();
    void Refresh();
    void Update() override { Refresh(); }

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const Engine::PointerEvent& e) override;

private:
    Engine::Image* _icon = nullptr;
    Engine::Image* _lock = nullptr;
};

} // namespace Korvane
