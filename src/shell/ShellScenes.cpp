/*
 * Ties the names Main and Village to their scene classes in the scene controller.
 */
#include "shell/ShellScenes.h"

#include "framework/scene/SceneController.h"
#include "shell/MainScene.h"
#include "shell/VillageScene.h"

namespace Korvane {

void ShellScenes::Register() {
    Nuvio::SceneController::RegisterScene<MainScene>(Main);
    Nuvio::SceneController::RegisterScene<VillageScene>(Village);
}

} // namespace Korvane
