/*
 * Supplies hit records through a pool: Take passes a shared prototype to the pools, Instanciate
 * builds further records, and OnDespawn resets the fields for the next user.
 */
#include "battle/DamageInfo.h"

#include <memory>

#include "battle/BattlePools.h"

namespace Korvane {

namespace {
DamageInfo& Original() {
    static DamageInfo original;
    return original;
}
} // namespace

int DamageInfo::GetObjectID() const { return BattlePools::KeyOf(poolName); }

DamageInfo* DamageInfo::Take() { return BattlePools::Take(Original()); }

void DamageInfo::Return() {
    if (_pool) _pool->Despawn(this);
}

Nuvio::IPoolObject* DamageInfo::Instanciate(Nuvio::BasePool& pool) {
    auto copy = std::make_unique<DamageInfo>();
    // Read before the move, which hands ownership to the pool and empties copy.
    DamageInfo* raw = copy.get();
    pool.AdoptPlain(std::move(copy));
    return raw;
}

void DamageInfo::OnDespawn(Nuvio::BasePool&) {
    isCritical = false;
    damageType = DamageType::None;
    damage = hitValue = statusEffectDuration = statusEffectValue = -1.0f;
}

} // namespace Korvane
