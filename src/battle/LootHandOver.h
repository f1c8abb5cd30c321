// Paying an expedition's loot into the player's inventory when the expedition ends (cleared,
// failed or left). The order keeps a crash at any moment from losing loot or paying it twice:
// 1. the loot enters the player's inventory, 2. the play day is counted, 3. the loot counts
// towards the missions (once, here, never while gathered), 4. the play data is saved — one
// write holding all of it — and only then 5. the resume record is cleared.
// A record whose expedition began on an earlier play day than the player's current one was paid
// in a save that a crash kept from clearing it: it is cleared without paying again.
#pragma once
#include <functional>

#include "battle/BattleInventory.h"

namespace Korvane {

class BattleSave;
class UserPlayData;

class LootHandOver {
public:
    // Defaults: the missions' resource gain, GameSave::SaveCurrentUserPlayData, nothing.
    std::function<void(int itemID, int itemCount)> reportMission;
    std::function<bool()> savePlayData;
    std::function<void()> clearResumeRecord;
    std::function<void()> countPlayDay; // the "play_day" report; the day itself is counted here

    enum class Outcome { Paid, AlreadyPaid, SaveFailed };
    // `paid` receives a copy of what was paid (for the double-reward window).
    Outcome HandOver(BattleSave& record, UserPlayData& player, BattleInventory* paid = nullptr);
    // Marks a fresh record with the player's current day (when the expedition begins).
    static void Stamp(BattleSave& record, const UserPlayData& player);
};

} // namespace Korvane
