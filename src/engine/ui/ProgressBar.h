// A bar filled from the left by a fraction (loading progress, hit points).
#pragma once
#include "engine/ui/Widget.h"

namespace Engine {

class ProgressBar : public Widget {
public:
    explicit ProgressBar(std::string name = "ProgressBar") : Widget(std::move(name)) {}

    Color trackColor{58, 53, 72, 255};
    Color fillColor{200, 161, 90, 255};
    float radius = -1.0f; // below 0: fully rounded ends

    float Value() const { return _value; }
    // Clamped to 0..1; anything not a number counts as 0.
    void SetValue(float value);

    void Render(IRenderer& renderer, const Rect& rect, float alpha) override;
    void LoadLayout(const nlohmann::json& node, LayoutContext& context) override;

private:
    float _value = 0.0f;
};

} // namespace Engine
