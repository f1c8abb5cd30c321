#include "framework/BasePool.h"

#include <algorithm>

#include "engine/Log.h"
#include "framework/BaseObject.h"

namespace Nuvio {

BasePool::BasePool(std::string name) : Engine::SceneObject(std::move(name)) { MarkAsHolder(); }

BasePool::~BasePool() {
    // Spawned scene copies may outlive their pool; they must not call back into it.
    for (IPoolObject* o : _spawnedPool)
        if (auto* b = dynamic_cast<BaseObject*>(o)) b->ForgetPool(this);
    for (size_t i = 0; i < _queueSize; ++i)
        if (auto* b = dynamic_cast<BaseObject*>(_despawnedQueue[(_queueHead + i) % _despawnedQueue.size()]))
            b->ForgetPool(this);
    for (size_t i = _stockNext; i < _stock.size(); ++i)
        if (auto* b = dynamic_cast<BaseObject*>(_stock[i].copy)) b->ForgetPool(this);
}

BasePool* BasePool::CreatePool(Engine::SceneObject* parent, IPoolObject* originalObject, int defaultPoolSize,
                               int increasementSize) {
    std::string name = (originalObject ? originalObject->GetPoolName() : std::string("Pool")) + " 풀";
    BasePool* pool = parent ? parent->AddChild<BasePool>(name) : Engine::World::Instance().Create<BasePool>(name);
    pool->InitPool(originalObject, defaultPoolSize, increasementSize);
    return pool;
}

void BasePool::InitPool(IPoolObject* originalObject, int defaultPoolSize, int increasementSize) {
    _originalObject = originalObject;
    _defaultPoolSize = defaultPoolSize;
    _increasementSize = increasementSize;
    IncreasePoolInstance(defaultPoolSize);
}

void BasePool::IncreasePoolInstance(int count) {
    if (!_originalObject) return;
    for (int i = 0; i < count; ++i)
        if (IPoolObject* copy = MakeCopy()) Enqueue(copy);
}

void BasePool::Preload(int count) {
    if (!_originalObject || count <= 0) return;
    const auto wanted = static_cast<size_t>(count);
    _spawnedPool.reserve(wanted);
    ReserveQueue(wanted);
    _stock.reserve(_stockNext + wanted);
    while (PoolCount() + StockCount() < count) {
        IPoolObject* copy = _originalObject->Instanciate(*this);
        if (!copy) return; // the source cannot be copied: the pool grows (and logs) as before
        auto* scene = dynamic_cast<Engine::SceneObject*>(copy);
        _stock.push_back({copy, scene && scene->Parent() == this ? DetachChild(scene) : nullptr});
    }
}

IPoolObject* BasePool::MakeCopy() {
    if (_stockNext < _stock.size()) {
        Stocked& next = _stock[_stockNext++];
        IPoolObject* copy = next.copy;
        if (next.held) AdoptChild(std::move(next.held));
        if (_stockNext == _stock.size()) {
            _stock.clear(); // keeps its room
            _stockNext = 0;
        }
        return copy;
    }
    return _originalObject->Instanciate(*this);
}

void BasePool::ReserveQueue(size_t capacity) {
    if (capacity <= _despawnedQueue.size()) return;
    // Unroll the ring into a larger one, keeping FIFO order.
    std::vector<IPoolObject*> grown;
    grown.reserve(capacity);
    for (size_t i = 0; i < _queueSize; ++i) grown.push_back(_despawnedQueue[(_queueHead + i) % _despawnedQueue.size()]);
    grown.resize(capacity, nullptr);
    _despawnedQueue = std::move(grown);
    _queueHead = 0;
}

bool BasePool::IsQueued(const IPoolObject* object) const {
    for (size_t i = 0; i < _queueSize; ++i)
        if (_despawnedQueue[(_queueHead + i) % _despawnedQueue.size()] == object) return true;
    return false;
}

void BasePool::Enqueue(IPoolObject* object) {
    if (_queueSize == _despawnedQueue.size()) ReserveQueue(std::max<size_t>(8, _despawnedQueue.size() * 2));
    _despawnedQueue[(_queueHead + _queueSize) % _despawnedQueue.size()] = object;
    ++_queueSize;
}

IPoolObject* BasePool::Dequeue() {
    IPoolObject* o = _despawnedQueue[_queueHead];
    _despawnedQueue[_queueHead] = nullptr;
    _queueHead = (_queueHead + 1) % _despawnedQueue.size();
    --_queueSize;
    return o;
}

void BasePool::AddToDespawnQueue(IPoolObject* object) {
    if (object && !IsQueued(object)) Enqueue(object);
}

IPoolObject* BasePool::SpawnUnder(Engine::SceneObject* parent) {
    for (;;) {
        if (_queueSize == 0) {
            if (_increasementSize == 0) {
                Engine::Log::Error(Name() + " Pool에 인스턴스가 부족합니다.");
                return nullptr;
            }
            IncreasePoolInstance(_increasementSize);
            if (_queueSize == 0) return nullptr; // the source could not make copies
        }
        IPoolObject* object = Dequeue();
        if (!object) continue;
        _spawnedPool.push_back(object);
        Engine::SceneObject* const outer = _spawnParent; // a hook may spawn from this pool again
        _spawnParent = parent && parent->ActiveInHierarchy() ? parent : nullptr;
        object->OnSpawn(*this);
        _spawnParent = outer;
        return object;
    }
}

void BasePool::Despawn(IPoolObject* object) {
    auto it = std::find(_spawnedPool.begin(), _spawnedPool.end(), object);
    if (it == _spawnedPool.end()) return;
    _spawnedPool.erase(it);
    object->OnDespawn(*this);
    Enqueue(object);
}

void BasePool::DespawnAll(const std::function<void(IPoolObject*)>& eachAction) {
    // Hooks may despawn others: walk a copy, then empty the list.
    std::vector<IPoolObject*> spawned;
    spawned.swap(_spawnedPool);
    for (IPoolObject* object : spawned) {
        if (!object) continue;
        if (eachAction) eachAction(object);
        object->OnDespawn(*this);
        AddToDespawnQueue(object);
    }
    // Empty again, keeping the list's room so the next spawns do not reach the heap.
    spawned.clear();
    _spawnedPool.swap(spawned);
}

void BasePool::RemovePool() {
    DespawnAll();
    while (_queueSize > 0) {
        IPoolObject* object = Dequeue();
        if (!object) continue;
        object->OnRemove();
        DestroyPlain(object);
    }
    // Copies still in the stock were never handed out: they go without their remove hook.
    std::vector<Stocked> stock;
    stock.swap(_stock);
    for (size_t i = _stockNext; i < stock.size(); ++i)
        if (!stock[i].held) {
            stock[i].copy->OnRemove();
            DestroyPlain(stock[i].copy);
        }
    _stockNext = 0;
}

void BasePool::AdoptPlain(std::unique_ptr<IPoolObject> copy) { _plainCopies.push_back(std::move(copy)); }

void BasePool::DestroyPlain(IPoolObject* copy) {
    auto it = std::find_if(_plainCopies.begin(), _plainCopies.end(), [&](auto& p) { return p.get() == copy; });
    if (it != _plainCopies.end()) _plainCopies.erase(it);
}

void BasePool::Forget(IPoolObject* copy) {
    for (size_t i = _stockNext; i < _stock.size(); ++i)
        if (_stock[i].copy == copy) {
            (void)_stock[i].held.release(); // being destroyed by whoever called us
            _stock.erase(_stock.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    _spawnedPool.erase(std::remove(_spawnedPool.begin(), _spawnedPool.end(), copy), _spawnedPool.end());
    if (!IsQueued(copy)) return;
    std::vector<IPoolObject*> kept;
    while (_queueSize > 0)
        if (IPoolObject* o = Dequeue(); o != copy) kept.push_back(o);
    for (IPoolObject* o : kept) Enqueue(o);
}

} // namespace Nuvio
