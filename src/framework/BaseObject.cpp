#include "framework/BaseObject.h"

#include "engine/Log.h"
#include "framework/BasePool.h"
#include "framework/PoolManager.h"

namespace Nuvio {

BaseObject::BaseObject(std::string name) : Engine::SceneObject(std::move(name)) {}

BaseObject::BaseObject(const BaseObject& other) : Engine::SceneObject(other), IPoolObject() {}

BaseObject::~BaseObject() {
    if (_objectPool) _objectPool->Forget(this);
}

std::unique_ptr<BaseObject> BaseObject::CreateCopy() const {
    Engine::Log::Error(Name() + " cannot be copied into a pool: its class does not define a copy");
    return nullptr;
}

IPoolObject* BaseObject::Instanciate(BasePool& pool) {
    std::unique_ptr<BaseObject> copy = CreateCopy();
    if (!copy) return nullptr;
    BaseObject* raw = copy.get();
    raw->IsSpawned = false;
    raw->_objectPool = &pool; // a pool's books hold it from now on, spawned or not
    raw->SetActive(false);
    pool.AdoptChild(std::move(copy));
    return raw;
}

void BaseObject::OnRemove() { Engine::SceneObject::DestroyImmediate(this); }

// A copy moves between its pool and the scene while it is off: moving an object that is on
// through the pool would list it in the pool's and the pool manager's walk lists only to take it
// out again a moment later.
void BaseObject::OnSpawn(BasePool& pool) {
    _objectPool = &pool;
    SetParent(pool.SpawnParent());
    SetActive(true);
    IsSpawned = true;
}

void BaseObject::OnDespawn(BasePool& pool) {
    IsSpawned = false;
    SetActive(false);
    SetParent(&pool);
}

BasePool* BaseObject::RegistPool(int defaultPoolSize, int increasementSize) {
    if (!PoolManager::Instance) return nullptr;
    return PoolManager::Instance->RegistPool(this, defaultPoolSize, increasementSize);
}

void BaseObject::Despawn() {
    if (_objectPool) _objectPool->Despawn(this);
}

} // namespace Nuvio
