// Reports achievements and the spot leaderboards to the game services. It exists only after a
// successful sign-in; every reporter is a static call that does nothing without it, so the
// battle, the village and the clear screens may call them unconditionally.
//
// The leaderboard score: a spot clear submits the day count to "SpotClear{spot}" from the clear
// screen's report (SpotClear), where the clear is earned; the option window's "EndingFastRun"
// board is the fifth spot's, so a run to the ending is submitted there as well.
#pragma once
#include <map>
#include <string>

#include "data/NpcType.h"
#include "data/BlockTypes.h"
#include "framework/StaticInstance.h"
#include "save/UserPlayData.h"

namespace Korvane {

class AchievementsManager : public Nuvio::StaticInstance<AchievementsManager> {
public:
    static constexpr const char* EndingBoard = "EndingFastRun";
    static constexpr int LastSpot = 5;

    // The achievements the services hold, by id, with their completed percentage.
    std::map<std::string, double> loadedAchievement;

    // Asks the services for the player's achievements (on creation).
    void LoadAchievements();
    void ReportAchievement(const std::string& achievementGID, double progressPercentage);

    static std::string BlockLevelID(int level, PuzzleBlockType blockType);
    static std::string BlockPowerID(int power, PuzzleBlockType blockType);
    static std::string ComboID(int combo);
    static std::string GetSpotClearID(int spotID, unsigned playDate);
    // The NPC type's book achievement once every monster of it has enough kills, else empty.
    static std::string MonsterBookID(NpcType monsterType, const MonsterRecordBook::MonsterBook& book);

    // The reporters (nothing without a signed-in manager; an empty id reports nothing).
    static void BlockLevel(int level, PuzzleBlockType blockType);
    static void BlockPower(int power, PuzzleBlockType blockType);
    static void Combo(int combo);
    static void SpotClear(int spotID, unsigned playDate);
    static void MonsterBook(NpcType monsterType);
    static void LeaderBoard_Ending(int spot, unsigned date);

private:
    static void Report(const std::string& id);
};

} // namespace Korvane
