/*
 * Reads the game's tables, graphs, models and sounds and gathers what is wrong as DataProblem
 * entries with a file, line and column. Check runs the steps in a fixed order over shared members:
 * the texts are loaded, the tables are loaded so that their logged faults become problems, and
 * CollectIds fills the id sets. The later steps read the CSV files again through CheckedCsv, which
 * keeps line numbers, and test each reference with RequireId, RequireItem or RequireText. These
 * append to _problems, which Check returns. A line or column of 0 means that no exact place is
 * given.
 */
#include "data/ContentChecker.h"

#include "data/SoundNames.h"
#include "data/SoundReferences.h"
#include "engine/AudioClipLibrary.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <regex>

#include "data/BalanceData.h"
#include "data/BattleEffectData.h"
#include "data/BattleEventData.h"
#include "data/BlockLevelData.h"
#include "data/CheckedCsv.h"
#include "data/CommonData.h"
#include "data/ContentFileChecker.h"
#include "data/DataManager.h"
#include "data/DataRegistry.h"
#include "data/DescriptionExpeditionData.h"
#include "data/DescriptionNPCData.h"
#include "data/EnemyStateData.h"
#include "data/ExpeditionDescriptionParser.h"
#include "data/HPLevelData.h"
#include "data/IngameShopData.h"
#include "data/IngameShopItemParser.h"
#include "data/IngameShopItems.h"
#include "data/ItemBlockData.h"
#include "data/ItemBlockParser.h"
#include "data/ItemTableData.h"
#include "data/JsonText.h"
#include "data/MasteryData.h"
#include "data/MasteryGraph.h"
#include "data/MasteryParser.h"
#include "data/MissionTable.h"
#include "data/NpcDataParser.h"
#include "data/NpcDescriptionParser.h"
#include "data/NpcListData.h"
#include "data/NpcPrefabData.h"
#include "data/NpcPrefabsParser.h"
#include "data/OutgameShopData.h"
#include "data/ParseMissionData.h"
#include "data/PuzzleBlockTable.h"
#include "data/ResourceMatchingRatioData.h"
#include "data/ResourceMatchingRatioParseData.h"
#include "data/RewardBalanceData.h"
#include "data/RewardData.h"
#include "data/RewardParseData.h"
#include "data/RoomTypeRewardListData.h"
#include "data/RoomTypeRewardParseData.h"
#include "data/ShieldLevelData.h"
#include "data/SpotListData.h"
#include "data/SpotRoomData.h"
#include "engine/Assets.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Korvane {
namespace {

// Puts the spot's id into the path pattern that DataManager keeps for room tables.
std::string SpotPath(int spot) { return Engine::TextFormat::Of(DataManager::spotRoomPath, spot); }

// The tables CheckLevels walks. The block paths repeat those of BlockLevelData::GetBlockDataPath,
// so a new level table must be added here as well to be checked.
const char* const levelPaths[] = {"Data/LevelData_MaxHP", "Data/LevelData_MaxShield",
                                  "Data/BlockLevelData_Boomerang", "Data/BlockLevelData_Cannon",
                                  "Data/BlockLevelData_Shield", "Data/BlockLevelData_Pickax",
                                  "Data/BlockLevelData_Grape"};

// A logged load fault as a problem: its file, line and column when the text names them.
DataProblem FromLogLine(const std::string& text) {
    // Group 1 is the file, 2 the line and 3 the optional column. The file part excludes blanks,
    // colons and quotes, so the match begins at the path itself and not at the words before it.
    static const std::regex located(R"(([^\s:"]+\.(?:csv|json)) line (\d+)(?:, column (\d+))?)");
    static const std::regex pathOnly(R"re(data path "([^"]+)")re");
    DataProblem p;
    p.message = text;
    // A problem's message stays on one line.
    std::replace(p.message.begin(), p.message.end(), '\n', ' ');
    std::smatch m;
    if (std::regex_search(text, m, located)) {
        p.file = m[1];
        p.line = std::stoi(m[2]);
        // The column group may be absent, and std::stoi throws on an empty string.
        if (m[3].matched) p.column = std::stoi(m[3]);
        // The place is printed in front; keep the words around it.
        std::string before = m.prefix().str(), after = m.suffix().str();
        while (!before.empty() && std::isspace(static_cast<unsigned char>(before.back()))) before.pop_back();
        // Drops the separator that followed the place, so the message does not begin with a colon.
        if (after.rfind(": ", 0) == 0) after.erase(0, 2);
        p.message = before.empty() ? after : after.empty() ? before : before + " " + after;
        // The message was rebuilt from the raw text, so its line breaks must be replaced again.
        std::replace(p.message.begin(), p.message.end(), '\n', ' ');
    } else if (std::regex_search(text, m, pathOnly)) {
        p.file = m[1];
    } else if (std::regex_search(text, m, std::regex(R"(([^\s:"]+\.(?:csv|json)))"))) {
        p.file = m[1];
        // "Data/X.json: bad value" becomes "bad value", since the file is already held in p.file.
        // A path in mid-sentence is left in place.
        if (p.message.rfind(p.file + ": ", 0) == 0) p.message.erase(0, p.file.size() + 2);
    }
    return p;
}

// The mission texts a type uses, with and without a condition.
std::vector<std::string> MissionKeys(Mission::MissionType type, bool anything) {
    using T = Mission::MissionType;
    // ComboCount, FeverTime and SkillCancel have a single text, whatever the condition is. The
    // keys are literals, so a new mission type needs a case here before its texts are checked.
    switch (type) {
    case T::몬스터제거: return {anything ? "Mission/AnythingMonster" : "Mission/MonsterKill"};
    case T::자원획득: return {anything ? "Mission/AnythingCollect" : "Mission/CollectResources"};
    case T::자원판매: return {anything ? "Mission/AnythingSell" : "Mission/SellResources"};
    case T::지역탐험: return {anything ? "Mission/AnythingAreaPlay" : "Mission/AreaPlay"};
    case T::RoomPlay: return {anything ? "Mission/AnythingRoomPlay" : "Mission/RoomPlay"};
    case T::RoomClear: return {anything ? "Mission/AnythingRoomClear" : "Mission/RoomClear"};
    case T::BlockPower: return {anything ? "Mission/AnythingBlockPower" : "Mission/BlockPower"};
    case T::ComboCount: return {"Mission/ComboCount"};
    case T::FeverTime: return {"Mission/FeverTime"};
    case T::UseItem: return {anything ? "Mission/AnythingUseItem" : "Mission/UseItem"};
    case T::SkillCancel: return {"Mission/SkillCancel"};
    case T::BlockMatching: return {anything ? "Mission/AnythingBlockMatching" : "Mission/BlockMatching"};
    // A type without texts gives an empty list, and CheckMissions then asks for none.
    default: return {};
    }
}

} // namespace

// The order matters. RequireText needs _texts, and the id checks need the sets that CollectIds
// fills; run earlier, they would report good references as broken. LoadEveryTable comes before
// CollectIds because the latter silences the faults that the former reports.
std::vector<DataProblem> ContentChecker::Check() {
    _problems.clear();
    _texts = LocalizationKeys();
    // Takes the problem list too, so faults in the localization tables come first in the result.
    _texts.Load(Engine::Assets::Root(), _problems);
    LoadEveryTable();
    CollectIds();
    CheckSpots();
    CheckSpotRooms();
    CheckNpcs();
    CheckModels();
    CheckLines();
    CheckRewards();
    CheckShops();
    CheckLevels();
    CheckMastery();
    CheckMissions();
    CheckStoredTexts();
    CheckGraphs();
    ContentFileChecker().Check(_problems);
    CheckSounds();
    return _problems;
}

void ContentChecker::CheckSounds() {
    Engine::LogCapture capture; // the faults are reported below, with their places
    Engine::AudioClipLibrary clips;
    clips.LoadCatalogue();
    clips.ReadEveryRecipe(); // the game reads a recipe when it first plays it; a check reads all
    const std::string missing = "\" has no clip (no recipe in Sound/Effects.json, no music file Sound/....mid)";
    // References found in the assets have a place of their own, so the problem points at the exact
    // cell or member.
    for (const SoundReference& ref : SoundReferences::InAssets(Engine::Assets::Root()))
        if (!clips.Contains(ref.name)) Problem(ref.file, ref.line, ref.column, "the sound \"" + ref.name + missing);
    // Names used from code have no asset to point at, hence "(code)" with no line.
    for (std::string_view name : SoundNames::All())
        if (!clips.Contains(name)) Problem("(code)", 0, 0, "the sound \"" + std::string(name) + missing);
    // Every music file is read once, so a damaged one is reported here rather than on the day it plays.
    for (const std::string& name : clips.Names())
        if (clips.IsMusic(name)) clips.Find(name);
    // Must come last: the reads above, of recipes and of music, are what fill this list.
    for (const std::string& problem : clips.Problems()) Problem("Sound", 0, 0, problem);
}

// Takes the message by value and moves it into the list. The entry's fifth member keeps its
// default; CheckSpotRooms sets it by pushing entries directly.
void ContentChecker::Problem(const std::string& file, int line, int column, std::string message) {
    _problems.push_back({file, line, column, std::move(message)});
}

// what and table only word the message: "npc id", 12 and "Data/NpcList.csv" give "npc id 12 has no
// row in Data/NpcList.csv". No id is exempt here, not even 0, so callers with an optional
// reference must test it first.
void ContentChecker::RequireId(const std::set<int>& ids, int id, const char* what, const char* table,
                               const std::string& file, int line, int column) {
    if (!ids.count(id)) Problem(file, line, column, Engine::TextFormat::Of("{0} {1} has no row in {2}", what, id, table));
}

void ContentChecker::RequireItem(int id, const std::string& file, int line, int column) {
    if (id <= ItemTableData::Item_Empty) return; // an empty cost or reward
    if (!_itemIds.count(id))
        Problem(file, line, column, Engine::TextFormat::Of("item id {0} is not in the catalogue Data/ItemTableData.json", id));
}

// An empty key means that no text is wanted and passes.
void ContentChecker::RequireText(const std::string& key, const std::string& file, int line, int column) {
    if (key.empty()) return;
    if (!_texts.Has(key)) {
        Problem(file, line, column, "the text key \"" + key + "\" is not in the localization tables");
        // A key missing altogether is reported once; without this return the languages would be
        // looked up for a key that does not exist.
        return;
    }
    for (const std::string& language : _texts.MissingLanguages(key))
        Problem(file, line, column, "the text key \"" + key + "\" has no " + language + " translation");
}

void ContentChecker::LoadEveryTable() {
    // Must exist before the spot ids are read, since reading them can already log faults.
    Engine::LogCapture capture;
    const std::vector<int> spots = DataRegistry::SpotIds();
    // The loads are run for what they log; no result is looked at here.
    for (const auto& entry : DataRegistry::Entries(spots)) entry.load();
    // The spot list is read twice (for its ids and as a table); its faults count once.
    std::vector<std::string> seen;
    for (const Engine::LogLine& line : capture.Lines()) {
        // Information lines are not faults.
        if (line.level == Engine::LogLevel::Info) continue;
        // Compares the whole text, so the same fault at two different lines still counts twice.
        if (std::find(seen.begin(), seen.end(), line.text) != seen.end()) continue;
        seen.push_back(line.text);
        _problems.push_back(FromLogLine(line.text));
    }
}

void ContentChecker::CollectIds() {
    Engine::LogCapture quiet; // faults were reported by the load phase
    // The loops below iterate over a member of a temporary. Binding directly to the data member
    // keeps the temporary alive for the loop; were rows reached through a function returning a
    // reference, that would not hold before C++23.
    for (const auto& row : CheckedCsv<SpotData>::Read(DataManager::spotListPath).rows) _spotIds.insert(row.record.id);
    for (const auto& row : CheckedCsv<NpcDataParser>::Read(NpcListData::path).rows) _npcIds.insert(row.record.id);
    for (const auto& row : CheckedCsv<NpcPrefabsParser>::Read(DataManager::npcPrefabPath).rows)
        _prefabIds.insert(row.record.id);
    for (const auto& row : CheckedCsv<Balance>::Read(DataManager::balancePath).rows) _balanceIds.insert(row.record.id);
    for (const auto& row : CheckedCsv<RewardParseData>::Read(RewardData::path).rows) _rewardIds.insert(row.record.id);
    for (const auto& row : CheckedCsv<RewardBalance>::Read(RewardBalanceData::path).rows)
        _rewardBalanceIds.insert(row.record.id);
    // Several offers may share one shop id; the set keeps it once.
    for (const auto& row : CheckedCsv<IngameShopItemParser>::Read(IngameShopData::path).rows)
        _shopIds.insert(row.record.shopId);
    // The catalogue is a stored table, not a CSV. When it cannot be loaded, _itemIds stays empty.
    if (auto items = DataManager::Load<ItemTableData>(DataManager::itemTablePath))
        for (const auto& [id, info] : items->items) _itemIds.insert(id);
}

void ContentChecker::CheckSpots() {
    const auto csv = CheckedCsv<SpotData>::Read(DataManager::spotListPath);
    if (!csv.present) return;
    // Spots 1 to 5 must exist; further ids are allowed. A missing row has no line, so the problem
    // names just the file.
    for (int id = 1; id <= 5; ++id)
        if (!_spotIds.count(id)) Problem(csv.file, 0, 0, Engine::TextFormat::Of("the world map's spot {0} has no row", id));
    for (const auto& [spot, line] : csv.rows) {
        RequireText(spot.name, csv.file, line, csv.Column("name"));
        // Applies to each row: unlike an empty item id, a shop id of 0 is looked up as well.
        RequireId(_shopIds, spot.ingame_shop_id, "expedition shop id", "Data/IngameShopData.csv", csv.file, line,
                  csv.Column("ingame_shop_id"));
        // Pairs each item with its column's name, so the loop can report the cell at fault.
        const std::pair<int, const char*> items[] = {{spot.ore_common, "ore_common"},   {spot.ore_uncommon, "ore_uncommon"},
                                                     {spot.food_common, "food_common"}, {spot.food_uncommon, "food_uncommon"},
                                                     {spot.rare, "rare"}};
        for (const auto& [item, column] : items) RequireItem(item, csv.file, line, csv.Column(column));
    }
}

void ContentChecker::CheckSpotRooms() {
    // Gathered over all spots, because a balance row may serve a room of any of them; the unused
    // rows can be told only after the loop.
    std::set<int> usedBalances, usedRewardBalances;
    for (int spot : _spotIds) {
        const auto csv = CheckedCsv<SpotRoom>::Read(SpotPath(spot));
        // A spot whose table has no CSV is passed over; the next test is for a file that exists
        // but holds no rows.
        if (!csv.present) continue;
        if (csv.rows.empty()) Problem(csv.file, 0, 0, "a spot without rooms cannot be played");
        for (const auto& [room, line] : csv.rows) {
            // A list sits in one cell, so each bad id in it is reported at the same column.
            for (int npc : room.npcList)
                RequireId(_npcIds, npc, "npc id", "Data/NpcList.csv", csv.file, line, csv.Column("npcList"));
            for (int npc : room.eliteList)
                RequireId(_npcIds, npc, "npc id", "Data/NpcList.csv", csv.file, line, csv.Column("eliteList"));
            RequireId(_balanceIds, room.balanceId, "balance id", "Data/BalanceData.csv", csv.file, line,
                      csv.Column("balanceId"));
            RequireId(_rewardBalanceIds, room.rewardBalanceId, "reward balance id", "Data/RewardBalanceData.csv",
                      csv.file, line, csv.Column("rewardBalanceId"));
            usedBalances.insert(room.balanceId);
            usedRewardBalances.insert(room.rewardBalanceId);
        }
    }
    // A row that no room uses is dead content, or the sign of a spot table that lost its last rooms.
    auto unused = [&](const std::set<int>& ids, const std::set<int>& used, const char* file, const char* what) {
        // With no room read at all, each balance row would look unused, and the list would fill
        // with noise.
        if (used.empty()) return;
        for (int id : ids)
            if (!used.count(id))
                _problems.push_back({file, 0, 0, Engine::TextFormat::Of("{0} {1} is used by no spot room", what, id), true});
    };
    // If the rooms use balances 1 and 2 and the table holds 1, 2 and 3, row 3 is reported.
    unused(_balanceIds, usedBalances, "Data/BalanceData.csv", "balance row");
    unused(_rewardBalanceIds, usedRewardBalances, "Data/RewardBalanceData.csv", "reward balance row");
}

void ContentChecker::CheckNpcs() {
    const auto csv = CheckedCsv<NpcDataParser>::Read(NpcListData::path);
    std::set<int> seen;
    for (const auto& [npc, line] : csv.rows) {
        // insert answers false for an id already seen, so the first row passes and each repeat is
        // reported at its own line. _npcIds cannot show this, since a set drops repeats.
        if (!seen.insert(npc.id).second)
            Problem(csv.file, line, csv.Column("id"), Engine::TextFormat::Of("npc id {0} is listed twice", npc.id));
        RequireId(_prefabIds, npc.prefabId, "model id", "Data/NpcPrefabs.csv", csv.file, line, csv.Column("prefabId"));
        for (int spot : npc.habitats)
            RequireId(_spotIds, spot, "spot id", "Data/SpotList.csv", csv.file, line, csv.Column("habitats"));
        RequireText(npc.name, csv.file, line, csv.Column("name"));
        RequireText(npc.desc, csv.file, line, csv.Column("desc"));
    }
}

void ContentChecker::CheckModels() {
    const auto csv = CheckedCsv<NpcPrefabsParser>::Read(DataManager::npcPrefabPath);
    for (const auto& [row, line] : csv.rows) {
        // The table stores the model's path without its extension.
        auto text = BaseData::ReadTableText(row.prefab, ".json");
        if (!text) {
            Problem(csv.file, line, csv.Column("prefab"), "the model \"" + row.prefab + "\" has no asset (" + row.prefab + ".json)");
            continue;
        }
        // Created anew for each model, so a fault logged for one file is not reported again with
        // the next.
        Engine::LogCapture capture;
        JsonText::Json json;
        // Parse describes its faults in the log, so the captured lines become the problems.
        if (!JsonText::Parse(*text, row.prefab + ".json", json))
            for (const auto& logged : capture.Lines()) _problems.push_back(FromLogLine(logged.text));
    }
}

void ContentChecker::CheckLines() {
    const auto npcLines = CheckedCsv<NpcDescriptionParser>::Read(DescriptionNPCData::path);
    for (const auto& [row, line] : npcLines.rows) {
        // NPC lines are tied to an npc and need both a valid id and a text; the party's lines
        // below are checked for their text alone.
        RequireId(_npcIds, row.npcId, "npc id", "Data/NpcList.csv", npcLines.file, line, npcLines.Column("npcId"));
        RequireText(row.desc, npcLines.file, line, npcLines.Column("desc"));
    }
    const auto partyLines = CheckedCsv<ExpeditionDescriptionParser>::Read(DescriptionExpeditionData::path);
    for (const auto& [row, line] : partyLines.rows) RequireText(row.desc, partyLines.file, line, partyLines.Column("desc"));
}

void ContentChecker::CheckRewards() {
    const auto rewards = CheckedCsv<RewardParseData>::Read(RewardData::path);
    for (const auto& [row, line] : rewards.rows) RequireItem(row.itemId, rewards.file, line, rewards.Column("itemId"));

    const auto rooms = CheckedCsv<RoomTypeRewardParseData>::Read(RoomTypeRewardListData::path);
    // Remembers which spots appear, so that the loop at the end can find those that never do.
    std::set<int> spotsWithRewards;
    for (const auto& [row, line] : rooms.rows) {
        spotsWithRewards.insert(row.spot);
        RequireId(_spotIds, row.spot, "spot id", "Data/SpotList.csv", rooms.file, line, rooms.Column("spot"));
        // 0 or less means that the room gives no reward, so there is nothing to look up.
        if (row.rewardId > 0)
            RequireId(_rewardIds, row.rewardId, "reward id", "Data/RewardData.csv", rooms.file, line, rooms.Column("rewardId"));
    }
    const auto ratios = CheckedCsv<ResourceMatchingRatioParseData>::Read(ResourceMatchingRatioData::path);
    std::set<int> spotsWithRatios;
    for (const auto& [row, line] : ratios.rows) spotsWithRatios.insert(row.Spot);
    for (int spot : _spotIds) {
        // Tested only when the file exists; otherwise one missing file would be reported once per
        // spot. The same holds for the ratios below.
        if (rooms.present && !spotsWithRewards.count(spot))
            Problem(rooms.file, 0, 0, Engine::TextFormat::Of("spot {0} has no room reward list", spot));
        if (ratios.present && !spotsWithRatios.count(spot))
            Problem(ratios.file, 0, 0, Engine::TextFormat::Of("spot {0} has no gathering ratios", spot));
    }
}

void ContentChecker::CheckShops() {
    // The outgame shop keeps its normal and rare goods in two CSV files, whose paths share a stem
    // and differ in the suffix.
    const auto normal = CheckedCsv<OutgameShop_NormalItems>::Read(std::string(OutgameShopData::path) + OutgameShopData::normalSuffix);
    for (const auto& [row, line] : normal.rows) {
        const std::pair<int, const char*> items[] = {{row.normalFoodItemId, "normalFoodItemId"},
                                                     {row.normalOreItemId, "normalOreItemId"},
                                                     {row.highRankFoodItemId, "highRankFoodItemId"},
                                                     {row.highRankOreItemId, "highRankOreItemId"}};
        for (const auto& [item, column] : items) RequireItem(item, normal.file, line, normal.Column(column));
    }
    const auto rare = CheckedCsv<OutgameShop_RareItems>::Read(std::string(OutgameShopData::path) + OutgameShopData::rareSuffix);
    for (const auto& [row, line] : rare.rows) {
        RequireId(_spotIds, row.spot, "spot id", "Data/SpotList.csv", rare.file, line, rare.Column("spot"));
        for (int item : row.itemList) RequireItem(item, rare.file, line, rare.Column("itemList"));
    }
    // Every battle item the shops sell or the catalogue lists must have its numbers.
    std::set<ItemBlockType> itemBlocks;
    // Holds the battle items that have numbers; the offers and the catalogue are both compared
    // with it.
    for (const auto& row : CheckedCsv<ItemBlockParser>::Read(ItemBlockData::path).rows) itemBlocks.insert(row.record.itemType);
    const auto offers = CheckedCsv<IngameShopItemParser>::Read(IngameShopData::path);
    for (const auto& [row, line] : offers.rows) {
        const ItemBlockType item = IngameShopItems::ToItemBlockType(row.itemType);
        // None marks an offer that is not a battle item and needs no row.
        if (item != ItemBlockType::None && !itemBlocks.count(item))
            Problem(offers.file, line, offers.Column("itemType"),
                    "the battle item " + Engine::EnumToString(item) + " has no row in Data/ItemBlocks.csv");
    }
    // Loaded again because CollectIds kept only the ids, while this check needs each item's type
    // and battle item.
    if (auto items = DataManager::Load<ItemTableData>(DataManager::itemTablePath))
        for (const auto& [id, info] : items->items)
            if (info.itemType == ItemType::ItemSlotItem && !itemBlocks.count(info.blockItemType))
                Problem(items->Source(), 0, 0,
                        Engine::TextFormat::Of("item {0} is the battle item {1}, which has no row in Data/ItemBlocks.csv", id,
                                               Engine::EnumToString(info.blockItemType)));
}

void ContentChecker::CheckLevels() {
    for (const char* path : levelPaths) {
        const auto csv = CheckedCsv<HPLevel>::Read(path); // the cost columns are common to every level row
        // A file that exists but is empty; an absent one is not reported here.
        if (csv.present && csv.rows.empty()) Problem(csv.file, 0, 0, "the level table has no rows");
        // Levels run 1, 2, 3 … in file order: the last row is the maximum, and a level-up needs the
        // row of the level it reaches.
        int expected = 1;
        for (const auto& [row, line] : csv.rows) {
            RequireItem(row.itemId_01, csv.file, line, csv.Column("itemId_01"));
            RequireItem(row.itemId_02, csv.file, line, csv.Column("itemId_02"));
            RequireItem(row.itemId_03, csv.file, line, csv.Column("itemId_03"));
            if (row.level != expected)
                Problem(csv.file, line, csv.Column("level"),
                        Engine::TextFormat::Of("level {0} where level {1} was expected (levels must run 1, 2, 3 … "
                                               "without gaps or repeats)", row.level, expected));
            // Counts on from the row just read, not from the number expected, so one slip gives
            // one report: in 1, 2, 4, 5 the 4 is reported, where 3 was expected, and the 5 then
            // passes.
            expected = row.level + 1;
            // The loop sees bare counts and not their columns, so the problem gives the line
            // alone.
            for (int count : {row.itemCount_01, row.itemCount_02, row.itemCount_03})
                if (count < 0) Problem(csv.file, line, 0, Engine::TextFormat::Of("a negative cost count {0}", count));
        }
    }
}

void ContentChecker::CheckMastery() {
    const auto csv = CheckedCsv<MasteryParser>::Read(MasteryData::path);
    // named holds each mastery that has a row, withLevel0 those with a level 0 row; the difference
    // is reported after the loop.
    std::set<MasteryType> named, withLevel0;
    for (const auto& [row, line] : csv.rows) {
        RequireItem(row.itemId_01, csv.file, line, csv.Column("itemId_01"));
        RequireItem(row.itemId_02, csv.file, line, csv.Column("itemId_02"));
        if (row.level == 0) withLevel0.insert(row.type);
        // True just for the first row of a type, so its name and description are checked once and
        // not again for each level. The keys are built from the enum's name, so renaming an
        // enumerator renames its texts.
        if (named.insert(row.type).second) {
            const std::string type = Engine::EnumToString(row.type);
            RequireText("UI/Mastery/" + type, csv.file, line, csv.Column("type"));
            RequireText("UI/Mastery/Desc_" + type, csv.file, line, csv.Column("type"));
        }
    }
    for (MasteryType type : named)
        if (!withLevel0.count(type)) Problem(csv.file, 0, 0, "the mastery " + Engine::EnumToString(type) + " has no level 0 row");
    // Hands over the rows already read, so the file is not parsed a second time.
    CheckMasteryLevels(csv);
}

void ContentChecker::CheckMasteryLevels(const CheckedCsv<MasteryParser>& csv) {
    // Every level from 0 to the top has a row (the window shows each), and the values read as
    // whole numbers are whole: "5.5" for BlockMaxPower is a slip, not 5.
    std::map<MasteryType, std::set<int>> levels;
    for (const auto& [row, line] : csv.rows) {
        levels[row.type].insert(row.level);
        // A scratch record that lends its number tests to the raw text of the row.
        MasteryInfo info;
        info.value = row.value;
        // These two types take whole numbers; the others may have fractions.
        const bool whole = row.type == MasteryType::ItemSlot || row.type == MasteryType::BlockMaxPower;
        if (!info.IsNumber() || (whole && !info.IsWholeNumber()))
            Problem(csv.file, line, csv.Column("value"),
                    Engine::TextFormat::Of("the value \"{0}\" of {1} level {2} is not a {3}", row.value,
                                           Engine::EnumToString(row.type), row.level, whole ? "whole number" : "number"));
        for (int count : {row.itemCount_01, row.itemCount_02})
            if (count < 0) Problem(csv.file, line, 0, Engine::TextFormat::Of("a negative cost count {0}", count));
    }
    // The sets are sorted and never empty here, so *rbegin() is the top level. For 0, 1 and 3 the
    // loop runs from 0 to 2 and reports 2.
    for (const auto& [type, set] : levels)
        for (int level = 0; level < *set.rbegin(); ++level)
            if (!set.count(level))
                Problem(csv.file, 0, 0, Engine::TextFormat::Of("the mastery {0} has no row of level {1} (levels must run 0, 1, 2 …)",
                                                               Engine::EnumToString(type), level));
    const std::string graphFile = std::string(MasteryGraph::path) + ".json";
    const auto text = Engine::Assets::ReadFile(Engine::Assets::Root() / graphFile);
    if (!text) {
        Problem(graphFile, 0, 0, "the mastery tree is missing");
        // Without the tree, the two comparisons below have nothing to work on; the checks of the
        // rows are already done.
        return;
    }
    const auto graph = MasteryGraph::Parse(*text, graphFile); // its own faults are the graph check's
    // The table and the tree are compared in both directions: first masteries without a node, then
    // nodes without rows. The second kind can name the node's line in the JSON.
    for (const auto& [type, set] : levels)
        if (!graph->GetNode(type))
            Problem(graphFile, 0, 0, "the mastery " + Engine::EnumToString(type) + " of Data/MasteryData.csv has no node in the tree");
    for (const MasteryNode& node : graph->nodes)
        if (!levels.count(node.id))
            Problem(graphFile, node.line, 0, "the node " + Engine::EnumToString(node.id) + " has no rows in Data/MasteryData.csv");
}

void ContentChecker::CheckMissions() {
    const auto csv = CheckedCsv<Mission::ParseMissionData>::Read(Mission::MissionTable::path);
    using T = Mission::MissionType;
    for (const auto& [row, line] : csv.rows) {
        RequireId(_spotIds, row.spot, "spot id", "Data/SpotList.csv", csv.file, line, csv.Column("spot"));
        RequireId(_rewardIds, row.rewardId, "reward id", "Data/RewardData.csv", csv.file, line, csv.Column("rewardId"));
        // With AnythingCondition there is no id to look up, and the mission uses its "Anything"
        // text where it has one.
        const bool anything = row.condition == Mission::BaseMissionData::AnythingCondition;
        const int column = csv.Column("condition");
        // What condition refers to depends on the type: an npc here, an item or a spot below. For
        // the remaining types it is not looked up.
        if (!anything && row.type == T::몬스터제거)
            RequireId(_npcIds, row.condition, "npc id", "Data/NpcList.csv", csv.file, line, column);
        if (!anything && (row.type == T::자원획득 || row.type == T::자원판매)) RequireItem(row.condition, csv.file, line, column);
        if (!anything && row.type == T::지역탐험)
            RequireId(_spotIds, row.condition, "spot id", "Data/SpotList.csv", csv.file, line, column);
        // The text follows from the type and not from a cell of its own, so a missing key is
        // reported at the type column.
        for (const std::string& key : MissionKeys(row.type, anything)) RequireText(key, csv.file, line, csv.Column("type"));
    }
}

void ContentChecker::CheckStoredTexts() {
    // In the stored tables, "name", "desc" and "tip" are text keys; the other strings are asset paths.
    for (const char* path : {DataManager::itemTablePath, ItemBlockData::path, DataManager::enemyStatePath}) {
        auto text = BaseData::ReadTableText(path, ".json");
        JsonText::Json json;
        // A file that does not parse is skipped below without a report; its log lines end here.
        Engine::LogCapture quiet;
        const std::string name = std::string(path) + ".json";
        if (!text || !JsonText::Parse(*text, name, json)) continue;
        // The walk goes by member name at whatever depth VisitMembers reaches, and it needs the
        // raw text beside the parsed tree to give lines and columns.
        JsonText::VisitMembers(json, *text, [&](std::string_view key, const JsonText::Json& value, int line, int column) {
            if ((key == "name" || key == "desc" || key == "tip") && value.is_string())
                RequireText(value.get<std::string>(), name, line, column);
        });
    }
    // The code refers to these items by constant, so the catalogue must hold them. When it could
    // not be loaded, the set is empty and the check is left out, which saves a report for each.
    for (int id : {ItemTableData::Item_Coin, ItemTableData::Item_Stone, ItemTableData::Item_Grape, ItemTableData::Item_Pearl})
        if (!_itemIds.empty()) RequireItem(id, "Data/ItemTableData.json", 0, 0);
}

void ContentChecker::CheckGraphs() {
    namespace fs = std::filesystem;
    const fs::path root = Engine::Assets::Root();
    std::vector<std::string> files;
    auto collect = [&](const fs::path& dir) {
        // With an error code, a folder that does not exist gives an empty walk instead of an
        // exception.
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                files.push_back(fs::relative(entry.path(), root).generic_string());
    };
    collect(root / "Area");
    collect(root / "EventGraph");
    // Added by name because its folder is not walked.
    if (fs::exists(root / "Mastery/MasteryGraph.json")) files.push_back("Mastery/MasteryGraph.json");
    // A directory walk has no set order; sorting makes the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) CheckGraphFile(file);
}

void ContentChecker::CheckGraphFile(const std::string& file) {
    auto text = Engine::Assets::ReadFile(Engine::Assets::Root() / file);
    JsonText::Json json;
    Engine::LogCapture capture;
    // An unreadable file is not parsed, so it gives the single problem below; a file that does not
    // parse gives the lines its parser logged.
    if (!text || !JsonText::Parse(*text, file, json)) {
        for (const auto& line : capture.Lines()) _problems.push_back(FromLogLine(line.text));
        if (!text) Problem(file, 0, 0, "cannot be read");
        return;
    }
    // The mastery tree also has rules of its own, which its parser checks and lists. The
    // comparison needs the forward slashes that generic_string gives in CheckGraphs.
    if (file == std::string(MasteryGraph::path) + ".json") {
        const auto graph = MasteryGraph::Parse(*text, file);
        for (const DataProblem& p : graph->Problems()) _problems.push_back(p);
    }
    // Graph nodes name rewards by "rewardID" and their texts by fields beginning with "local".
    JsonText::VisitMembers(json, *text, [&](std::string_view key, const JsonText::Json& value, int line, int column) {
        // Both spellings of the key are accepted. An id of 0 or less means no reward, and the
        // integer test must come before get.
        if ((key == "rewardID" || key == "rewardId") && value.is_number_integer() && value.get<int>() > 0)
            RequireId(_rewardIds, value.get<int>(), "reward id", "Data/RewardData.csv", file, line, column);
        else if (key.substr(0, 5) == "local" && value.is_string())
            RequireText(value.get<std::string>(), file, line, column);
    });
}

} // namespace Korvane
