// A vertical list that stacks its visible children from the top (spacing, padding), clips them
// to its rectangle and scrolls when dragged.
#pragma once
#include "engine/ui/Panel.h"

namespace Engine {

class ScrollList : public Panel {
public:
    explicit ScrollList(std::string name = "ScrollList");

    float spacing = 12.0f;
    float padding = 16.0f;
    float itemHeight = 0.0f; // 0: each child keeps its own height

    // Places the children; runs every frame and whenever asked.
    void Layout();
    float ContentHeight() const;
    float MaxScroll() const;
    float ScrollOffset() const { return _scroll; }
    void ScrollTo(float offset);

    void Update() override { Layout(); }
    bool ClipsChildren() const override { return true; }
    Vector2 ChildOffset() const override { return {0.0f, -_scroll}; }
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    bool OnScroll(float notches) override;
    // Content units one wheel notch scrolls.
    float wheelStep = 80.0f;
    void LoadLayout(const nlohmann::json& node, LayoutContext& context) override;

private:
    float _scroll = 0.0f;
    float _dragStartScroll = 0.0f;
    float _dragStartY = 0.0f;
};

} // namespace Engine
