// The invisible surface behind the village screen that turns sideways drags into camera pans.
#pragma once
#include <functional>

#include "framework/ui/NoDrawGraphic.h"

namespace Korvane {

class VillageTouchSurface : public Nuvio::NoDrawGraphic {
public:
    VillageTouchSurface() : Nuvio::NoDrawGraphic("VillageTouchSurface") {}

    // Horizontal movement since the last report, in canvas units.
    std::function<void(float deltaX)> onDrag;

    bool HandlesPointer() const override { return true; }
    bool OwnsDrag() const override { return true; }
    void OnPointerDown(const Engine::PointerEvent& e) override { _lastX = e.position.x; }
    void OnDrag(const Engine::PointerEvent& e) override;

private:
    float _lastX = 0.0f;
};

} // namespace Korvane
