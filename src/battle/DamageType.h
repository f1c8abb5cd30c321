// The kind of a hit on the enemy: which attacker, or which item.
#pragma once
#include "data/BlockTypes.h"
#include "engine/EnumNames.h"

namespace Korvane {

// EnemyBase::OnDamage picks the status effect from this: Item_Thunder gives ElectricShock, both
// frozen items give Frozen, and the rest add none.
enum class DamageType : int {
    None = 0,
    Block_Attack1 = 1,
    Block_Attack2 = 2,
    Item_Fire = 3,
    Item_Thunder = 4,
    Item_Frozen = 5,
    Item_FrozenGreate = 6,
};

// Only the two attack kinds have a damage type; any other block gives None, so its hit carries no
// status effect.
inline DamageType BlockType2DamageType(PuzzleBlockType blockType) {
    if (blockType == PuzzleBlockType::Attack1) return DamageType::Block_Attack1;
    if (blockType == PuzzleBlockType::Attack2) return DamageType::Block_Attack2;
    return DamageType::None;
}

} // namespace Korvane

// Pairs each value with its text name; a new enumerator needs its own entry here.
KORVANE_ENUM_NAMES(Korvane::DamageType, {"None", Korvane::DamageType::None},
                   {"Block_Attack1", Korvane::DamageType::Block_Attack1},
                   {"Block_Attack2", Korvane::DamageType::Block_Attack2}, {"Item_Fire", Korvane::DamageType::Item_Fire},
                   {"Item_Thunder", Korvane::DamageType::Item_Thunder},
                   {"Item_Frozen", Korvane::DamageType::Item_Frozen},
                   {"Item_FrozenGreate", Korvane::DamageType::Item_FrozenGreate})
