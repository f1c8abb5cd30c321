// A pooled object placed on a window (labels, markers over widgets): it knows its rectangle on the
// canvas and its parent's, looked up once and kept; a copy spawned again looks them up anew.
#pragma once
#include "framework/BaseObject.h"
#include "framework/RectTransformCache.h"

namespace Nuvio {

class BaseRectTransformObject : public BaseObject {
public:
    using BaseObject::BaseObject;

    const Engine::Rect& RectTransform() { return _rects.Own(*this); }
    const Engine::Rect& ParentRectTransform() { return _rects.Parent(*this); }

    void OnSpawn(BasePool& pool) override {
        _rects.Reset();
        BaseObject::OnSpawn(pool);
    }

private:
    RectTransformCache _rects;
};

} // namespace Nuvio
