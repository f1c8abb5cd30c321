// The loaded objects: root objects of the current scene plus the long-lived ones that
// survive scene changes. Deferred destroys are carried out at the end of each frame.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"

namespace Engine {

class World {
public:
    static World& Instance();

    template <typename T, typename... Args>
    T* Create(Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = object.get();
        AddRoot(std::move(object));
        return raw;
    }
    SceneObject* AddRoot(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> TakeRoot(SceneObject* object);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }

    // Long-lived objects keep living when the scene's objects are cleared.
    void MarkPersistent(SceneObject* root);
    bool IsPersistent(const SceneObject* root) const;
    // Destroys every root that is not persistent (a scene change).
    void ClearScene();
    // Destroys everything (tests, shutdown).
    void Clear();

    void UpdateAll();
    void QueueDestroy(SceneObject* object);
    void FlushDestroyed();

    // Depth-first search over every live object.
    template <typename T>
    T* FindObjectOfType() const {
        for (const auto& root : _roots)
            if (T* found = FindIn<T>(root.get())) return found;
        return nullptr;
    }

private:
    template <typename T>
    static T* FindIn(SceneObject* node) {
        if (node->IsDestroyPending()) return nullptr;
        if (auto* t = dynamic_cast<T*>(node)) return t;
        for (size_t i = 0; i < node->ChildCount(); ++i)
            if (T* found = FindIn<T>(node->Child(i))) return found;
        return nullptr;
    }

    std::vector<std::unique_ptr<SceneObject>> _roots;
    std::vector<const SceneObject*> _persistent;
    std::vector<SceneObject*> _destroyQueue;
};

} // namespace Engine
