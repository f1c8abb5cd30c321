// An enemy's asset "Data/Enemy/Npc_{id}": its idle wait, attack and combo states, death state and
// figure. A missing or damaged file is an error naming it; the caller skips the room.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/StateCondition.h"

namespace Korvane {

struct EnemyPattern {
    int npcId = 0;
    std::string figure;
    std::string kind = "EnemyBase";
    float idleWaitTime = 1.0f;
    std::vector<std::unique_ptr<StateCondition>> attackStates;
    std::vector<std::unique_ptr<StateCondition>> comboStates;
    std::unique_ptr<StateCondition> deathState;

    static std::string PathOf(int npcId);
    // Parses a pattern; on failure returns nothing and fills error.
    static std::optional<EnemyPattern> Parse(std::string_view json, std::string& error);
    // Reads the asset of npcId; logs and returns nothing when missing or damaged.
    static std::optional<EnemyPattern> Load(int npcId);
};

} // namespace Korvane
