/*
 * Keeps a static table of scene definitions and runs one load at a time as a routine. ChangeScene
 * checks the name, stores the scene data and starts Load, which runs the steps and then calls
 * Activate. Activate makes the new scene before it destroys the old roots, so for a short time
 * both exist. BaseScene calls back into SetCurrentScene and ForgetScene during that switch.
 */
#include "framework/scene/SceneController.h"

#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "framework/PoolManager.h"
#include "framework/TimerManager.h"
#include "framework/audio/AudioHandler.h"
#include "framework/audio/SoundManager.h"
#include "framework/localization/KorvaneLocalization.h"
#include "framework/ui/UIManager.h"

namespace Nuvio {
namespace {

// The framework's long-lived managers stay when a scene's objects go, even when they were made
// at the root rather than under the game manager.
bool IsLongLived(const Engine::SceneObject* root) {
    const Engine::SceneObject* keep[] = {PoolManager::Instance, TimerManager::Instance, SceneController::Instance,
                                         UIManager::Instance,   SoundManager::Instance, AudioHandler::Instance,
                                         KorvaneLocalization::Instance};
    for (const Engine::SceneObject* k : keep)
        if (k && k == root) return true;
    return Engine::World::Instance().IsPersistent(root);
}

} // namespace

// Built on first use, so a scene can be registered during static initialisation, whatever the
// order of the source files.
std::map<std::string, SceneController::SceneDefinition>& SceneController::Scenes() {
    static std::map<std::string, SceneDefinition> scenes;
    return scenes;
}

void SceneController::RegisterScene(const std::string& name, SceneDefinition definition) {
    Scenes()[name] = std::move(definition);
}

bool SceneController::HasScene(const std::string& name) { return Scenes().count(name) > 0; }

bool SceneController::ChangeScene(const std::string& scene_name, std::unique_ptr<BaseSceneData> scene_data) {
    auto it = Scenes().find(scene_name);
    if (it == Scenes().end() || !it->second.create) {
        Engine::Log::Error("SceneController - 등록되지 않은 씬입니다 : " + scene_name);
        return false;
    }
    if (_loading.IsRunning()) {
        Engine::Log::Warning("SceneController - " + scene_name + " 씬 로드가 진행 중이던 로드를 대신합니다.");
        _loading.Stop();
    }
    // Replaced after the name check, so a refused change leaves the earlier data alone, and set
    // before the load starts, so the new scene finds it in Awake and Start.
    sceneData = std::move(scene_data);
    _loading = StartRoutine(Load(scene_name, it->second));
    return true;
}

// Takes both arguments by value: the routine outlives the call to ChangeScene, and the table entry
// may be registered anew while it runs.
Engine::Routine SceneController::Load(std::string name, SceneDefinition definition) {
    const size_t steps = definition.loadSteps.size();
    // The extra one leaves room for the switch itself. Three steps report 0, 0.25, 0.5 and 0.75,
    // then 1 after Activate; no steps report 0, then 1.
    const float total = static_cast<float>(steps + 1);
    // At least one frame passes before the switch, so the caller (often an object of the old
    // scene) is never destroyed inside its own call.
    for (size_t i = 0; i <= steps; ++i) {
        OnProgressUpdate.Raise(static_cast<float>(i) / total);
        if (i < steps && definition.loadSteps[i]) definition.loadSteps[i]();
        co_await Engine::NextFrame();
    }
    Activate(name, definition);
    OnProgressUpdate.Raise(1.0f);
}

void SceneController::Activate(const std::string& name, const SceneDefinition& definition) {
    // Ids, not pointers, because destroying one root may take others with it. The list is made
    // before create runs, so roots made by the new scene are not on it.
    std::vector<int> oldRoots;
    for (const auto& root : Engine::World::Instance().Roots())
        if (!IsLongLived(root.get())) oldRoots.push_back(root->InstanceId());

    BaseScene* scene = definition.create();
    // The old roots are still untouched here, so a failed creation leaves the old scene in place.
    if (!scene) {
        Engine::Log::Error("SceneController - 씬을 만들 수 없습니다 : " + name);
        return;
    }
    scene->Awake(); // becomes the current scene
    for (int id : oldRoots)
        if (Engine::SceneObject* o = Engine::FindLiveObject(id); o && o != scene) Engine::SceneObject::DestroyImmediate(o);
    // Awake has normally set the camera already; this fills in when the manager has none after the
    // old scene is gone.
    if (UIManager::Instance && !UIManager::Instance->UICamera() && scene->mainCamera)
        UIManager::Instance->SetUICamera(scene->mainCamera.get());
    scene->Start();
}

void SceneController::SetCurrentScene(BaseScene* new_scene) {
    if (!new_scene || new_scene == currentScene) return;
    // Reads the name from the old scene object, so that object must still be alive at this point.
    prevScene = currentScene ? currentScene->SceneName() : std::string();
    currentScene = new_scene;
    Engine::Log::Info(Engine::TextFormat::Of("{0} 씬이 로드 되었습니다.", new_scene->SceneName()));
}

std::optional<std::string> SceneController::CurrentSceneName() const {
    if (!currentScene) return std::nullopt;
    return currentScene->SceneName();
}

void SceneController::ForgetScene(BaseScene* scene) {
    // The old scene is destroyed after the new one has become current; without the comparison it
    // would clear the new scene's pointer.
    if (currentScene == scene) currentScene = nullptr;
}

} // namespace Nuvio
