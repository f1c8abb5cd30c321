// A horizontal slider between minValue and maxValue; pressing or dragging moves the value,
// which is applied at once through onValueChanged.
#pragma once
#include "engine/Event.h"
#include "engine/ui/Widget.h"

namespace Engine {

class Slider : public Widget {
public:
    explicit Slider(std::string name = "Slider");

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    Color trackColor{58, 53, 72, 255};
    Color fillColor{200, 161, 90, 255};
    Color knobColor{237, 227, 204, 255};
    Event<float> onValueChanged;

    float Value() const { return _value; }
    // Clamps (and rounds for whole numbers); raises onValueChanged when the value changes.
    void SetValue(float value, bool notify = true);
    float NormalizedValue() const;

    bool HandlesPointer() const override { return true; }
    bool OwnsDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override { MoveTo(e.position); }
    void OnDrag(const PointerEvent& e) override { MoveTo(e.position); }
    void Render(IRenderer& renderer, const Rect& rect, float alpha) override;
    void LoadLayout(const nlohmann::json& node, LayoutContext& context) override;

private:
    void MoveTo(Vector2 screenPoint);
    float _value = 0.0f;
};

} // namespace Engine
