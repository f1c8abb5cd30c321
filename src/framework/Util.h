// Small helpers shared by many screens and rules: comparisons, attaching objects, stretching
// widgets, camera-to-widget positions and Bézier points.
#pragma once
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "engine/ui/ViewCamera.h"
#include "engine/ui/Widget.h"
#include "framework/InequalityType.h"

namespace Nuvio {

class Util {
public:
    // originCount <op> compareCount; an unknown comparison is false.
    static bool CheckEqulity(InequalityType inequality, int originCount, int compareCount);
    static bool CheckEqulity(InequalityType inequality, float originCount, float compareCount);

    // Moves `child` under `parent` with a reset local transform.
    static void AttachChild(Engine::SceneObject* parent, Engine::SceneObject* child);
    // Stretches a widget over its parent: anchors 0..1, centred pivot, scale 1, no offsets.
    static void StretchToParent(Engine::Widget* widget);
    // Where a world position lies inside a widget, in canvas units from the widget's pivot.
    static Engine::Vector2 WorldToLocalInRect(const Engine::ViewCamera& camera, Engine::Vector2 worldPosition,
                                              const Engine::Widget& rect);
    // The cubic Bézier point at t by repeated linear interpolation.
    static Engine::Vector2 GetBazier(float t, Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3,
                                     Engine::Vector2 p4);
};

} // namespace Nuvio
