/*
 * Maps an animation state's name to its attack phase by searching a fixed table. The match is
 * exact and case-sensitive, so "AttackStart" gives ATTACK_START while "attackstart" falls through
 * to IDLE.
 */
#include "battle/EnemyState.h"

#include <array>
#include <utility>

namespace Korvane {

EnemyState EnemyStateOfAnimation(std::string_view stateName) {
    // A new phase needs a row here and a larger array size; more than 11 rows will not compile.
    static constexpr std::array<std::pair<std::string_view, EnemyState>, 11> phases = {{
        {"Idle", EnemyState::IDLE},
        {"AttackStart", EnemyState::ATTACK_START},
        {"AttackDuring", EnemyState::ATTACK_DURING},
        {"AttackEnd", EnemyState::ATTACK_END},
        {"AttackCancel", EnemyState::ATTACK_CANCEL},
        {"Death", EnemyState::DEATH},
        {"DeathAttackStart", EnemyState::DEATH_ATTACK_START},
        {"DeathAttackDuring", EnemyState::DEATH_ATTACK_DURING},
        {"DeathAttackEnd", EnemyState::DEATH_ATTACK_END},
        {"DeathAttackCancel", EnemyState::DEATH_ATTACK_CANCEL},
        {"Knockback", EnemyState::KNOCKBACK},
    }};
    for (const auto& [name, phase] : phases)
        if (name == stateName) return phase;
    return EnemyState::IDLE;
}

} // namespace Korvane
