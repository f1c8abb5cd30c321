/*
 * Lists one row per spot and a last one for the ending, each filled from the scores the game
 * services hold or with the no-record text.
 */
#include "shell/services/LeaderboardUI.h"

#include <map>

#include "engine/TextFormat.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Localization.h"
#include "progression/AchievementsManager.h"

namespace Korvane {

namespace {

std::string L(const std::string& key) { return Engine::Localization::Get(key); }

} // namespace

std::vector<ServiceListUI::Row> LeaderboardUI::Rows() const {
    std::map<std::string, long long> best;
    // If a board comes twice, the later score replaces the earlier one.
    for (const auto& s : Engine::GameServices::Instance().Scores()) best[s.board] = s.value;
    auto row = [&best](const std::string& board, std::string name) {
        const auto it = best.find(board);
        const bool done = it != best.end();
        return Row{std::move(name), L("Services/BoardDesc"),
                   done ? Engine::TextFormat::Of(L("Services/Days"), it->second) : L("Services/NoRecord"), done};
    };
    std::vector<Row> rows;
    // Spots count from 1 and LastSpot is included; spot 1 reads the board SpotClear1 and the text
    // Spot/Name_1.
    for (int spot = 1; spot <= AchievementsManager::LastSpot; ++spot)
        rows.push_back(row("SpotClear" + std::to_string(spot), L("Spot/Name_" + std::to_string(spot))));
    rows.push_back(row(AchievementsManager::EndingBoard, L("Services/EndingFastRun")));
    return rows;
}

} // namespace Korvane
