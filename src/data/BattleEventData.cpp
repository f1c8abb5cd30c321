/*
 * Loads the table of per-spot event black lists and answers from it. IsBlackListType finds the
 * spot's entry through GetEventBlackListInfo, a linear scan, then searches its types. The returned
 * pointer looks into blackList and lives no longer than it.
 */
#include "data/BattleEventData.h"

#include <algorithm>

#include "data/DataManager.h"

namespace Korvane {

std::unique_ptr<BattleEventData> BattleEventData::Load() { return DataManager::Load<BattleEventData>(path); }

const BattleEventBlackList* BattleEventData::GetEventBlackListInfo(int spotId) const {
    for (const BattleEventBlackList& entry : blackList)
        if (entry.spotId == spotId) return &entry;
    return nullptr;
}

bool BattleEventData::IsBlackListType(int spotId, EventRoomType type) const {
    const BattleEventBlackList* entry = GetEventBlackListInfo(spotId);
    return entry && std::find(entry->blackList.begin(), entry->blackList.end(), type) != entry->blackList.end();
}

} // namespace Korvane
