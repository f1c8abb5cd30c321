// The village picture behind the screens, wide enough for the camera's whole sideways range.
#pragma once
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace Korvane {

class VillageScene;

class VillageBackdrop : public Engine::SceneObject, public Engine::Drawable {
public:
    static constexpr const char* Asset = "Art/Backdrops/Village";

    explicit VillageBackdrop(VillageScene* scene);
    void Draw(Engine::IRenderer& renderer) override;
    // Where the picture lies on the canvas for the scene's camera.
    Engine::Rect ScreenRect() const;

private:
    VillageScene* _scene;
};

} // namespace Korvane
