// Switches scenes by name: loads the next one over several frames (reporting progress every
// frame), hands it the scene data, then replaces the current scene with it.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/World.h"
#include "framework/StaticInstance.h"
#include "framework/scene/BaseScene.h"
#include "framework/scene/BaseSceneData.h"

namespace Nuvio {

class SceneController : public StaticInstance<SceneController> {
public:
    // How a scene is made: the work its loading does (one step per frame), then its root object.
    struct SceneDefinition {
        std::vector<std::function<void()>> loadSteps;
        std::function<BaseScene*()> create;
    };

    SceneController() : StaticInstance<SceneController>("SceneController") {}

    std::string prevScene;
    BaseScene* currentScene = nullptr;
    std::unique_ptr<BaseSceneData> sceneData;
    Engine::Event<float> OnProgressUpdate;

    static void RegisterScene(const std::string& name, SceneDefinition definition);
    template <typename T>
    static void RegisterScene(const std::string& name, std::vector<std::function<void()>> loadSteps = {}) {
        RegisterScene(name, {std::move(loadSteps), [] { return Engine::World::Instance().Create<T>(); }});
    }
    static bool HasScene(const std::string& name);

    // Starts loading `scene_name`; false (logged) for a scene that is not registered.
    bool ChangeScene(const std::string& scene_name, std::unique_ptr<BaseSceneData> scene_data = nullptr);
    bool IsLoading() const { return _loading.IsRunning(); }

    void SetCurrentScene(BaseScene* new_scene);
    std::optional<std::string> CurrentSceneName() const;
    void ForgetScene(BaseScene* scene);

private:
    Engine::Routine Load(std::string name, SceneDefinition definition);
    void Activate(const std::string& name, const SceneDefinition& definition);
    static std::map<std::string, SceneDefinition>& Scenes();

    Engine::RoutineHandle _loading;
};

} // namespace Nuvio
