// A list that stacks its shown children from the start (top, or left when horizontal), in one
// line or a grid of several, with spacing and padding; clips them to its rectangle and scrolls
// when dragged or turned with the mouse wheel.
#pragma once
#include "engine/ui/Panel.h"

namespace Engine {

class ScrollList : public Panel {
public:
    explicit ScrollList(std::string name = "ScrollList");

    bool horizontal = false;
    int lines = 1;            // items side by side across the scrolling direction (a grid when > 1)
    float spacing = 12.0f;
    float padding = 16.0f;
    float itemSize = 0.0f;    // extent along the scrolling direction; 0: each child keeps its own
    bool squareCells = false; // items as long as they are wide (an inventory grid)
    float wheelStep = 80.0f;  // content units one wheel notch scrolls

    // Places the children; runs every frame and whenever asked.
    void Layout();
    // Extent of the content along the scrolling direction, padding included.
    float ContentLength() const;
    float MaxScroll() const;
    float ScrollOffset() const { return _scroll; }
    void ScrollTo(float offset);
    // Width (vertical list) or height (horizontal) of one cell across the scrolling direction.
    float CellAcross() const;

    void Update() override { Layout(); }
    bool ClipsChildren() const override { return true; }
    Vector2 ChildOffset() const override { return horizontal ? Vector2{-_scroll, 0.0f} : Vector2{0.0f, -_scroll}; }
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    bool OnScroll(float notches) override;
    void LoadLayout(const nlohmann::json& node, LayoutContext& context) override;

private:
    // Extent of each row (or column) of cells along the scrolling direction.
    std::vector<float> SlotExtents(const std::vector<Widget*>& shown, float cell) const;
    void SlotExtents(const std::vector<Widget*>& shown, float cell, std::vector<float>& extents) const;
    float CellAcross(const Rect& view) const;
    float ContentLength(const std::vector<float>& extents) const;
    float MaxScroll(const Rect& view, float contentLength) const;
    float Along(Vector2 v) const { return horizontal ? v.x : v.y; }

    float _scroll = 0.0f;
    float _dragStartScroll = 0.0f;
    float _dragStart = 0.0f;
    // Layout's own lists, kept so a frame's layout allocates nothing.
    std::vector<Widget*> _shownScratch;
    std::vector<float> _extentsScratch;
};

} // namespace Engine
