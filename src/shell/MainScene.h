// The boot scene: creates the game manager, then goes to the village.
#pragma once
#include "framework/scene/BaseScene.h"

namespace Korvane {

class MainScene : public Nuvio::BaseScene {
public:
    MainScene() : Nuvio::BaseScene("MainScene") {}
    std::string SceneName() const override { return "Main"; }

    // Creates the boot scene and runs its start-up (the program's entry into the game).
    static MainScene* Boot();

    void Awake() override;
    void Start() override;
};

} // namespace Korvane
