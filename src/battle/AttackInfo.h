// One queued party attack (pool "AttackInfoPool"): its base hit and, for a double attack, a second.
// Taking one takes a fresh base hit; returning it returns both hits.
#pragma once
#include <string>

#include "battle/DamageInfo.h"
#include "framework/IPoolObject.h"

namespace Korvane {

class AttackInfo : public Nuvio::IPoolObject {
public:
    static inline const std::string poolName = "AttackInfoPool";

    DamageInfo* baseDamage = nullptr;
    DamageInfo* secondDamage = nullptr;

    static AttackInfo* Take();
    void Return();

    int GetObjectID() const override;
    std::string GetPoolName() const override { return poolName; }
    Nuvio::IPoolObject* Instanciate(Nuvio::BasePool& pool) override;
    void OnRemove() override {}
    void OnSpawn(Nuvio::BasePool& pool) override;
    void OnDespawn(Nuvio::BasePool& pool) override;

private:
    Nuvio::BasePool* _pool = nullptr;
};

} // namespace Korvane
