#include "shell/VillageScene.h"

#include <algorithm>

#include "framework/scene/SceneController.h"
#include "framework/ui/UIManager.h"
#include "shell/TitleUI.h"
#include "shell/VillageBackdrop.h"
#include "shell/VillageSceneData.h"
#include "shell/VillageUI.h"

namespace Korvane {

using Nuvio::SceneController;
using Nuvio::UIManager;

VillageScene::VillageScene() : Nuvio::BaseScene("VillageScene") {
    mainCamera = std::make_unique<Engine::ViewCamera>();
    AddChild<VillageBackdrop>(this);
}

VillageScene* VillageScene::Current() {
    return SceneController::Instance ? dynamic_cast<VillageScene*>(SceneController::Instance->currentScene) : nullptr;
}

void VillageScene::Awake() {
    Nuvio::BaseScene::Awake();
    // The world map is hidden here once it is built.
    auto* data = SceneController::Instance ? dynamic_cast<VillageSceneData*>(SceneController::Instance->sceneData.get())
                                           : nullptr;
    if (!data || !UIManager::Instance) return;
    if (!data->fromBattle) {
        UIManager::Instance->ShowUI<TitleUI>();
        return;
    }
    UIManager::Instance->ShowUI<VillageUI>();
    // The loading window closes and the expedition's loot is handed over here once expeditions are built.
}

void VillageScene::PanCamera(float deltaX) {
    mainCamera->position.x = std::clamp(mainCamera->position.x + deltaX, CameraMinX, CameraMaxX);
}

void VillageScene::OnDestroy() {
    if (UIManager::Instance) UIManager::Instance->CloseUI<VillageUI>();
    Nuvio::BaseScene::OnDestroy();
}

} // namespace Korvane
