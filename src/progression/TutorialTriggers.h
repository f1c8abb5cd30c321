// Which tutorial a moment of play brings, by the profile's progress; nothing here shows a window.
#pragma once
#include "data/RoomType.h"
#include "save/TutorialProgress.h"

namespace Korvane::Tutorial {

class TutorialTriggers {
public:
    // A room starts (the battle-ready banner closed). Battle rooms: the slot item's tutorial while
    // an item is in a slot and that one is unseen, else the next of the first battle's list. The
    // chest, ore and food rooms show their own room's tutorial: the room type decides, so these
    // are met where they are played and not only in the book. Other rooms (event, shop, bonfire)
    // show none. None when nothing is due.
    static TutorialType RoomStart(const TutorialProgress& progress, RoomType roomType, bool slotItemInUse);
    // An enemy telegraphs an attack: the cancel tutorial for one that can be cancelled.
    static TutorialType EnemyAttack(const TutorialProgress& progress, bool cancelable);

private:
    static TutorialType IfNew(const TutorialProgress& progress, TutorialType type);
};

} // namespace Korvane::Tutorial
