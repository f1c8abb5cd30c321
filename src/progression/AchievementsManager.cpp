/*
 * Turns game events into achievement ids and sends them, with leaderboard scores, to the game
 * services. The static reporters build an id with a matching ID method, where an empty string
 * means nothing was earned, and Report passes a non-empty one to the live instance at 100 percent.
 * ReportAchievement skips what loadedAchievement already holds at that percentage;
 * LoadAchievements fills that map from the services, and a successful report updates it.
 */
#include "progression/AchievementsManager.h"

#include "data/NpcListData.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/services/GameServices.h"
#include "progression/MonsterBookSettings.h"
#include "save/GameSave.h"

namespace Korvane {

namespace {

// Indexed by the block type's integer value, so the order must follow the enum.
constexpr const char* LevelNames[] = {"BoomerangLevel", "CannonLevel", "ShieldLevel", "PickaxLevel", "GrapeLevel"};
constexpr const char* PowerNames[] = {"BoomerangPower", "CannonPower", "ShieldPower", "PickaxPower", "GrapePower"};
// Indexed by the NpcType value; the limit of 8 in MonsterBookID must match the length of this
// list.
constexpr const char* BookNames[] = {"BookSlime", "BookKranka", "BookBerd", "BookVill",
                                     "BookMaru",  "BookAlma",   "BookNaruru", "BookKelkoolian"};

// The block types 0-4 have names; any other reports nothing.
const char* NameOf(const char* const (&names)[5], PuzzleBlockType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < 5 ? names[index] : nullptr;
}

// Picks the highest step reached: with 50 and 100, a value of 49 gives nothing, 73 gives the name
// plus 50, and 100 or more gives only the name plus 100.
std::string Threshold(const char* name, int value, int low, int high) {
    if (!name || value < low) return {};
    return std::string(name) + std::to_string(value >= high ? high : low);
}

} // namespace

void AchievementsManager::LoadAchievements() {
    // The reply may come after this manager is gone or replaced, so the callback holds its id
    // instead of a pointer and drops the answer unless the same instance is live.
    const int self = InstanceId();
    Engine::GameServices::Instance().LoadAchievements(
        [self](bool ok, const std::vector<Engine::GameServices::Achievement>& list, const std::string& error) {
            auto* manager = Instance;
            if (!manager || manager->InstanceId() != self) return;
            if (!ok) {
                Engine::Log::Info("업적 리스트를 가져 올 수 없습니다. with error = " + error);
                return;
            }
            Engine::Log::Info(Engine::TextFormat::Of("업적 리스트를 가져 옴. Count={0}.", list.size()));
            for (size_t i = 0; i < list.size(); ++i) {
                Engine::Log::Info(Engine::TextFormat::Of("[Index {0}]: {1}", i, list[i].id));
                manager->loadedAchievement[list[i].id] = list[i].percentCompleted;
            }
        });
}

void AchievementsManager::ReportAchievement(const std::string& achievementGID, double progressPercentage) {
    // The comparison is exact, so a stored 50 does not stop a report of 100.
    if (auto it = loadedAchievement.find(achievementGID); it != loadedAchievement.end() && it->second == progressPercentage) {
        Engine::Log::Info(Engine::TextFormat::Of("업적 이미 있음 GID= {0}, Percentage ={1}.", achievementGID, progressPercentage));
        return;
    }
    Engine::Log::Info(Engine::TextFormat::Of("업적 요청 GID= {0}, Percentage ={1}.", achievementGID, progressPercentage));
    const int self = InstanceId();
    Engine::GameServices::Instance().ReportProgress(
        achievementGID, progressPercentage, [self, achievementGID, progressPercentage](bool ok, const std::string& error) {
            // A failure leaves the map alone, so a later report of the same achievement is sent
            // again.
            if (!ok) {
                Engine::Log::Info("업적 진행 변경 요청 실패 GID= " + achievementGID + Engine::TextFormat::Of(" Error= {0}.", error));
                return;
            }
            Engine::Log::Info(
                Engine::TextFormat::Of("업적 진행 변경 요청 성공 GID= {0}, Percentage ={1}.", achievementGID, progressPercentage));
            if (auto* manager = Instance; manager && manager->InstanceId() == self)
                manager->loadedAchievement[achievementGID] = progressPercentage;
        });
}

std::string AchievementsManager::BlockLevelID(int level, PuzzleBlockType blockType) {
    return Threshold(NameOf(LevelNames, blockType), level, 50, 100);
}

std::string AchievementsManager::BlockPowerID(int power, PuzzleBlockType blockType) {
    return Threshold(NameOf(PowerNames, blockType), power, 30, 60);
}

std::string AchievementsManager::ComboID(int combo) {
    // Exact tens from 10 to 100 count: 30 gives Combo30, while 35 and 110 give nothing.
    if (combo < 10 || combo > 100 || combo % 10 != 0) return {};
    return "Combo" + std::to_string(combo);
}

std::string AchievementsManager::GetSpotClearID(int spotID, unsigned playDate) {
    switch (spotID) {
    case 2: return "SpotClear2";
    case 3: return "SpotClear3";
    case 4: return "SpotClear4";
    case 5:
        // Upper limits are inclusive and tested in rising order: day 100 gives SpotClear5_100, day
        // 101 gives SpotClear5_150 and day 301 falls through to SpotClear5_300After.
        if (playDate <= 100) return "SpotClear5_100";
        if (playDate <= 150) return "SpotClear5_150";
        if (playDate <= 200) return "SpotClear5_200";
        if (playDate <= 300) return "SpotClear5_300";
        return "SpotClear5_300After";
    // Spot 1 and any unlisted number end here.
    default: return "SpotClear1";
    }
}

std::string AchievementsManager::MonsterBookID(NpcType monsterType, const MonsterRecordBook::MonsterBook& book) {
    const int index = static_cast<int>(monsterType);
    if (index < 0 || index >= 8 || !NpcListData::LoadedData) return {};
    const auto npcs = NpcListData::LoadedData->GetNpcByType(monsterType);
    // Without this check an empty list would pass the loop below and earn the achievement with no
    // kills.
    if (npcs.empty()) return {};
    // One monster short of infoHabitat, or one null entry, withholds the book.
    for (const NpcData* npc : npcs)
        if (!npc || book.GetMonsterKillCount(npc->id) < MonsterRecordBook::MonsterBookSettings::infoHabitat) return {};
    return BookNames[index];
}

void AchievementsManager::Report(const std::string& id) {
    if (Instance && !id.empty()) Instance->ReportAchievement(id, 100.0);
}

void AchievementsManager::BlockLevel(int level, PuzzleBlockType blockType) { Report(BlockLevelID(level, blockType)); }
void AchievementsManager::BlockPower(int power, PuzzleBlockType blockType) { Report(BlockPowerID(power, blockType)); }
void AchievementsManager::Combo(int combo) { Report(ComboID(combo)); }

void AchievementsManager::SpotClear(int spotID, unsigned playDate) {
    if (!Instance) return;
    Report(GetSpotClearID(spotID, playDate));
    LeaderBoard_Ending(spotID, playDate);
}

void AchievementsManager::MonsterBook(NpcType monsterType) {
    if (!Instance || !GameSave::CurrentPlayData) return;
    Report(MonsterBookID(monsterType, GameSave::CurrentPlayData->monsterBook));
}

void AchievementsManager::LeaderBoard_Ending(int spot, unsigned date) {
    if (!Instance) return;
    auto submit = [spot, date](const std::string& board) {
        // The callback holds copies and only logs, so it does not need the manager to be alive
        // still.
        Engine::GameServices::Instance().ReportScore(board, date, [spot, date](bool ok, const std::string& error) {
            Engine::Log::Info(Engine::TextFormat::Of(ok ? "리더보드 스팟 {0} 기록 {1}일 성공" : "리더보드 스팟 {0} 기록 {1}일 실패", spot, date));
            if (!ok) Engine::Log::Info("Error= " + error + ".");
        });
    };
    submit("SpotClear" + std::to_string(spot));
    if (spot == LastSpot) submit(EndingBoard);
}

} // namespace Korvane
