/*
 * Keeps one pool per int key in a list ordered by registration, and answers lookups from a hash
 * map derived from that list. Registering and removing change the list and mark the map stale; the
 * next lookup rebuilds it before searching. New pools are created under this object, and removal
 * takes the entry out of the list before the pool itself is emptied and destroyed.
 */
#include "framework/PoolManager.h"

#include <algorithm>

namespace Nuvio {

PoolManager::PoolManager() : StaticInstance<PoolManager>("PoolManager") { MarkAsHolder(); }

// Runs before the members and the scene object base are torn down, so the pools are removed while
// the list is still usable.
PoolManager::~PoolManager() { RemoveAll(); }

void PoolManager::LogUnregistered(int key, const std::string& typeName) {
    Engine::Log::Error(Engine::TextFormat::Of("Pool에 등록 안된 Object 입니다. key : {0}, name : {1}", key, typeName));
}

// A key that already has a pool gets it back unchanged: asking for size 20 where the pool was made
// with 10 resizes nothing, and the `poolObject` passed is ignored.
BasePool* PoolManager::RegistPool(int key, IPoolObject* poolObject, int defaultPoolSize, int increasementSize) {
    if (BasePool* existing = GetRegisteredPool(key)) return existing;
    BasePool* pool = BasePool::CreatePool(this, poolObject, defaultPoolSize, increasementSize);
    _poolDictionary.emplace_back(key, pool);
    _byKeyStale = true;
    return pool;
}

BasePool* PoolManager::RegistPool(IPoolObject* poolObject, int defaultPoolSize, int increasementSize) {
    if (!poolObject) return nullptr;
    return RegistPool(poolObject->GetObjectID(), poolObject, defaultPoolSize, increasementSize);
}

bool PoolManager::IsRegistered(const IPoolObject* poolObject) const {
    return poolObject && IsRegistered(poolObject->GetObjectID());
}

BasePool* PoolManager::GetRegisteredPool(int key) const {
    if (_byKeyStale) {
        _byKey.clear();
        for (const auto& [k, pool] : _poolDictionary) _byKey.emplace(k, pool); // the first of a key wins
        _byKeyStale = false;
    }
    const auto it = _byKey.find(key);
    return it == _byKey.end() ? nullptr : it->second;
}

BasePool* PoolManager::GetRegisteredPool(const IPoolObject* poolObject) const {
    return poolObject ? GetRegisteredPool(poolObject->GetObjectID()) : nullptr;
}

BasePool* PoolManager::GetPool(IPoolObject* poolObject) {
    if (!poolObject) return nullptr;
    if (BasePool* pool = GetRegisteredPool(poolObject)) return pool;
    return RegistPool(poolObject, 10, 5);
}

// Erasing first means a lookup made during the teardown no longer finds this pool. Later entries
// shift down by one, so callers either return at once or walk the list backwards.
void PoolManager::Drop(size_t index) {
    BasePool* pool = _poolDictionary[index].second;
    _poolDictionary.erase(_poolDictionary.begin() + static_cast<std::ptrdiff_t>(index));
    _byKeyStale = true;
    pool->RemovePool();
    Engine::SceneObject::DestroyImmediate(pool);
}

void PoolManager::RemovePool(int key) {
    for (size_t i = 0; i < _poolDictionary.size(); ++i)
        if (_poolDictionary[i].first == key) return Drop(i);
}

void PoolManager::RemovePool(const IPoolObject* poolObject) {
    if (poolObject) RemovePool(poolObject->GetObjectID());
}

void PoolManager::RemovePool(BasePool* poolInstance) {
    for (size_t i = 0; i < _poolDictionary.size(); ++i)
        if (_poolDictionary[i].second == poolInstance) return Drop(i);
}

void PoolManager::DespawnAll() {
    // Pools kept across scenes belong to long-lived owners that still hold their copies.
    for (auto& [key, pool] : _poolDictionary)
        if (std::find(_keptAcrossScenes.begin(), _keptAcrossScenes.end(), key) == _keptAcrossScenes.end())
            pool->DespawnAll();
}

void PoolManager::RemoveAll() {
    // Moving the list out first keeps this loop steady if the teardown reaches back into the
    // registry, which by then is empty.
    auto pools = std::move(_poolDictionary);
    _poolDictionary.clear();
    _byKeyStale = true;
    for (auto& [key, pool] : pools) {
        pool->RemovePool();
        Engine::SceneObject::DestroyImmediate(pool);
    }
}

// Remembers the key, not the pool, so it can be called before the pool is registered and still
// holds if that pool is later replaced.
void PoolManager::KeepAcrossScenes(int key) {
    if (std::find(_keptAcrossScenes.begin(), _keptAcrossScenes.end(), key) == _keptAcrossScenes.end())
        _keptAcrossScenes.push_back(key);
}

void PoolManager::RemoveScenePools() {
    // Walks backwards because Drop shifts only entries already visited: dropping index 1 of 3
    // moves the last one down, and index 0 is still next.
    for (size_t i = _poolDictionary.size(); i-- > 0;) {
        const int key = _poolDictionary[i].first;
        if (std::find(_keptAcrossScenes.begin(), _keptAcrossScenes.end(), key) == _keptAcrossScenes.end()) Drop(i);
    }
}

} // namespace Nuvio
