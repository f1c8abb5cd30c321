// Root object of a scene. Made by the scene controller: Awake makes it the current scene and
// hands its camera to the windows; Start runs once the previous scene is gone (register pools
// there). Its destruction clears the scene's pools and the timers' global stop.
#pragma once
#include <memory>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/ViewCamera.h"

namespace Nuvio {

class BaseScene : public Engine::SceneObject {
public:
    explicit BaseScene(std::string name = "Scene") : Engine::SceneObject(std::move(name)) {}

    // The scene's camera; none for a scene without one.
    std::unique_ptr<Engine::ViewCamera> mainCamera;

    virtual std::string SceneName() const { return Name(); }
    void TouchLock(bool lockTouchInput) { _lockTouchInput = lockTouchInput; }
    bool IsTouchLocked() const { return _lockTouchInput; }

    virtual void Awake();
    virtual void Start() {}

protected:
    void OnDestroy() override;

    bool _lockTouchInput = false;
};

} // namespace Nuvio
