// Root of a widget tree that the render pass draws on its render layer; a canvas nested in
// another draws on its own layer (a bottom bar that must cover or hide under other windows).
#pragma once
#include "engine/Renderer.h"
#include "engine/ui/Widget.h"

namespace Engine {

class Canvas : public Widget, public Drawable {
public:
    explicit Canvas(std::string name = "Canvas");
    // A nested canvas fades with the widgets it sits in.
    void Draw(IRenderer& renderer) override;
    bool IsCanvas() const override { return true; }
};

} // namespace Engine
