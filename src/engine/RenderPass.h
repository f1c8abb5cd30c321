// Draws every active Drawable of the world, ordered by render layer, then sorting order, then
// tree order (parents before children).
#pragma once
#include <string_view>
#include <vector>

#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace Engine {

class RenderPass {
public:
    // Layer names in drawing order; an unknown name draws with "Default".
    static int LayerOrder(std::string_view layer);
    static void DrawWorld(IRenderer& renderer);
    // The drawables that would be drawn, in order (tests, hit testing from the top).
    static std::vector<SceneObject*> Collect();
};

} // namespace Engine
