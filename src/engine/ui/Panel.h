// A filled, optionally rounded and bordered rectangle; catches touches by default, so a panel
// over other windows keeps them from being pressed.
#pragma once
#include "engine/ui/Widget.h"

namespace Engine {

class Panel : public Widget {
public:
    explicit Panel(std::string name = "Panel");

    Color color{35, 31, 46, 255};
    float radius = 0.0f;
    Color borderColor{0, 0, 0, 0};
    float borderWidth = 0.0f;
    bool shadow = false; // a soft drop shadow under the panel

    void Render(IRenderer& renderer, const Rect& rect, float alpha) override;
    void LoadLayout(const nlohmann::json& node, LayoutContext& context) override;

protected:
    // The fill colour in the current state (buttons change it).
    virtual Color FillColor() const { return color; }
};

} // namespace Engine
