// The phases of an enemy's attack cycle, each the state of its animation graph that reports it.
#pragma once
#include <string_view>

#include "engine/EnumNames.h"

namespace Korvane {

enum class EnemyState : int {
    IDLE = 0,
    ATTACK_START = 1,
    ATTACK_DURING = 2,
    ATTACK_END = 3,
    ATTACK_CANCEL = 4,
    DEATH = 5,
    DEATH_ATTACK_START = 6,
    DEATH_ATTACK_DURING = 7,
    DEATH_ATTACK_END = 8,
    DEATH_ATTACK_CANCEL = 9,
    KNOCKBACK = 10,
};

// The phase a state of the graph "Anim/Enemy" stands for; IDLE for an unknown name.
EnemyState EnemyStateOfAnimation(std::string_view stateName);

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::EnemyState, {"IDLE", Korvane::EnemyState::IDLE},
                   {"ATTACK_START", Korvane::EnemyState::ATTACK_START},
                   {"ATTACK_DURING", Korvane::EnemyState::ATTACK_DURING},
                   {"ATTACK_END", Korvane::EnemyState::ATTACK_END},
                   {"ATTACK_CANCEL", Korvane::EnemyState::ATTACK_CANCEL}, {"DEATH", Korvane::EnemyState::DEATH},
                   {"DEATH_ATTACK_START", Korvane::EnemyState::DEATH_ATTACK_START},
                   {"DEATH_ATTACK_DURING", Korvane::EnemyState::DEATH_ATTACK_DURING},
                   {"DEATH_ATTACK_END", Korvane::EnemyState::DEATH_ATTACK_END},
                   {"DEATH_ATTACK_CANCEL", Korvane::EnemyState::DEATH_ATTACK_CANCEL},
                   {"KNOCKBACK", Korvane::EnemyState::KNOCKBACK})
