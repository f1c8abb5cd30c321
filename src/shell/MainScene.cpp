/*
 * Boot creates the scene in the world and calls Awake and then Start itself, so both have run when
 * it returns.
 */
#include "shell/MainScene.h"

#include "engine/World.h"
#include "framework/scene/SceneController.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"
#include "shell/VillageSceneData.h"

namespace Korvane {

MainScene* MainScene::Boot() {
    auto* scene = Engine::World::Instance().Create<MainScene>();
    scene->Awake();
    scene->Start();
    return scene;
}

void MainScene::Awake() {
    // The scenes are registered before the manager starts up and before Start asks for the village
    // by name.
    ShellScenes::Register();
    GameManager::CreateInstance()->StartUp();
    Nuvio::BaseScene::Awake();
}

void MainScene::Start() {
    if (Nuvio::SceneController::Instance)
        Nuvio::SceneController::Instance->ChangeScene(ShellScenes::Village, std::make_unique<VillageSceneData>(false));
}

} // namespace Korvane
