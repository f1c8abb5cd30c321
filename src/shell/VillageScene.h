// The village scene: its camera and backdrop; entered at start-up it shows the title screen,
// entered after an expedition the village screen.
#pragma once
#include "framework/scene/BaseScene.h"

namespace Korvane {

class VillageScene : public Nuvio::BaseScene {
public:
    // The camera's sideways range over the village.
    static constexpr float CameraMinX = -2.0f;
    static constexpr float CameraMaxX = 2.3f;

    VillageScene();
    std::string SceneName() const override { return "Village"; }

    // The village scene being played, or nullptr.
    static VillageScene* Current();

    void Awake() override;
    // Moves the camera sideways and keeps it inside the village.
    void PanCamera(float deltaX);
    float CameraX() const { return mainCamera->position.x; }

protected:
    void OnDestroy() override;
};

} // namespace Korvane
