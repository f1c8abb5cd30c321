// One hit's amount on its way to a target (pool "DamageInfoPool"): the raw damage, whether it is a
// critical, its kind, what the target finally took, and the status effect an item hit applies.
#pragma once
#include <string>

#include "battle/DamageType.h"
#include "framework/IPoolObject.h"

namespace Korvane {

class DamageInfo : public Nuvio::IPoolObject {
public:
    static inline const std::string poolName = "DamageInfoPool";

    float damage = -1.0f;
    bool isCritical = false;
    DamageType damageType = DamageType::None;
    float hitValue = -1.0f;
    float statusEffectDuration = -1.0f;
    float statusEffectValue = -1.0f;

    // A fresh record from the pool.
    static DamageInfo* Take();
    // Back to its pool, cleared.
    void Return();

    int GetObjectID() const override;
    std::string GetPoolName() const override { return poolName; }
    Nuvio::IPoolObject* Instanciate(Nuvio::BasePool& pool) override;
    void OnRemove() override {}
    void OnSpawn(Nuvio::BasePool& pool) override { _pool = &pool; }
    void OnDespawn(Nuvio::BasePool& pool) override;

private:
    Nuvio::BasePool* _pool = nullptr;
};

} // namespace Korvane
