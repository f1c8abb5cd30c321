// Loads every table and graph of an assets folder and reports each fault with its place:
// load warnings, ids that point at no row, items missing from the catalogue, and text keys
// without a translation in every language of the localization tables, and sound or music names
// without a clip.
#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/CheckedCsv.h"
#include "data/DataProblem.h"
#include "data/MasteryParser.h"
#include "data/LocalizationKeys.h"

namespace Korvane {

class ContentChecker {
public:
    // Checks the folder that Engine::Assets reads from.
    std::vector<DataProblem> Check();

private:
    void LoadEveryTable();
    void CollectIds();
    void CheckSpots();
    void CheckSpotRooms();
    void CheckNpcs();
    void CheckModels();
    void CheckLines();
    void CheckRewards();
    void CheckShops();
    void CheckLevels();
    void CheckMastery();
    void CheckMasteryLevels(const CheckedCsv<MasteryParser>& csv);
    void CheckMissions();
    void CheckStoredTexts();
    void CheckGraphs();
    void CheckGraphFile(const std::string& file);
    void CheckSounds();

    void Problem(const std::string& file, int line, int column, std::string message);
    void RequireId(const std::set<int>& ids, int id, const char* what, const char* table, const std::string& file,
                   int line, int column);
    void RequireItem(int id, const std::string& file, int line, int column);
    void RequireText(const std::string& key, const std::string& file, int line, int column);

    std::vector<DataProblem> _problems;
    LocalizationKeys _texts;
    std::set<int> _spotIds, _npcIds, _prefabIds, _itemIds, _balanceIds, _rewardIds, _rewardBalanceIds, _shopIds;
};

} // namespace Korvane
