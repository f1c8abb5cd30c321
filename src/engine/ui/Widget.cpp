/*
 * Computes where widgets lie, draws them as a tree and reads their common layout fields. A
 * widget's layout rectangle follows from its parent's through RectIn, starting with the whole
 * canvas at the top; ScreenRect then applies the scales of the widget and its ancestors, and both
 * drawing and hit testing use that result. Nothing is cached, so a changed field counts from the
 * next call. A set of the addresses of live widgets, kept by the constructors and the destructor,
 * lets AsWidget recognise widgets among scene objects.
 */
#include "engine/ui/Widget.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/ui/LayoutContext.h"
#include "engine/ui/WidgetAddressSet.h"

namespace Engine {
namespace {

// The point `about` stays in place: x = 100, w = 50 scaled by 2 about 125 gives x = 75, w = 100.
Rect ScaleAbout(const Rect& r, Vector2 about, Vector2 scale) {
    return {about.x + (r.x - about.x) * scale.x, about.y + (r.y - about.y) * scale.y, r.w * scale.x, r.h * scale.y};
}

// Never destroyed: widgets still alive at exit (static holders) leave it after it would have gone.
WidgetAddressSet& LiveWidgets() {
    static auto* live = new WidgetAddressSet;
    return *live;
}

// Adding 127 rounds to the nearest value, and 255 leaves the other factor unchanged.
std::uint8_t Mul(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

} // namespace

Widget::Widget(std::string name) : SceneObject(std::move(name)) {
    renderLayer = "UI";
    LiveWidgets().Insert(this);
}

// The copy has its own address and must enter the set itself. Fields are listed by hand, so a new
// one missing here would keep its default in copies.
Widget::Widget(const Widget& o)
    : SceneObject(o),
      anchorMin(o.anchorMin),
      anchorMax(o.anchorMax),
      pivot(o.pivot),
      sizeDelta(o.sizeDelta),
      alpha(o.alpha),
      tint(o.tint),
      raycastTarget(o.raycastTarget),
      acceptsInput(o.acceptsInput) {
    LiveWidgets().Insert(this);
}

Widget::~Widget() { LiveWidgets().Erase(this); }

// The static_cast relies on the set holding exactly the live widgets; the lookup takes the place
// of a dynamic_cast.
Widget* Widget::AsWidget(SceneObject* object) {
    return object && LiveWidgets().Contains(object) ? static_cast<Widget*>(object) : nullptr;
}

void Widget::Stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    Inset(left, top, right, bottom);
}

// Leaves the anchors alone and overwrites pivot, size and position. With anchors spanning a parent
// 400 wide, left 10 and right 30 give a size of -40 and a position of -10, so the widget runs from
// 10 to 370.
void Widget::Inset(float left, float top, float right, float bottom) {
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(top + bottom)};
    localPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

void Widget::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    anchorMin = anchorMax = anchor;
    localPosition = position;
    sizeDelta = size;
}

Widget* Widget::ParentWidget() const { return AsWidget(Parent()); }

Rect Widget::ParentRect() const {
    if (const Widget* p = ParentWidget()) {
        Rect r = p->LayoutRect();
        const Vector2 shift = p->ChildOffset();
        return {r.x + shift.x, r.y + shift.y, r.w, r.h};
    }
    return {0, 0, CanvasWidth, CanvasHeight};
}

// Walked down from the top in one pass, like ScreenRect: going up through each parent's own
// LayoutRect cost a call and a lookup per level, and lists lay out every frame.
Rect Widget::LayoutRect() const {
    Chain chain;
    size_t depth = 0;
    // A chain deeper than MaxDepth goes up one parent at a time through ParentRect until an
    // ancestor's chain fits.
    if (!ChainUp(chain, depth)) return RectIn(ParentRect());
    return RectsDown(chain, depth, nullptr);
}

// Index 0 is this widget and the last entry the topmost one. A parent that is no widget ends the
// chain, and the canvas rectangle stands in for it.
bool Widget::ChainUp(Chain& chain, size_t& depth) const {
    depth = 0;
    for (const Widget* w = this; w; w = w->ParentWidget()) {
        if (depth == MaxDepth) return false;
        chain[depth++] = w;
    }
    return true;
}

// `rects`, when given, is filled with the same indexes as the chain. ChildOffset moves what lies
// below a widget, not the widget itself, so the last one returns before its own offset is read.
Rect Widget::RectsDown(const Chain& chain, size_t depth, Rect* rects) {
    Rect parent{0, 0, CanvasWidth, CanvasHeight};
    for (size_t i = depth; i-- > 0;) {
        const Rect own = chain[i]->RectIn(parent);
        if (rects) rects[i] = own;
        if (i == 0) return own;
        const Vector2 shift = chain[i]->ChildOffset();
        parent = {own.x + shift.x, own.y + shift.y, own.w, own.h};
    }
    return parent;
}

// sizeDelta is added to the span between the anchors, so it is the full size when they coincide.
// In a parent 400 wide, anchors and pivot at 1, position -20 and size 100 put the pivot at 380 and
// the left edge at 280.
Rect Widget::RectIn(const Rect& p) const {
    const float ax0 = p.x + p.w * anchorMin.x, ax1 = p.x + p.w * anchorMax.x;
    const float ay0 = p.y + p.h * anchorMin.y, ay1 = p.y + p.h * anchorMax.y;
    const float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
    const float px = ax0 + (ax1 - ax0) * pivot.x + localPosition.x;
    const float py = ay0 + (ay1 - ay0) * pivot.y + localPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Rect Widget::ScreenRect() const {
    // This widget and the widgets above it, with their layout rectangles found in one pass down
    // from the top: asking each scaled ancestor for its own rectangle walked the tree up again
    // from there, and pointers ask for this every frame.
    Chain chain;
    size_t depth = 0;
    if (!ChainUp(chain, depth)) return ScreenRectByWalks();
    std::array<Rect, MaxDepth> rects{};
    Rect r = RectsDown(chain, depth, rects.data());
    // Scales are applied from this widget outwards, each about the pivot of the unscaled layout
    // rectangle; the outer scales then carry the inner results along. Another order would move the
    // rectangle.
    for (size_t i = 0; i < depth; ++i) {
        const Widget* w = chain[i];
        if (w->localScale.x == 1.0f && w->localScale.y == 1.0f) continue;
        const Rect& own = rects[i];
        r = ScaleAbout(r, {own.x + own.w * w->pivot.x, own.y + own.h * w->pivot.y}, w->localScale);
    }
    return r;
}

// Serves trees deeper than MaxDepth and must give the same result as ScreenRect, so a change to
// the scaling belongs in both.
Rect Widget::ScreenRectByWalks() const {
    Rect r = LayoutRect();
    for (const Widget* w = this; w; w = w->ParentWidget()) {
        if (w->localScale.x == 1.0f && w->localScale.y == 1.0f) continue;
        const Rect own = w->LayoutRect();
        r = ScaleAbout(r, {own.x + own.w * w->pivot.x, own.y + own.h * w->pivot.y}, w->localScale);
    }
    return r;
}

// Depth first, starting with this widget, so the first of several equal names wins. Inactive
// widgets are found too, but nothing below a child that is no widget.
Widget* Widget::FindByName(std::string_view name) {
    if (Name() == name) return this;
    for (size_t i = 0; i < ChildCount(); ++i)
        if (Widget* w = AsWidget(Child(i)))
            if (Widget* found = w->FindByName(name)) return found;
    return nullptr;
}

std::vector<Widget*> Widget::ChildWidgets() const {
    std::vector<Widget*> out;
    for (size_t i = 0; i < ChildCount(); ++i)
        if (Widget* w = AsWidget(Child(i))) out.push_back(w);
    return out;
}

void Widget::RenderTree(IRenderer& renderer, float parentAlpha) {
    if (!ActiveSelf() || IsDestroyPending()) return;
    const float a = parentAlpha * alpha;
    // Alpha multiplies down the tree, so a parent at 0 hides everything below it.
    if (a <= 0.0f) return;
    const Rect rect = ScreenRect();
    // The widget is drawn before its children and outside its own clip; HitIn goes through the
    // children in the reverse order to find the topmost.
    Render(renderer, rect, a);
    const bool clip = ClipsChildren();
    if (clip) renderer.PushClip(rect);
    for (size_t i = 0; i < ChildCount(); ++i) {
        Widget* w = AsWidget(Child(i));
        if (!w || w->IsCanvas()) continue; // a nested canvas is drawn on its own layer
        w->RenderTree(renderer, a);
    }
    if (clip) renderer.PopClip();
}

// Calls the handlers directly without hit testing, so a covered or hidden widget is clicked as
// well.
void Widget::SimulateClick() {
    PointerEvent e;
    e.position = ScreenRect().Center();
    e.phase = PointerPhase::Down;
    OnPointerDown(e);
    e.phase = PointerPhase::Up;
    OnPointerUp(e);
    OnPointerClick(e);
}

// The factor `a` is limited to 0..1 first, so the result fits a byte; adding 0.5 rounds it, and
// alpha 200 with a full tint at 0.5 gives 100.
Color Widget::Multiply(Color c, Color t, float a) {
    const float alphaScale = a < 0 ? 0 : (a > 1 ? 1 : a);
    return {Mul(c.r, t.r), Mul(c.g, t.g), Mul(c.b, t.b),
            static_cast<std::uint8_t>(Mul(c.a, t.a) * alphaScale + 0.5f)};
}

void Widget::LoadLayout(const nlohmann::json& node, LayoutContext& cx) {
    anchorMin = cx.Vec2(node, "anchorMin", anchorMin);
    anchorMax = cx.Vec2(node, "anchorMax", anchorMax);
    // A single anchor overrides both anchorMin and anchorMax.
    if (cx.Has(node, "anchor")) anchorMin = anchorMax = cx.Vec2(node, "anchor", anchorMin);
    pivot = cx.Vec2(node, "pivot", pivot);
    localPosition = cx.Vec2(node, "pos", localPosition);
    sizeDelta = cx.Vec2(node, "size", sizeDelta);
    // Handled after pivot, pos and size because the margins replace all three.
    if (cx.Has(node, "stretch")) {
        // [left, top, right, bottom] margins inside the parent, or inside the span of the
        // anchors when the node gives them (a tab filling the left half of its bar).
        const std::vector<float> m = cx.Floats(node, "stretch", 4);
        const bool anchored = cx.Has(node, "anchorMin") || cx.Has(node, "anchorMax") || cx.Has(node, "anchor");
        if (anchored) Inset(m[0], m[1], m[2], m[3]);
        else Stretch(m[0], m[1], m[2], m[3]);
    }
    localScale = cx.Vec2(node, "scale", localScale);
    alpha = cx.Float(node, "alpha", alpha);
    tint = cx.ColorOf(node, "tint", tint);
    raycastTarget = cx.Bool(node, "raycast", raycastTarget);
    // SetActive is called only when the node has the key, so a node without it leaves the state
    // alone.
    if (cx.Has(node, "active")) SetActive(cx.Bool(node, "active", true));
    if (cx.Has(node, "layer")) renderLayer = cx.String(node, "layer", renderLayer);
    sortingOrder = cx.Int(node, "order", sortingOrder);
}

} // namespace Engine
