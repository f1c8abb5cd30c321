/*
 * Stateless helpers for comparing counts, parenting objects, laying out widgets and computing
 * positions.
 */
#include "framework/Util.h"

namespace Nuvio {
namespace {

template <typename T>
bool Compare(InequalityType inequality, T origin, T compare) {
    switch (inequality) {
    case InequalityType::LessThan: return origin < compare;
    case InequalityType::Equal: return origin == compare;
    case InequalityType::GreaterThan: return origin > compare;
    case InequalityType::LessThanEqual: return origin <= compare;
    case InequalityType::GreaterThanEqual: return origin >= compare;
    }
    // Reached when the value matches none of the cases above, for example one cast from an
    // integer.
    return false;
}

} // namespace

bool Util::CheckEqulity(InequalityType inequality, int originCount, int compareCount) {
    return Compare(inequality, originCount, compareCount);
}

bool Util::CheckEqulity(InequalityType inequality, float originCount, float compareCount) {
    return Compare(inequality, originCount, compareCount);
}

} // namespace Nuvio

namespace Nuvio {

void Util::AttachChild(Engine::SceneObject* parent, Engine::SceneObject* child) {
    if (!child) return;
    child->SetParent(parent);
    // Comes after the move, so whatever SetParent leaves in the local transform is cleared.
    child->ResetLocalTransform();
}

void Util::StretchToParent(Engine::Widget* widget) {
    if (!widget) return;
    widget->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    widget->pivot = {0.5f, 0.5f};
    widget->sizeDelta = {0.0f, 0.0f};
    widget->ResetLocalTransform();
}

Engine::Vector2 Util::WorldToLocalInRect(const Engine::ViewCamera& camera, Engine::Vector2 worldPosition,
                                         const Engine::Widget& rect) {
    const Engine::Vector2 screen = camera.WorldToScreenPoint(worldPosition);
    const Engine::Rect r = rect.ScreenRect();
    // The pivot is a fraction of the rectangle: with x 100, width 200 and pivot 0.5 the point lies
    // at 200.
    const Engine::Vector2 pivotPoint{r.x + r.w * rect.pivot.x, r.y + r.h * rect.pivot.y};
    const Engine::Vector2 scale = rect.WorldScale();
    // Dividing by the scale turns screen distance into the widget's own units: 50 at scale 2
    // becomes 25. A zero scale counts as 1, which avoids a division by zero.
    return {(screen.x - pivotPoint.x) / (scale.x != 0.0f ? scale.x : 1.0f),
            (screen.y - pivotPoint.y) / (scale.y != 0.0f ? scale.y : 1.0f)};
}

Engine::Vector2 Util::GetBazier(float t, Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3,
                                Engine::Vector2 p4) {
    using Engine::Vector2;
    // Each round blends neighbouring points by t, from four to three to two to one. With x values
    // 0, 0, 1, 1 and t 0.5 the rounds give 0, 0.5, 1, then 0.25, 0.75, then 0.5.
    const Vector2 a = Vector2::Lerp(p1, p2, t), b = Vector2::Lerp(p2, p3, t), c = Vector2::Lerp(p3, p4, t);
    const Vector2 d = Vector2::Lerp(a, b, t), e = Vector2::Lerp(b, c, t);
    return Vector2::Lerp(d, e, t);
}

} // namespace Nuvio
