#include "expedition/WorldMapProgress.h"

#include "save/UserPlayData.h"

namespace Korvane {

namespace {
int PlaySpotOf(int spotProgress) {
    return spotProgress == UserPlayData::endingSpot ? spotProgress - 1 : spotProgress;
}
} // namespace

bool WorldMapProgress::IsLocked(WorldMapButtonType type, int spotProgress) {
    const int n = static_cast<int>(type);
    return n >= 1 && spotProgress < n;
}

bool WorldMapProgress::IsCompleted(WorldMapButtonType type, int spotProgress) {
    const int n = static_cast<int>(type);
    return n >= 1 && n < spotProgress;
}

bool WorldMapProgress::IsNextTarget(WorldMapButtonType type, int spotProgress) {
    const int n = static_cast<int>(type);
    return n >= 1 && n == PlaySpotOf(spotProgress);
}

WorldMapProgress::ButtonLook WorldMapProgress::Look(WorldMapButtonType type, int spotProgress) {
    if (IsNextTarget(type, spotProgress)) return ButtonLook::NextTarget;
    if (IsLocked(type, spotProgress)) return ButtonLook::Locked;
    return ButtonLook::Completed;
}

bool WorldMapProgress::OnSpotCleared(UserPlayData& playData, int spotId) {
    if (playData.spotProgress != spotId) return false;
    playData.spotProgress = spotId + 1;
    return playData.spotProgress == UserPlayData::endingSpot;
}

} // namespace Korvane
