// Singleton base for long-lived managers: one live object per type, adopted or created on demand.
#pragma once
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/TypeName.h"
#include "engine/World.h"

namespace Nuvio {

// Every live singleton type, so tests and shutdown can tear them all down.
class StaticInstanceRegistry {
public:
    using Destroyer = void (*)();
    static void Add(Destroyer d);
    static void Remove(Destroyer d);
    // Destroys every live singleton, newest first.
    static void DestroyAll();

private:
    static std::vector<Destroyer>& List();
};

template <typename T>
class StaticInstance : public Engine::SceneObject {
public:
    static inline T* Instance = nullptr;

    static T* CreateInstance(Engine::SceneObject* parent = nullptr) {
        if (Instance) return Instance;
        if (T* existing = FindExisting()) {
            Adopt(existing);
            return Instance;
        }
        T* created = Engine::World::Instance().Create<T>();
        created->SetName(Engine::TextFormat::Of("{0}(singleton m)", Engine::TypeName<T>()));
        if (parent) created->SetParent(parent);
        if (!Instance) Adopt(created);
        return Instance;
    }

    // As CreateInstance, but a missing instance is made by `factory` (an asset's prefab).
    template <typename Factory>
    static T* LoadInstance(Factory&& factory, Engine::SceneObject* parent = nullptr) {
        if (Instance) return Instance;
        if (T* existing = FindExisting()) {
            Adopt(existing);
            return Instance;
        }
        T* created = factory();
        if (!created) return nullptr;
        if (parent) created->SetParent(parent);
        if (!Instance) Adopt(created);
        return Instance;
    }

    static void SetInstance(T* instance) {
        if (Instance) {
            Engine::Log::Error(Engine::TextFormat::Of(
                "StaticInstance - 이미 Instance가 있는데 SetInstance가 불렸습니다. {0}",
                instance ? instance->Name() : std::string()));
            return;
        }
        Adopt(instance);
    }

    static void DestroyInstance() {
        if (!Instance) return;
        T* doomed = Instance;
        Instance = nullptr;
        StaticInstanceRegistry::Remove(&DestroyInstance);
        Engine::SceneObject::DestroyImmediate(doomed);
    }

    ~StaticInstance() override {
        --_constructed;
        if (Instance && static_cast<StaticInstance<T>*>(Instance) == this) {
            Instance = nullptr;
            StaticInstanceRegistry::Remove(&DestroyInstance);
        }
    }

protected:
    explicit StaticInstance(std::string name = Engine::TypeName<T>()) : Engine::SceneObject(std::move(name)) {
        ++_constructed;
    }
    StaticInstance(const StaticInstance& other) : Engine::SceneObject(other) { ++_constructed; }

private:
    // An instance made without CreateInstance (a scene's own copy) is adopted when found; the
    // whole-world search runs only while some object of the type exists at all, so a room that
    // makes its managers afresh does not search thousands of pooled objects for each.
    static T* FindExisting() {
        return _constructed > 0 ? Engine::World::Instance().FindObjectOfType<T>() : nullptr;
    }

    static inline int _constructed = 0; // objects of the type alive, wherever they are

    static void Adopt(T* instance) {
        if (!instance) return;
        Instance = instance;
        StaticInstanceRegistry::Add(&DestroyInstance);
    }
};

} // namespace Nuvio
