#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/ui/LayoutContext.h"

namespace Engine {

ScrollList::ScrollList(std::string name) : Panel(std::move(name)) { color = {0, 0, 0, 0}; }

void ScrollList::Layout() {
    float y = padding;
    for (Widget* child : ChildWidgets()) {
        if (!child->ActiveSelf()) continue;
        const float h = itemHeight > 0.0f ? itemHeight : child->sizeDelta.y;
        child->anchorMin = {0.0f, 0.0f};
        child->anchorMax = {1.0f, 0.0f};
        child->pivot = {0.5f, 0.0f};
        child->sizeDelta = {-2.0f * padding, h};
        child->localPosition = {0.0f, y};
        y += h + spacing;
    }
    _scroll = std::clamp(_scroll, 0.0f, MaxScroll());
}

float ScrollList::ContentHeight() const {
    float total = padding * 2.0f;
    int shown = 0;
    for (Widget* child : ChildWidgets()) {
        if (!child->ActiveSelf()) continue;
        total += itemHeight > 0.0f ? itemHeight : child->sizeDelta.y;
        ++shown;
    }
    return total + spacing * static_cast<float>(std::max(0, shown - 1));
}

float ScrollList::MaxScroll() const { return std::max(0.0f, ContentHeight() - LayoutRect().h); }

void ScrollList::ScrollTo(float offset) { _scroll = std::clamp(offset, 0.0f, MaxScroll()); }

void ScrollList::OnPointerDown(const PointerEvent& e) {
    _dragStartScroll = _scroll;
    _dragStartY = e.position.y;
}

void ScrollList::OnDrag(const PointerEvent& e) {
    // A scaled list moves its content by the unscaled distance.
    const float layoutH = LayoutRect().h;
    const float scale = layoutH > 0.0f && ScreenRect().h > 0.0f ? ScreenRect().h / layoutH : 1.0f;
    ScrollTo(_dragStartScroll - (e.position.y - _dragStartY) / scale);
}

bool ScrollList::OnScroll(float notches) {
    // Turning the wheel away from the user brings back what lies above, as in any list.
    ScrollTo(_scroll - notches * wheelStep);
    return true;
}

void ScrollList::LoadLayout(const nlohmann::json& node, LayoutContext& cx) {
    Panel::LoadLayout(node, cx);
    spacing = cx.Float(node, "spacing", spacing);
    padding = cx.Float(node, "padding", padding);
    itemHeight = cx.Float(node, "itemHeight", itemHeight);
}

} // namespace Engine
