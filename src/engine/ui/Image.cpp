/*
 * Draws a tinted image, or a plain filled rectangle when no image is named; a fully transparent
 * tint draws nothing.
 */
#include "engine/ui/Image.h"

#include <nlohmann/json.hpp>

#include "engine/ui/LayoutContext.h"

namespace Engine {

Image::Image(std::string name) : Widget(std::move(name)) { raycastTarget = true; }

void Image::Render(IRenderer& renderer, const Rect& rect, float a) {
    const Color c = Tinted(color, a);
    if (c.a == 0) return;
    if (image.empty()) {
        renderer.FillRect(rect, c);
        return;
    }
    Rect box = rect;
    if (preserveAspect && aspect > 0.0f && rect.h > 0.0f) {
        // Shrinks the side that is too long, then centres the box: a 200 by 100 rect with aspect 1
        // gives a width of 100, moved in by 50.
        if (rect.w / rect.h > aspect) box.w = rect.h * aspect;
        else box.h = rect.w / aspect;
        box.x = rect.x + (rect.w - box.w) * 0.5f;
        box.y = rect.y + (rect.h - box.h) * 0.5f;
    }
    renderer.DrawImage(image, box, c);
}

void Image::LoadLayout(const nlohmann::json& node, LayoutContext& cx) {
    Widget::LoadLayout(node, cx);
    image = cx.String(node, "image", image);
    color = cx.ColorOf(node, "color", color);
    preserveAspect = cx.Bool(node, "preserveAspect", preserveAspect);
    aspect = cx.Float(node, "aspect", aspect);
}

} // namespace Engine
