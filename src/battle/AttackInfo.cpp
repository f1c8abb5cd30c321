/*
 * Pool hooks for a queued attack: a spawn remembers its pool and draws a base hit, and Return goes
 * back through that same pool, whose despawn hook releases the hits that are set.
 */
#include "battle/AttackInfo.h"

#include <memory>

#include "battle/BattlePools.h"

namespace Korvane {

namespace {
AttackInfo& Original() {
    static AttackInfo original;
    return original;
}
} // namespace

int AttackInfo::GetObjectID() const { return BattlePools::KeyOf(poolName); }

AttackInfo* AttackInfo::Take() { return BattlePools::Take(Original()); }

void AttackInfo::Return() {
    if (_pool) _pool->Despawn(this);
}

Nuvio::IPoolObject* AttackInfo::Instanciate(Nuvio::BasePool& pool) {
    auto copy = std::make_unique<AttackInfo>();
    // Read before the move, which leaves `copy` null.
    AttackInfo* raw = copy.get();
    pool.AdoptPlain(std::move(copy));
    return raw;
}

void AttackInfo::OnSpawn(Nuvio::BasePool& pool) {
    _pool = &pool;
    baseDamage = DamageInfo::Take();
    secondDamage = nullptr;
}

void AttackInfo::OnDespawn(Nuvio::BasePool&) {
    if (baseDamage) baseDamage->Return();
    if (secondDamage) secondDamage->Return();
    // Cleared so that a repeated despawn finds no hit to return twice.
    baseDamage = secondDamage = nullptr;
}

} // namespace Korvane
