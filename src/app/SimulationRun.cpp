/*
 * Plays one seeded expedition without a window and carries its result to and from a CSV line. Play
 * seeds the random streams, walks the area for the list of room kinds, enters the battle and plays
 * room after room, updating the Row until a room is lost, the route ends or the battle leaves the
 * map. CsvLine and FromCsv share one fixed order of twelve cells, so a new column has to go into
 * both, the header and the cell count.
 */
#include "SimulationRun.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "battle/BattleAutoRun.h"
#include "battle/BattleClearFlow.h"
#include "battle/BattleController.h"
#include "battle/BattleSave.h"
#include "battle/EnemyBase.h"
#include "engine/EnumNames.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "expedition/AreaWalk.h"
#include "puzzle/PuzzleBoard.h"
#include "save/GameSave.h"
#include "save/UserPlayData.h"

namespace {

// "1:450 100:120": ascending ids, no commas, so the loot is one CSV cell.
std::string LootText(const std::map<int, int>& loot) {
    std::string text;
    for (const auto& [id, count] : loot) {
        if (!text.empty()) text += ' ';
        text += std::to_string(id);
        text += ':';
        text += std::to_string(count);
    }
    return text;
}

// Reverses LootText: "1:450 100:120" gives {1: 450, 100: 120}. A word without a colon is skipped
// and a repeated id keeps its last count; a part that is not a number throws, which FromCsv turns
// into no row.
std::map<int, int> LootOf(const std::string& text) {
    std::map<int, int> loot;
    std::istringstream in(text);
    for (std::string pair; in >> pair;) {
        const auto colon = pair.find(':');
        if (colon == std::string::npos) continue;
        loot[std::stoi(pair.substr(0, colon))] = std::stoi(pair.substr(colon + 1));
    }
    return loot;
}

std::map<int, int> HeldLoot(const Korvane::BattleController& battle) {
    std::map<int, int> loot;
    if (battle.battleSave)
        for (const auto& [id, count] : battle.battleSave->battleInventory.items) loot[id] = count;
    return loot;
}

} // namespace

std::string SimulationRun::Row::CsvHeader() {
    return "spot,rung,seed,result,rooms,game_seconds,hp_left,max_hp,death_room,death_kind,death_enemy,loot";
}

// Seconds keep one decimal and hit points none, so a row read back holds the rounded values. Text
// cells are not quoted: a comma in result or deathKind would add a cell, and FromCsv would refuse
// the line.
std::string SimulationRun::Row::CsvLine() const {
    return Engine::TextFormat::Of("{0},{1},{2},{3},{4},{5:F1},{6:F0},{7:F0},{8},{9},{10},{11}", spot, rung, seed,
                                  result, rooms, gameSeconds, hpLeft, maxHp, deathRoom, deathKind, deathEnemy,
                                  LootText(loot));
}

std::optional<SimulationRun::Row> SimulationRun::Row::FromCsv(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    // getline yields no cell after a final comma, so a row with empty loot would stop at eleven
    // cells; this adds the twelfth.
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    if (cells.size() != 12) return std::nullopt;
    // The header line also has twelve cells, but std::stoi throws on "spot", so it comes back as
    // no row.
    try {
        Row row;
        row.spot = std::stoi(cells[0]);
        row.rung = std::stoi(cells[1]);
        row.seed = std::stoull(cells[2]);
        row.result = cells[3];
        row.rooms = std::stoi(cells[4]);
        row.gameSeconds = std::stod(cells[5]);
        row.hpLeft = std::stof(cells[6]);
        row.maxHp = std::stof(cells[7]);
        row.deathRoom = std::stoi(cells[8]);
        row.deathKind = cells[9];
        row.deathEnemy = std::stoi(cells[10]);
        row.loot = LootOf(cells[11]);
        return row;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

SimulationRun::Row SimulationRun::Play(int spot, int rung, std::uint64_t seed, std::shared_ptr<Korvane::UserPlayData> player,
                                       float pace) {
    using Korvane::BattleState;
    Row row;
    row.spot = spot;
    row.rung = rung;
    row.seed = seed;
    // Stands until the room loop settles the result, so both early returns below report it.
    row.result = "Error";
    // As `--spot N --autoplay --seed S`: both streams from the seed, the route from the area walk.
    Engine::Random::SetGivenSeed(seed);
    Engine::Random::SeedStreams(seed);
    // The profile stays the current play data after Play returns; the earlier one is not put back.
    Korvane::GameSave::CurrentPlayData = std::move(player);
    const auto walk = Korvane::AreaWalk::Walk(spot, seed);
    if (!walk.ok) return row;
    std::vector<Korvane::RoomType> route;
    for (const auto& step : walk.steps) route.push_back(step.resolved);

    Korvane::BattleAutoRun run;
    if (!run.Enter(spot, seed)) return row;
    if (pace > 0) run.Board()->autoPlayInterval = pace;
    Korvane::BattleController& battle = *run.Battle();
    // A won room pays its rewards as the clear window does when the player goes on without the
    // block pick, so the loot is the game's (and the spot clear is recorded on the profile).
    Korvane::BattleClearFlow clearFlow(battle);
    // A handler that is already set is kept; only the one installed here is taken off at the end.
    const bool ownClearFlow = !battle.openClearWindow;
    if (ownClearFlow)
        battle.openClearWindow = [&clearFlow](Korvane::RoomType kind, bool hasNext) {
            clearFlow.ShowRoomClear(kind, hasNext);
            clearFlow.OnClickRewardExit();
        };
    bool alive = true;
    // The battle's own room number picks the next kind from the route, so it is checked against
    // the route's length before each room.
    while (alive && battle.CurBattleState == BattleState::Map && static_cast<size_t>(battle.CurrentRoomNumber) < route.size()) {
        const auto room = run.PlayRoom(route[static_cast<size_t>(battle.CurrentRoomNumber)]);
        row.gameSeconds += room.gameSeconds;
        row.hpLeft = room.hpLeft;
        row.maxHp = room.maxHp;
        // Replaced after each room, not added up: the inventory already holds the running total.
        // Game seconds are per room and are summed.
        row.loot = HeldLoot(battle);
        alive = room.result == "Clear" || room.result == "Skip";
        if (alive) {
            ++row.rooms;
            continue;
        }
        // Other results, such as a timeout, keep their own name. The lost room is not counted in
        // rooms, and deathEnemy stays 0 when no enemy stands there.
        row.result = room.result == "GameOver" ? "Defeat" : room.result;
        row.deathRoom = room.room;
        row.deathKind = Engine::EnumToString(room.kind);
        if (const Korvane::EnemyBase* enemy = battle.enemyInfo.EnemyAvatar) row.deathEnemy = enemy->npcId;
    }
    // No room was lost. With a route of 5 rooms, room number 5 or the SpotClear state gives
    // "Clear"; leaving the map at room 3 in another state gives "Stopped".
    if (alive) row.result = battle.CurBattleState == BattleState::SpotClear ||
                                    static_cast<size_t>(battle.CurrentRoomNumber) >= route.size()
                                ? "Clear"
                                : "Stopped";
    run.Leave();
    // The handler refers to the local clearFlow, so it must not outlive this call.
    if (ownClearFlow) battle.openClearWindow = nullptr;
    return row;
}
