/*
 * Snap, Extend and Encapsulate compute a new rectangle from their arguments, while
 * RectTransformPitIn moves a live widget. It shifts localPosition and reads ScreenRect again after
 * each step, so the scale of the parents is taken into account.
 */
#include "framework/ui/Nuvio_Rect.h"

#include <algorithm>
#include <cmath>

namespace Nuvio {

void Nuvio_Rect::RectTransformPitIn(Engine::Widget* target, const Engine::Widget* area) {
    if (!target || !area) return;
    const Engine::Rect a = area->ScreenRect();
    // One step moves the drawn rectangle by the step times the scale above the target.
    const Engine::Vector2 scale = target->ParentWidget() ? target->ParentWidget()->WorldScale() : Engine::Vector2{1, 1};
    // At scale zero a step would not move the drawn rectangle, and at a negative one it would move
    // it the wrong way.
    if (scale.x <= 0.0f || scale.y <= 0.0f) return;
    // Each loop moves one way only, so each ends; the cap guards against a rectangle far away.
    constexpr int maxSteps = 100000;
    // One counter serves both horizontal loops and is reset for the vertical ones. At scale 1, a
    // left edge at -25 against an area starting at 0 goes to -15, -5 and 5, so it can stop up to a
    // step inside.
    int guard = 0;
    while (target->ScreenRect().x < a.x && guard++ < maxSteps) target->localPosition.x += PitInStep;
    while (target->ScreenRect().x + target->ScreenRect().w > a.x + a.w && guard++ < maxSteps)
        target->localPosition.x -= PitInStep;
    guard = 0;
    while (target->ScreenRect().y < a.y && guard++ < maxSteps) target->localPosition.y += PitInStep;
    while (target->ScreenRect().y + target->ScreenRect().h > a.y + a.h && guard++ < maxSteps)
        target->localPosition.y -= PitInStep;
}

Engine::Rect Nuvio_Rect::Snap(const Engine::Rect& r, float grid) {
    if (grid <= 0.0f) return r;
    // The edges are rounded, not the size: with grid 10, x 4 and width 12 have edges 4 and 16,
    // which become 0 and 20, so the width is 20. Edges that round to the same line give size zero.
    const float x0 = std::round(r.x / grid) * grid, y0 = std::round(r.y / grid) * grid;
    const float x1 = std::round((r.x + r.w) / grid) * grid, y1 = std::round((r.y + r.h) / grid) * grid;
    return {x0, y0, x1 - x0, y1 - y0};
}

Engine::Rect Nuvio_Rect::Extend(const Engine::Rect& r, float amount) {
    // Width 10 with amount -8 would be -6 and becomes 0, placed at the old centre.
    const float w = std::max(0.0f, r.w + 2.0f * amount), h = std::max(0.0f, r.h + 2.0f * amount);
    const Engine::Vector2 c = r.Center();
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

Engine::Rect Nuvio_Rect::Encapsulate(const Engine::Rect& a, const Engine::Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace Nuvio
