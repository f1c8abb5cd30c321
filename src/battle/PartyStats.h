// The party's figures for one expedition, read once when it starts: maximum HP and shield at the
// player's levels, each block kind's level values, and the mastery values the battle uses.
#pragma once
#include <map>

#include "data/BlockLevel.h"
#include "data/BlockTypes.h"

namespace Korvane {

class UserPlayData;

struct PartyStats {
    float maxHp = 400.0f;
    float maxShield = 100.0f;
    std::map<PuzzleBlockType, BlockLevel> blockLevels;
    int blockMaxPower = -1;
    float shieldStartRatio = 0.3f;
    float shieldKeepRaio = 0.5f;
    float decreaseCancelCount = 0.0f;
    float increaseFood = 0.0f;
    float increaseOre = 0.0f;
    float itemSlot = 0.0f;     // extra item slots (one is always there, five at most)
    float increaseCoin = 0.0f; // share of coin rewards added on top

    // From the level tables and mastery table at the player's levels (level 1 and mastery level 0
    // without a player); a missing table leaves the default and is logged by its loader.
    static PartyStats FromPlayer(const UserPlayData* player);
    const BlockLevel& Level(PuzzleBlockType type) const;
};

} // namespace Korvane
