/*
 * Attach subscribes to the input events, and each one ends in a call on a widget found by hit
 * testing or by a remembered id. A press is recorded at Down with its handler and the nearest
 * scroll list; later Move and Up events of that pointer look the record up instead of choosing a
 * target again. The record ends as a click, as a scroll, or with neither when the release lands
 * elsewhere. Text goes to the focused widget, and hover is worked out after every mouse event.
 */
#include "engine/ui/UIEventSystem.h"

#include <algorithm>

#include "engine/RenderPass.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollList.h"

namespace Engine {
namespace {

// Topmost first: later children draw over earlier ones and over their parent.
Widget* HitIn(Widget* w, Vector2 p) {
    // A faded-out widget still catches touches (a popup's dim while it fades in).
    if (!w->ActiveSelf() || w->IsDestroyPending() || !w->acceptsInput) return nullptr;
    const Rect r = w->ScreenRect();
    // Only a clipping widget rules out its children by its own rectangle; children of other
    // widgets may stick out of their parent and are still hit.
    if (w->ClipsChildren() && !r.Contains(p)) return nullptr;
    for (size_t i = w->ChildCount(); i-- > 0;) {
        Widget* c = Widget::AsWidget(w->Child(i));
        // RaycastAt tests canvases itself, in drawing order, so a nested one is not entered from
        // its parent.
        if (!c || c->IsCanvas()) continue;
        if (Widget* hit = HitIn(c, p)) return hit;
    }
    return w->raycastTarget && r.Contains(p) ? w : nullptr;
}

// The widget hit may only be a part, such as a picture on a button; the search starts with the
// widget itself and goes up.
Widget* Handler(Widget* hit) {
    for (Widget* w = hit; w; w = w->ParentWidget())
        if (w->HandlesPointer()) return w;
    return nullptr;
}

ScrollList* ScrollAbove(Widget* w) {
    for (Widget* p = w; p; p = p->ParentWidget())
        if (auto* s = dynamic_cast<ScrollList*>(p)) return s;
    return nullptr;
}

// Focus, hover and presses are kept as ids and looked up at each use, because widgets can be
// removed between events or by a handler; 0 stands for none.
Widget* Live(int id) { return id ? dynamic_cast<Widget*>(FindLiveObject(id)) : nullptr; }

} // namespace

UIEventSystem& UIEventSystem::Instance() {
    static UIEventSystem system;
    return system;
}

void UIEventSystem::Attach() {
    Input& input = Input::Instance();
    // Dropping the earlier subscriptions first lets Attach be called repeatedly without an event
    // being handled twice.
    input.onPointer.Unsubscribe(_pointerSub);
    input.onTextInput.Unsubscribe(_textSub);
    input.onTextComposition.Unsubscribe(_compositionSub);
    input.onScroll.Unsubscribe(_scrollSub);
    _pointerSub = input.onPointer.Subscribe([this](const PointerEvent& e) { OnPointer(e); });
    _textSub = input.onTextInput.Subscribe([this](const std::string& t) { OnText(t); });
    _compositionSub = input.onTextComposition.Subscribe([this](const std::string& t) { OnComposition(t); });
    _scrollSub = input.onScroll.Subscribe([this](Vector2 p, float notches) { OnWheel(p, notches); });
}

Widget* UIEventSystem::RaycastAt(Vector2 point) const {
    std::vector<SceneObject*> drawn = RenderPass::Collect();
    for (size_t i = drawn.size(); i-- > 0;) {
        Widget* canvas = Widget::AsWidget(drawn[i]);
        if (!canvas || !canvas->IsCanvas() || !canvas->ActiveInHierarchy()) continue;
        if (Widget* hit = HitIn(canvas, point)) return hit;
    }
    return nullptr;
}

// The pointer holds only until _presses next changes.
UIEventSystem::Press* UIEventSystem::FindPress(int pointerId) {
    auto it = std::find_if(_presses.begin(), _presses.end(), [&](const Press& p) { return p.pointerId == pointerId; });
    return it == _presses.end() ? nullptr : &*it;
}

// A focused widget that is hidden receives no text but keeps its id, so it has the focus again
// once visible.
Widget* UIEventSystem::Focused() const {
    Widget* w = Live(_focusedId);
    return w && w->IsVisible() ? w : nullptr;
}

void UIEventSystem::Focus(Widget* widget) {
    Widget* old = Live(_focusedId);
    const int id = widget && widget->AcceptsText() ? widget->InstanceId() : 0;
    if (old && old->InstanceId() == id) return;
    // Stored before OnFocusLost runs, so a handler that asks for the focus gets the new answer.
    _focusedId = id;
    if (old) old->OnFocusLost();
}

void UIEventSystem::UpdateHover(const PointerEvent& e) {
    if (e.pointerId != 0) return; // only the mouse hovers
    Widget* now = Handler(RaycastAt(e.position));
    const int id = now ? now->InstanceId() : 0;
    if (id == _hoverId) return;
    Widget* old = Live(_hoverId);
    _hoverId = id;
    if (old) old->OnPointerExit();
    if (now) now->OnPointerEnter();
}

void UIEventSystem::OnPointer(const PointerEvent& e) {
    HandlePointer(e);
    // Hover comes second, since handling the event may have changed what lies under the pointer.
    UpdateHover(e);
}

void UIEventSystem::HandlePointer(const PointerEvent& e) {
    if (e.phase == PointerPhase::Down) {
        Widget* hit = RaycastAt(e.position);
        Widget* handler = Handler(hit);
        // A press on anything that takes no text, empty space included, clears the focus.
        if (!handler || !handler->AcceptsText()) Focus(nullptr);
        if (!hit) return;
        ScrollList* scroll = ScrollAbove(hit);
        // A repeated Down replaces the old record, which keeps at most one press per pointer.
        _presses.erase(std::remove_if(_presses.begin(), _presses.end(),
                                      [&](const Press& p) { return p.pointerId == e.pointerId; }),
                       _presses.end());
        _presses.push_back({e.pointerId, handler ? handler->InstanceId() : 0, scroll ? scroll->InstanceId() : 0,
                            e.position, false});
        if (handler) handler->OnPointerDown(e);
        return;
    }
    Press* press = FindPress(e.pointerId);
    if (!press) return;
    Widget* handler = Live(press->widgetId);
    Widget* scroll = Live(press->scrollId);
    if (e.phase == PointerPhase::Move) {
        // A widget that owns its drag, such as a slider inside a list, gets every move, and the
        // press never turns into a scroll.
        if (handler && handler->OwnsDrag()) {
            handler->OnDrag(e);
        } else if (press->dragging) {
            if (scroll) scroll->OnDrag(e);
        } else if (scroll && Vector2::Distance(e.position, press->start) > dragThreshold) {
            // The press turns into a scroll: the button under the finger lets go without a click.
            press->dragging = true;
            if (handler && handler != scroll) handler->OnPointerCancel();
            // The list may not have seen this press yet, so it is given a Down at the starting
            // point before the current position arrives as its first drag.
            PointerEvent begin = e;
            begin.phase = PointerPhase::Down;
            begin.position = press->start;
            scroll->OnPointerDown(begin);
            scroll->OnDrag(e);
        }
        return;
    }
    // Up
    const Press done = *press;
    // Erasing invalidates press, so the copy in done serves from here on, and the callbacks below
    // run with the record already gone.
    _presses.erase(std::remove_if(_presses.begin(), _presses.end(),
                                  [&](const Press& p) { return p.pointerId == e.pointerId; }),
                   _presses.end());
    if (done.dragging) {
        if (scroll) scroll->OnPointerUp(e);
        return;
    }
    if (!handler) return;
    handler->OnPointerUp(e);
    handler = Live(done.widgetId); // the release may have removed it
    // A click needs the release over the widget that was pressed.
    if (handler && handler->IsVisible() && Handler(RaycastAt(e.position)) == handler) handler->OnPointerClick(e);
}

void UIEventSystem::OnText(const std::string& text) {
    if (Widget* w = Focused()) w->OnTextInput(text);
}

void UIEventSystem::OnComposition(const std::string& text) {
    if (Widget* w = Focused()) w->OnTextComposition(text);
}

// A widget whose OnScroll returns false passes the turn on to its parent.
void UIEventSystem::OnWheel(Vector2 position, float notches) {
    // The nearest widget under the mouse that scrolls takes the turn.
    for (Widget* w = RaycastAt(position); w; w = w->ParentWidget())
        if (w->OnScroll(notches)) return;
}

} // namespace Engine
