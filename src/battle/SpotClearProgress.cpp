/*
 * Moves progress on by one spot when the cleared spot is the current one, storing the new value
 * before saving so that the save includes it.
 */
#include "battle/SpotClearProgress.h"

#include "save/GameSave.h"
#include "save/UserPlayData.h"

namespace Korvane {

bool SpotClearProgress::Apply(UserPlayData& player, int clearedSpotId, const std::function<bool()>& save) {
    if (player.spotProgress != clearedSpotId) return false;
    player.spotProgress = Save::SaveInt(clearedSpotId + 1);
    if (save) save();
    else GameSave::SaveCurrentUserPlayData();
    return player.spotProgress == UserPlayData::endingSpot;
}

} // namespace Korvane
