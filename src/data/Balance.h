// One room balance row: the multipliers and counts that tune a room of a given number.
#pragma once
#include "engine/FieldList.h"

namespace Korvane {

// Holds one table row as plain numbers together with the column names they belong to. Fields()
// pairs each name with a member pointer, so generic code can fill a row without knowing the
// struct. A new column needs both a member and an Add entry with the matching name; a member left
// out of the list is invisible to such code. Numbers start at 0, which is what a row keeps for a
// value nobody sets.
struct Balance {
    int id = 0;
    float staminaSpentSpeed = 0;
    float npcHp = 0;
    float npcShield = 0;
    float npcAttack = 0;
    float npcAttackCooltime = 0;
    float npcDefence = 0;
    float knockBackLimit = 0;
    int chestBlockKinds = 0;
    int chestBlockCount = 0;
    float resourceCollectTime = 0;
    int addBlockKinds = 0;
    int addBlockCount = 0;
    float chestTime = 0;
    int resourceCollectTurn = 0;

    static const Engine::FieldList<Balance>& Fields() {
        // Built on the first call and kept for the rest of the program, so the returned reference
        // stays valid and later calls cost no rebuild.
        static const auto list = Engine::FieldList<Balance>()
                                     .Add("id", &Balance::id)
                                     .Add("staminaSpentSpeed", &Balance::staminaSpentSpeed)
                                     .Add("npcHp", &Balance::npcHp)
                                     .Add("npcShield", &Balance::npcShield)
                                     .Add("npcAttack", &Balance::npcAttack)
                                     .Add("npcAttackCooltime", &Balance::npcAttackCooltime)
                                     .Add("npcDefence", &Balance::npcDefence)
                                     .Add("knockBackLimit", &Balance::knockBackLimit)
                                     .Add("chestBlockKinds", &Balance::chestBlockKinds)
                                     .Add("chestBlockCount", &Balance::chestBlockCount)
                                     .Add("resourceCollectTime", &Balance::resourceCollectTime)
                                     .Add("addBlockKinds", &Balance::addBlockKinds)
                                     .Add("addBlockCount", &Balance::addBlockCount)
                                     .Add("chestTime", &Balance::chestTime)
                                     .Add("resourceCollectTurn", &Balance::resourceCollectTurn);
        return list;
    }
};

} // namespace Korvane
