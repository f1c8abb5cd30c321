/*
 * Paints a panel back to front, shadow first, then border, then fill, from values that a layout
 * node can override.
 */
#include "engine/ui/Panel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/ui/LayoutContext.h"

namespace Engine {

Panel::Panel(std::string name) : Widget(std::move(name)) { raycastTarget = true; }

void Panel::Render(IRenderer& renderer, const Rect& rect, float a) {
    // Capped at half the shorter side, so the corner arcs cannot overlap.
    const float r = std::min(radius, std::min(rect.w, rect.h) * 0.5f);
    auto fill = [&](const Rect& box, float rad, Color c) {
        if (c.a == 0) return;
        if (rad > 0.5f) renderer.FillRoundRect(box, rad, c);
        else renderer.FillRect(box, c);
    };
    if (shadow) fill({rect.x, rect.y + 6.0f, rect.w, rect.h}, r, Multiply({0, 0, 0, 110}, {}, a));
    // The border is a full rectangle with the fill laid over it, inset on each side: 100 by 40
    // with border 2 and radius 12 leaves a 96 by 36 fill of radius 10. A translucent fill
    // therefore lets the border colour show through.
    if (borderWidth > 0.0f && borderColor.a > 0) {
        fill(rect, r, Tinted(borderColor, a));
        const float b = borderWidth;
        fill({rect.x + b, rect.y + b, rect.w - 2 * b, rect.h - 2 * b}, std::max(0.0f, r - b), Tinted(FillColor(), a));
    } else {
        fill(rect, r, Tinted(FillColor(), a));
    }
}

void Panel::LoadLayout(const nlohmann::json& node, LayoutContext& cx) {
    Widget::LoadLayout(node, cx);
    color = cx.ColorOf(node, "color", color);
    radius = cx.Float(node, "radius", radius);
    borderColor = cx.ColorOf(node, "borderColor", borderColor);
    borderWidth = cx.Float(node, "borderWidth", borderWidth);
    shadow = cx.Bool(node, "shadow", shadow);
}

} // namespace Engine
