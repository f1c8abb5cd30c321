/*
 * Finds the reward id of a room kind by scanning one spot's entries in order.
 */
#include "data/RoomTypeRewardList.h"

#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Korvane {

int RoomTypeRewardList::GetRewardID(RoomType roomType) const {
    for (const RoomTypeReward& reward : rewards)
        if (reward.roomType == roomType) return reward.rewardId;
    Engine::Log::Error(Engine::TextFormat::Of("{0}용 RoomTypeReward 정보가 없습니다.", Engine::EnumToString(roomType)));
    // Callers must test for -1 before using the result as a reward id.
    return -1;
}

} // namespace Korvane
