// Anything that can live in a pool.
#pragma once
#include <string>

namespace Nuvio {

class BasePool;

class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual int GetObjectID() const = 0;
    virtual std::string GetPoolName() const = 0;
    // Makes one new idle copy for `pool` and hands its ownership to the pool.
    virtual IPoolObject* Instanciate(BasePool& pool) = 0;
    // Destroys the copy for good.
    virtual void OnRemove() = 0;
    virtual void OnSpawn(BasePool& pool) = 0;
    virtual void OnDespawn(BasePool& pool) = 0;
};

} // namespace Nuvio
