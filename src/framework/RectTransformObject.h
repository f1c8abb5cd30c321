// An object placed on a window that is not pooled: its rectangle on the canvas and its parent's,
// looked up once and kept.
#pragma once
#include <string>

#include "engine/SceneObject.h"
#include "framework/RectTransformCache.h"

namespace Nuvio {

class RectTransformObject : public Engine::SceneObject {
public:
    explicit RectTransformObject(std::string name = "RectTransformObject") : Engine::SceneObject(std::move(name)) {}

    const Engine::Rect& RectTransform() { return _rects.Own(*this); }
    const Engine::Rect& ParentRectTransform() { return _rects.Parent(*this); }

private:
    RectTransformCache _rects;
};

} // namespace Nuvio
