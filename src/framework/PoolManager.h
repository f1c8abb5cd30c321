// Registry of pools by key (a source object's id or a chosen int).
#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/TypeName.h"
#include "framework/BasePool.h"
#include "framework/StaticInstance.h"

namespace Nuvio {

class PoolManager : public StaticInstance<PoolManager> {
public:
    PoolManager();
    ~PoolManager() override;

    BasePool* RegistPool(int key, IPoolObject* poolObject, int defaultPoolSize, int increasementSize);
    BasePool* RegistPool(IPoolObject* poolObject, int defaultPoolSize, int increasementSize);
    bool IsRegistered(int key) const { return GetRegisteredPool(key) != nullptr; }
    bool IsRegistered(const IPoolObject* poolObject) const;
    BasePool* GetRegisteredPool(int key) const;
    BasePool* GetRegisteredPool(const IPoolObject* poolObject) const;
    // The registered pool, or a new one with sizes 10 and 5.
    BasePool* GetPool(IPoolObject* poolObject);

    template <typename T>
    T* Spawn(int instanceKey) {
        BasePool* pool = GetRegisteredPool(instanceKey);
        if (!pool) {
            LogUnregistered(instanceKey, Engine::TypeName<T>());
            return nullptr;
        }
        return dynamic_cast<T*>(pool->Spawn());
    }
    template <typename T>
    T* Spawn(IPoolObject* originalObject) {
        return originalObject ? Spawn<T>(originalObject->GetObjectID()) : nullptr;
    }
    // A copy that goes straight under `parent` (BasePool::SpawnUnder).
    template <typename T>
    T* SpawnUnder(IPoolObject* originalObject, Engine::SceneObject* parent) {
        if (!originalObject) return nullptr;
        BasePool* pool = GetRegisteredPool(originalObject->GetObjectID());
        if (!pool) {
            LogUnregistered(originalObject->GetObjectID(), Engine::TypeName<T>());
            return nullptr;
        }
        return dynamic_cast<T*>(pool->SpawnUnder(parent));
    }
    template <typename T>
    void Despawn(int key, T* instance) {
        BasePool* pool = GetRegisteredPool(key);
        if (!pool) {
            LogUnregistered(key, Engine::TypeName<T>());
            return;
        }
        pool->Despawn(instance);
    }

    void RemovePool(int key);
    void RemovePool(const IPoolObject* poolObject);
    void RemovePool(BasePool* poolInstance);
    void DespawnAll();
    void RemoveAll();

    // Pools whose owners outlive scenes (the timer pool) stay when a scene's pools are removed.
    void KeepAcrossScenes(int key);
    // RemoveAll for a scene change: every pool except those kept across scenes.
    void RemoveScenePools();

    size_t PoolTotal() const { return _poolDictionary.size(); }

private:
    static void LogUnregistered(int key, const std::string& typeName);
    void Drop(size_t index);

    std::vector<std::pair<int, BasePool*>> _poolDictionary; // in registration order
    // The same pools by key, for the lookup every spawn makes; taken afresh from the list after
    // any change to it (only registrations and removals change it, never a steady frame).
    mutable std::unordered_map<int, BasePool*> _byKey;
    mutable bool _byKeyStale = true;
    std::vector<int> _keptAcrossScenes;
};

} // namespace Nuvio
