/*
 * Picks the tutorial due at a room start or an enemy attack. Progress is only read here, so the
 * same answer comes back until the caller records the tutorial as completed.
 */
#include "progression/TutorialTriggers.h"

#include "data/RoomTypeUtil.h"

namespace Korvane::Tutorial {

TutorialType TutorialTriggers::IfNew(const TutorialProgress& progress, TutorialType type) {
    return progress.IsCompleted(type) ? TutorialType::None : type;
}

TutorialType TutorialTriggers::RoomStart(const TutorialProgress& progress, RoomType roomType, bool slotItemInUse) {
    switch (roomType) {
    case RoomType::Chest: return IfNew(progress, TutorialType::EventRoom_Chest);
    case RoomType::Ore: return IfNew(progress, TutorialType::EventRoom_Ore);
    case RoomType::Food: return IfNew(progress, TutorialType::EventRoom_Food);
    default: break;
    }
    // The event rooms have returned above, so only battle rooms get past this line.
    if (!RoomTypeUtil::IsCombatRoom(roomType)) return TutorialType::None;
    if (slotItemInUse && !progress.IsCompleted(TutorialType::SlotItem)) return TutorialType::SlotItem;
    // Despite its name this returns a tutorial type, not a yes or no.
    return progress.HasBattleStartTutorial();
}

TutorialType TutorialTriggers::EnemyAttack(const TutorialProgress& progress, bool cancelable) {
    return IfNew(progress, cancelable ? TutorialType::DefenceAndCancel : TutorialType::EnemyAttack);
}

} // namespace Korvane::Tutorial
