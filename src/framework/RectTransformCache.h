// The canvas rectangle an object sits in and its parent's, looked up once on first request and kept
// (layouts are fixed once a window is built, so nothing has to be re-read per frame).
#pragma once
#include <optional>

#include "engine/ui/Widget.h"

namespace Nuvio {

class RectTransformCache {
public:
    // The screen rectangle of the nearest widget at or above `self` (the canvas when there is none).
    const Engine::Rect& Own(const Engine::SceneObject& self);
    // The rectangle that widget is laid out in.
    const Engine::Rect& Parent(const Engine::SceneObject& self);
    // Forget both, for an object moved to another place (a pooled copy spawned elsewhere).
    void Reset() {
        _own.reset();
        _parent.reset();
    }

private:
    static const Engine::Widget* NearestWidget(const Engine::SceneObject& self);

    std::optional<Engine::Rect> _own;
    std::optional<Engine::Rect> _parent;
};

} // namespace Nuvio
