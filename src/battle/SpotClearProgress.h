// A spot clear's mark on the player's progress: clearing the spot the player is at opens the
// next one (saved at once); reaching the ending spot asks for the ending. Clearing an earlier
// spot again changes nothing.
#pragma once
#include <functional>

namespace Korvane {

class UserPlayData;

class SpotClearProgress {
public:
    // Returns whether the ending is to be shown. save: default GameSave::SaveCurrentUserPlayData.
    static bool Apply(UserPlayData& player, int clearedSpotId, const std::function<bool()>& save = nullptr);
};

} // namespace Korvane
