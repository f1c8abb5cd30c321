// A scene object that can be pooled: copies are made from it, spawned and despawned by a pool.
#pragma once
#include <memory>
#include <string>

#include "engine/SceneObject.h"
#include "framework/IPoolObject.h"

namespace Nuvio {

class BaseObject : public Engine::SceneObject, public IPoolObject {
public:
    explicit BaseObject(std::string name = "BaseObject");
    BaseObject(const BaseObject& other);
    ~BaseObject() override;

    bool IsSpawned = false;

    int GetObjectID() const override { return InstanceId(); }
    std::string GetPoolName() const override { return Name(); }
    IPoolObject* Instanciate(BasePool& pool) override;
    void OnRemove() override;
    void OnSpawn(BasePool& pool) override;
    void OnDespawn(BasePool& pool) override;

    // Registers this object as the source of a pool with the pool manager.
    BasePool* RegistPool(int defaultPoolSize, int increasementSize);
    // Spawns a copy of this object from the pool manager.
    template <typename T>
    T* Spawn();
    // Returns this copy to the pool it came from, if any.
    void Despawn();

    BasePool* ObjectPool() const { return _objectPool; }
    void ForgetPool(const BasePool* pool) {
        if (_objectPool == pool) _objectPool = nullptr;
    }

protected:
    // A new copy of this object; classes that are pooled override it (see Poolable).
    virtual std::unique_ptr<BaseObject> CreateCopy() const;

private:
    BasePool* _objectPool = nullptr;
};

// Gives a pooled class its copy operation through its copy constructor.
template <typename Derived, typename Base = BaseObject>
class Poolable : public Base {
public:
    using Base::Base;

protected:
    std::unique_ptr<BaseObject> CreateCopy() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace Nuvio

#include "framework/PoolManager.h"

template <typename T>
T* Nuvio::BaseObject::Spawn() {
    return PoolManager::Instance ? PoolManager::Instance->template Spawn<T>(this) : nullptr;
}
