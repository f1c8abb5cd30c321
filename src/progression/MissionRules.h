// Drawing, dropping and completing the three missions of a play data (the mission window's
// rules). Progress reports are the save layer's (save/Mission.h).
//
// Choices where the mission rules leave a gap:
// - Resolving slots resolves every stored mission first and only then draws for the empty slots,
//   so a draw never takes the group of a stored mission that was not resolved yet.
// - A draw is uniform over the candidates in table order (the rules' random stream).
// - No candidate (no row of the spot, or all its groups held): the slot stays empty, emptied on
//   the current day, and is tried again on a later day; a warning names the spot.
// - Completing pays the first reward of the group's list 1 and, when present, of list 2. A
//   reward id the reward table does not have is refused before anything is paid (logged) and the
//   mission stays complete in its slot; a group without list 1 pays what its list 2 has.
// - Dropping an empty or unknown slot does nothing.
#pragma once
#include <vector>

#include "save/Inventory.h"
#include "save/UserPlayData.h"

namespace Korvane::Mission {

class MissionRules {
public:
    enum class CompleteResult { Completed, NotComplete, NoReward };

    // Resolves the stored missions and fills empty slots emptied before today; saves.
    static void InitMissionInfos(UserPlayData& playData);
    // Draws a new mission for `slot`; false (the slot left empty) when no row fits.
    static bool SetNewMission(UserPlayData& playData, int slot);
    static bool DeleteMission(UserPlayData& playData, int index);
    static CompleteResult CompleteMission(UserPlayData& playData, int index);
    // The items a mission pays (list 1's first reward, then list 2's), or none when the reward id
    // is unknown; loads the reward table when it is not loaded.
    static std::vector<BaseItem> GetRewards(int rewardId, bool* found = nullptr);
};

} // namespace Korvane::Mission
