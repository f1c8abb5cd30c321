// Base of every on-screen widget: a named scene object with anchors, pivot, size and position
// relative to its parent widget (so a layout survives any canvas size), a group alpha, a tint,
// children, pointer hooks, and drawing through IRenderer. Visibility is the active flag.
#pragma once
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace Engine {

class LayoutContext;

class Widget : public SceneObject {
public:
    explicit Widget(std::string name = "Widget");
    Widget(const Widget& other); // a copy (pools): own state, no children
    ~Widget() override;

    // The object as a widget, or nullptr: a set lookup, far cheaper than a dynamic_cast in the
    // layout and drawing walks.
    static Widget* AsWidget(SceneObject* object);
    virtual bool IsCanvas() const { return false; }

    // Anchors are fractions of the parent's rectangle, (0,0) top-left and (1,1) bottom-right.
    // The pivot sits at the anchors' reference point plus localPosition; sizeDelta is added to
    // the anchored span (so with equal anchors it is the size itself).
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};

    float alpha = 1.0f;      // multiplies the alpha of this widget and everything under it
    Color tint{};            // multiplies this widget's own colours (buttons tint their graphics)
    bool raycastTarget = false;
    // False: neither this widget nor anything under it takes touches (a window while it closes).
    bool acceptsInput = true;

    void SetAnchors(Vector2 min, Vector2 max) { anchorMin = min; anchorMax = max; }
    // Fills the parent, inset by the margins.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // Fills the span between the current anchors, inset by the margins.
    void Inset(float left, float top, float right, float bottom);
    // A fixed size centred on an anchor point of the parent.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);

    // The parent's rectangle (or the whole canvas) this widget is laid out in.
    Rect ParentRect() const;
    // Layout rectangle before any scale, in canvas units.
    Rect LayoutRect() const;
    // Where it is drawn and hit: the layout rectangle with every scale on the way up applied.
    Rect ScreenRect() const;
    // The layout rectangle this widget takes inside its parent's rectangle `parent`.
    Rect RectIn(const Rect& parent) const;

    Widget* ParentWidget() const;
    // The first widget of that name in this subtree (this one included).
    Widget* FindByName(std::string_view name);
    template <typename T>
    T* FindByName(std::string_view name) { return dynamic_cast<T*>(FindByName(name)); }
    template <typename T>
    T* GetComponentInChildren() {
        if (auto* t = dynamic_cast<T*>(this)) return t;
        for (size_t i = 0; i < ChildCount(); ++i)
            if (Widget* w = AsWidget(Child(i)))
                if (T* found = w->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
    std::vector<Widget*> ChildWidgets() const;
    bool IsVisible() const { return ActiveInHierarchy(); }
    void Show(bool visible) { SetActive(visible); }

    // Drawing: this widget, then its children in order (a nested Canvas draws itself).
    void RenderTree(IRenderer& renderer, float parentAlpha);
    virtual void Render(IRenderer& /*renderer*/, const Rect& /*rect*/, float /*alpha*/) {}
    // Children are clipped to this widget's rectangle (scroll lists).
    virtual bool ClipsChildren() const { return false; }
    // Extra offset of the children (a scrolled list's content).
    virtual Vector2 ChildOffset() const { return {}; }

    // Pointer hooks, called by the UI event system on the widget that takes the pointer.
    virtual bool HandlesPointer() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerCancel() {}
    // The mouse came over or left the widget (touches have no hover).
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnDrag(const PointerEvent&) {}
    // Whether a drag that starts on this widget belongs to it (sliders) rather than to a scroll list.
    virtual bool OwnsDrag() const { return false; }
    virtual bool AcceptsText() const { return false; }
    virtual void OnTextInput(const std::string&) {}
    // The input method's unfinished text (a Hangul syllable being typed); "" once committed.
    virtual void OnTextComposition(const std::string&) {}
    // The mouse wheel over this widget; true when it used the turn.
    virtual bool OnScroll(float /*notches*/) { return false; }
    virtual void OnFocusLost() {}

    // A press, release and click at the centre, as a finger would (tests, headless tools).
    void SimulateClick();

    // Reads this widget's own properties from its layout node (kind, name and children are the
    // loader's); unknown properties are ignored.
    virtual void LoadLayout(const nlohmann::json& node, LayoutContext& context);
    // Called once the node's children are built too.
    virtual void OnLayoutBuilt() {}

    static Color Multiply(Color c, Color tint, float alpha);

private:
    // The deepest tree the one-pass walks hold; deeper ones are walked level by level.
    static constexpr size_t MaxDepth = 48;
    using Chain = std::array<const Widget*, MaxDepth>;
    // This widget and the widgets above it, nearest first; false when they are more than MaxDepth.
    bool ChainUp(Chain& chain, size_t& depth) const;
    // The layout rectangle of chain[0], found top down (each level's kept in `rects` when given).
    static Rect RectsDown(const Chain& chain, size_t depth, Rect* rects);
    // ScreenRect for a tree deeper than its one-pass walk holds.
    Rect ScreenRectByWalks() const;

protected:
    Color Tinted(Color c, float a) const { return Multiply(c, tint, a); }
};

} // namespace Engine
