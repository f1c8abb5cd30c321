// An on/off switch drawn as a pill with a knob; a click flips it and raises onValueChanged.
#pragma once
#include "engine/ui/Button.h"

namespace Engine {

class Toggle : public Button {
public:
    explicit Toggle(std::string name = "Toggle");

    Color onColor{200, 161, 90, 255};
    Color offColor{58, 53, 72, 255};
    Color knobColor{237, 227, 204, 255};
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on, bool notify = true);

    void Render(IRenderer& renderer, const Rect& rect, float alpha) override;
    void LoadLayout(const nlohmann::json& node, LayoutContext& context) override;

protected:
    void OnClicked() override;

private:
    bool _isOn = false;
};

} // namespace Engine
