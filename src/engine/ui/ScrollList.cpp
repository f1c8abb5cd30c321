#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/ui/LayoutContext.h"

namespace Engine {
namespace {

void Shown(const Widget& list, std::vector<Widget*>& out) {
    out.clear();
    for (size_t i = 0; i < list.ChildCount(); ++i)
        if (Widget* child = Widget::AsWidget(list.Child(i)); child && child->ActiveSelf()) out.push_back(child);
}

std::vector<Widget*> Shown(const Widget& list) {
    std::vector<Widget*> out;
    Shown(list, out);
    return out;
}

} // namespace

ScrollList::ScrollList(std::string name) : Panel(std::move(name)) { color = {0, 0, 0, 0}; }

float ScrollList::CellAcross() const { return CellAcross(LayoutRect()); }

float ScrollList::CellAcross(const Rect& view) const {
    const int n = std::max(1, lines);
    const float across = (horizontal ? view.h : view.w) - 2.0f * padding - spacing * static_cast<float>(n - 1);
    return std::max(0.0f, across / static_cast<float>(n));
}

std::vector<float> ScrollList::SlotExtents(const std::vector<Widget*>& shown, float cell) const {
    std::vector<float> extents;
    SlotExtents(shown, cell, extents);
    return extents;
}

void ScrollList::SlotExtents(const std::vector<Widget*>& shown, float cell, std::vector<float>& extents) const {
    const size_t n = static_cast<size_t>(std::max(1, lines));
    extents.assign((shown.size() + n - 1) / n, 0.0f);
    for (size_t k = 0; k < shown.size(); ++k) {
        const float own = squareCells ? cell : (itemSize > 0.0f ? itemSize : Along(shown[k]->sizeDelta));
        extents[k / n] = std::max(extents[k / n], own);
    }
}

// The list's rectangle is walked up to once for a whole layout (the cells, the content's length
// and the scroll's bound all hang on it), and the lists of shown children and of their extents
// are kept from frame to frame: the lists lay out every frame.
void ScrollList::Layout() {
    const Rect view = LayoutRect();
    std::vector<Widget*>& shown = _shownScratch;
    Shown(*this, shown);
    const float cell = CellAcross(view);
    std::vector<float>& extents = _extentsScratch;
    SlotExtents(shown, cell, extents);
    const size_t n = static_cast<size_t>(std::max(1, lines));
    float along = padding;
    for (size_t slot = 0; slot < extents.size(); ++slot) {
        for (size_t line = 0; line < n && slot * n + line < shown.size(); ++line) {
            Widget* child = shown[slot * n + line];
            const float across = padding + static_cast<float>(line) * (cell + spacing);
            child->anchorMin = child->anchorMax = {0.0f, 0.0f};
            child->pivot = {0.0f, 0.0f};
            const float own = squareCells ? cell : (itemSize > 0.0f ? itemSize : Along(child->sizeDelta));
            child->sizeDelta = horizontal ? Vector2{own, cell} : Vector2{cell, own};
            child->localPosition = horizontal ? Vector2{along, across} : Vector2{across, along};
        }
        along += extents[slot] + spacing;
    }
    // The same content's extents as before the children were placed: placing keeps each one's
    // length along the list (and squares or fixed sizes do not read it).
    _scroll = std::clamp(_scroll, 0.0f, MaxScroll(view, ContentLength(extents)));
}

float ScrollList::ContentLength() const {
    const std::vector<Widget*> shown = Shown(*this);
    return ContentLength(SlotExtents(shown, CellAcross()));
}

float ScrollList::ContentLength(const std::vector<float>& extents) const {
    float total = padding * 2.0f;
    for (float e : extents) total += e;
    return total + spacing * static_cast<float>(extents.empty() ? 0 : extents.size() - 1);
}

float ScrollList::MaxScroll() const {
    const Rect view = LayoutRect();
    const std::vector<Widget*> shown = Shown(*this);
    return MaxScroll(view, ContentLength(SlotExtents(shown, CellAcross(view))));
}

float ScrollList::MaxScroll(const Rect& view, float contentLength) const {
    return std::max(0.0f, contentLength - (horizontal ? view.w : view.h));
}

void ScrollList::ScrollTo(float offset) { _scroll = std::clamp(offset, 0.0f, MaxScroll()); }

void ScrollList::OnPointerDown(const PointerEvent& e) {
    _dragStartScroll = _scroll;
    _dragStart = Along(e.position);
}

void ScrollList::OnDrag(const PointerEvent& e) {
    // A scaled list moves its content by the unscaled distance.
    const float layout = horizontal ? LayoutRect().w : LayoutRect().h;
    const float screen = horizontal ? ScreenRect().w : ScreenRect().h;
    const float scale = layout > 0.0f && screen > 0.0f ? screen / layout : 1.0f;
    ScrollTo(_dragStartScroll - (Along(e.position) - _dragStart) / scale);
}

bool ScrollList::OnScroll(float notches) {
    // Turning the wheel away from the user brings back what lies before, as in any list.
    ScrollTo(_scroll - notches * wheelStep);
    return true;
}

void ScrollList::LoadLayout(const nlohmann::json& node, LayoutContext& cx) {
    Panel::LoadLayout(node, cx);
    horizontal = cx.Bool(node, "horizontal", horizontal);
    lines = std::max(1, cx.Int(node, "lines", lines));
    spacing = cx.Float(node, "spacing", spacing);
    padding = cx.Float(node, "padding", padding);
    itemSize = cx.Float(node, "itemSize", itemSize);
    squareCells = cx.Bool(node, "squareCells", squareCells);
    wheelStep = cx.Float(node, "wheelStep", wheelStep);
}

} // namespace Engine
