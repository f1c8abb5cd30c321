// A pool of copies of one source object: idle copies wait in a FIFO queue, spawned ones are listed.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "framework/IPoolObject.h"

namespace Nuvio {

class BasePool : public Engine::SceneObject {
public:
    explicit BasePool(std::string name = "Pool");
    ~BasePool() override;

    // A new pool object under `parent`, named after the source object's pool name, already filled.
    static BasePool* CreatePool(Engine::SceneObject* parent, IPoolObject* originalObject, int defaultPoolSize,
                                int increasementSize);
    void InitPool(IPoolObject* originalObject, int defaultPoolSize, int increasementSize);

    IPoolObject* Spawn() { return SpawnUnder(nullptr); }
    template <typename T>
    T* Spawn() { return dynamic_cast<T*>(Spawn()); }
    // The same copy, handed out the same way, but a scene copy goes straight under `parent` when
    // that is live in the scene, instead of through the world's roots on its way there: for the
    // callers that put it there next.
    IPoolObject* SpawnUnder(Engine::SceneObject* parent);
    template <typename T>
    T* SpawnUnder(Engine::SceneObject* parent) { return dynamic_cast<T*>(SpawnUnder(parent)); }
    // Where the copy being spawned now goes (nullptr: the world's roots).
    Engine::SceneObject* SpawnParent() const { return _spawnParent; }

    void IncreasePoolInstance(int count);
    // Makes copies ahead until the pool can hand out `count` at once, and sizes its books for that
    // many, so spawning up to `count` never reaches the heap (a steady frame must not allocate).
    // The copies wait in a stock that the pool draws on, in the order they were made, exactly
    // where it would otherwise make new ones: the queue, the counts and the order copies are
    // handed out in stay those of a pool that grows on demand.
    void Preload(int count);
    int StockCount() const { return static_cast<int>(_stock.size() - _stockNext); }
    void AddToDespawnQueue(IPoolObject* object);
    void Despawn(IPoolObject* object);
    void DespawnAll(const std::function<void(IPoolObject*)>& eachAction = {});
    void RemovePool();

    int PoolCount() const { return static_cast<int>(_spawnedPool.size() + QueuedCount()); }
    int SpawnedCount() const { return static_cast<int>(_spawnedPool.size()); }
    int QueuedCount() const { return static_cast<int>(_queueSize); }
    const std::vector<IPoolObject*>& SpawnedObjects() const { return _spawnedPool; }
    IPoolObject* OriginalObject() const { return _originalObject; }
    int DefaultPoolSize() const { return _defaultPoolSize; }
    int IncreasementSize() const { return _increasementSize; }

    // Ownership of copies that are not scene objects (scene copies live under the pool object).
    void AdoptPlain(std::unique_ptr<IPoolObject> copy);
    // A copy that is being destroyed elsewhere leaves the pool's books.
    void Forget(IPoolObject* copy);

private:
    bool IsQueued(const IPoolObject* object) const;
    void Enqueue(IPoolObject* object);
    void ReserveQueue(size_t capacity);
    // The next copy made ahead, else a new one.
    IPoolObject* MakeCopy();
    IPoolObject* Dequeue();
    void DestroyPlain(IPoolObject* copy);

    std::vector<IPoolObject*> _spawnedPool;
    Engine::SceneObject* _spawnParent = nullptr;
    // FIFO ring over a vector: steady-state spawning and despawning allocate nothing.
    std::vector<IPoolObject*> _despawnedQueue;
    size_t _queueHead = 0;
    size_t _queueSize = 0;
    int _defaultPoolSize = 10;
    int _increasementSize = 5;
    IPoolObject* _originalObject = nullptr;
    std::vector<std::unique_ptr<IPoolObject>> _plainCopies;
    // Copies made ahead by Preload, not yet in the pool's books; _stockNext is the next to use.
    // Scene copies wait out of the tree (held here) and join the pool's children when drawn, as a
    // copy made then would: the pool's list stays as short as a growing pool's.
    struct Stocked {
        IPoolObject* copy;
        std::unique_ptr<Engine::SceneObject> held;
    };
    std::vector<Stocked> _stock;
    size_t _stockNext = 0;
};

} // namespace Nuvio
