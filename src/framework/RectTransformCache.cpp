/*
 * Finds an object's rectangles by climbing to the nearest widget, and stores each one separately
 * on its first request, falling back to the whole canvas.
 */
#include "framework/RectTransformCache.h"

namespace Nuvio {

namespace {
constexpr Engine::Rect WholeCanvas{0, 0, Engine::CanvasWidth, Engine::CanvasHeight};
}

const Engine::Widget* RectTransformCache::NearestWidget(const Engine::SceneObject& self) {
    for (const Engine::SceneObject* at = &self; at; at = at->Parent())
        if (const Engine::Widget* widget = Engine::Widget::AsWidget(const_cast<Engine::SceneObject*>(at))) return widget;
    return nullptr;
}

// The reference points into the cache, so it is good only until Reset.
const Engine::Rect& RectTransformCache::Own(const Engine::SceneObject& self) {
    if (!_own) {
        const Engine::Widget* widget = NearestWidget(self);
        _own = widget ? widget->ScreenRect() : WholeCanvas;
    }
    return *_own;
}

// Starts from the same widget as Own, then takes that widget's parent rectangle.
const Engine::Rect& RectTransformCache::Parent(const Engine::SceneObject& self) {
    if (!_parent) {
        const Engine::Widget* widget = NearestWidget(self);
        _parent = widget ? widget->ParentRect() : WholeCanvas;
    }
    return *_parent;
}

} // namespace Nuvio
