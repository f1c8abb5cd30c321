// The battle's calls into the tutorials, which live above it. The shell installs them at start-up;
// left empty (tests, the board sandbox) they show nothing and every room starts at once.
#pragma once
#include <functional>

#include "data/RoomType.h"

namespace Korvane {

class BattleTutorials {
public:
    // The battle-ready banner closed: shows the room start's tutorial if one is due and returns
    // true, and then `startRoom` runs when that tutorial starts closing; false: start the room now.
    static inline std::function<bool(RoomType roomType, bool slotItemInUse, std::function<void()> startRoom)> roomReady;
    // An enemy telegraphs an attack or a skill.
    static inline std::function<void(bool cancelable)> enemyAttackShown;
    // The last spot was cleared and the ending is due: shows the ending's story, whose close
    // runs `openEnding` (the ending window).
    static inline std::function<void(std::function<void()> openEnding)> endingDue;

    // What the battle calls; each is safe without an installed hook.
    static void OnRoomReady(RoomType roomType, bool slotItemInUse, const std::function<void()>& startRoom) {
        if (!roomReady || !roomReady(roomType, slotItemInUse, startRoom)) {
            if (startRoom) startRoom();
        }
    }
    static void OnEnemyAttackShown(bool cancelable) {
        if (enemyAttackShown) enemyAttackShown(cancelable);
    }
    static void OnEndingDue(const std::function<void()>& openEnding) {
        if (endingDue) endingDue(openEnding);
        else if (openEnding) openEnding();
    }
    static void Clear() {
        roomReady = nullptr;
        enemyAttackShown = nullptr;
        endingDue = nullptr;
    }
};

} // namespace Korvane
