// The attack patterns a monster's book page lists: the attacks and skills of its pattern file
// "Data/Enemy/Npc_{id}", in file order, as the enemy state table names them. A file that is
// missing or does not read gives no patterns (logged), and the page shows what there is.
#pragma once
#include <vector>

#include "data/EnemyStateInfo.h"

namespace Korvane::MonsterRecordBook {

class MonsterBookPatterns {
public:
    static constexpr const char* patternPath = "Data/Enemy/Npc_{0}";

    static std::vector<EnemyStateInfo> GetPatterns(int npcId);
};

} // namespace Korvane::MonsterRecordBook
