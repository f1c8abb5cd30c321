/*
 * Draws a line between the centres of two node widgets, reading their screen rectangles at each
 * render, so it follows them when they move; its own rectangle plays no part.
 */
#include "shell/mastery/MasteryLineUI.h"

#include "engine/ui/Palette.h"
#include "shell/mastery/MasteryNodeUI.h"

namespace Korvane {

void MasteryLineUI::Render(Engine::IRenderer& renderer, const Engine::Rect&, float alpha) {
    if (!owner || !connected || !owner->root || !connected->root) return;
    const Engine::Color color = Engine::Palette::Resolve(lit ? "gold" : "slateLight").value_or(Engine::Color{});
    renderer.DrawLine(owner->root->ScreenRect().Center(), connected->root->ScreenRect().Center(),
                      Multiply(color, tint, alpha), Thickness);
}

} // namespace Korvane
