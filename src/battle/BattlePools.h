// The battle's pooled records (hit records, status effects): each kind has one pool in the pool
// manager, keyed by a stable hash of its pool name, made on first use with 10 copies, growing by 5.
#pragma once
#include <cstdint>
#include <string_view>

#include "framework/BasePool.h"
#include "framework/PoolManager.h"

namespace Korvane {

class BattlePools {
public:
    // FNV-1a of the pool name: the same key on every run and machine.
    static constexpr int KeyOf(std::string_view poolName) {
        std::uint32_t h = 2166136261u;
        for (char c : poolName) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return static_cast<int>(h);
    }

    // The pool of `original`'s kind, registered with the default sizes when it is not yet.
    static Nuvio::BasePool* PoolOf(Nuvio::IPoolObject& original) {
        Nuvio::PoolManager* pools = Nuvio::PoolManager::CreateInstance();
        if (Nuvio::BasePool* pool = pools->GetRegisteredPool(original.GetObjectID())) return pool;
        return pools->RegistPool(original.GetObjectID(), &original, DefaultSize, GrowBy);
    }

    template <typename T>
    static T* Take(T& original) {
        Nuvio::BasePool* pool = PoolOf(original);
        return pool ? dynamic_cast<T*>(pool->Spawn()) : nullptr;
    }

    static constexpr int DefaultSize = 10;
    static constexpr int GrowBy = 5;
};

} // namespace Korvane
