#include "framework/scene/BaseScene.h"

#include "framework/PoolManager.h"
#include "framework/TimerManager.h"
#include "framework/scene/SceneController.h"
#include "framework/ui/UIManager.h"

namespace Nuvio {

void BaseScene::Awake() {
    if (SceneController::Instance) SceneController::Instance->SetCurrentScene(this);
    if (mainCamera && UIManager::Instance) UIManager::Instance->SetUICamera(mainCamera.get());
}

void BaseScene::OnDestroy() {
    // The scene's pools go with it. The timer pool belongs to the long-lived timer manager and
    // is kept, or the live timers would be destroyed under the manager that still runs them.
    if (PoolManager::Instance) PoolManager::Instance->RemoveScenePools();
    if (TimerManager::Instance) TimerManager::Instance->StopTimer(false);
    if (UIManager::Instance && mainCamera && UIManager::Instance->UICamera() == mainCamera.get())
        UIManager::Instance->SetUICamera(nullptr);
    if (SceneController::Instance) SceneController::Instance->ForgetScene(this);
    // Assets are read from files when used and are not cached, so there is nothing to release.
}

} // namespace Nuvio
