/*
 * Draws a widget tree with its ancestors' alphas multiplied in: two parents at 0.5 start it at
 * 0.25.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/UIEventSystem.h"

namespace Engine {

Canvas::Canvas(std::string name) : Widget(std::move(name)) {
    Stretch();
    UIEventSystem::Instance().Attach();
}

void Canvas::Draw(IRenderer& renderer) {
    float inherited = 1.0f;
    for (const Widget* w = ParentWidget(); w; w = w->ParentWidget()) inherited *= w->alpha;
    RenderTree(renderer, inherited);
}

} // namespace Engine
