// What an expedition's battle record hands the missions when the battle is left: the battle
// fills it from its recorder and calls Mission::ReportBattle, which reports in this order
// (area exploration, rooms played, rooms cleared, block power, combos, fever, items, cancels,
// blocks matched) to the current profile.
#pragma once
#include <cstdint>
#include <map>

namespace Korvane::Mission {

struct MissionBattleRecord {
    int spotId = 0;
    std::map<int, std::uint32_t> roomPlayCount;  // RoomType -> rooms entered
    std::map<int, std::uint32_t> roomClearCount; // RoomType -> rooms cleared
    std::map<int, std::uint32_t> blockPower;     // PuzzleBlockType -> highest power broken
    std::map<int, std::uint32_t> comboCount;     // combo length -> times reached
    float feverTime = 0;                         // longest fever, seconds
    std::map<int, std::uint32_t> useItem;        // ItemBlockType -> uses (bombs as Bomb)
    std::uint32_t skillCancelCount = 0;
    std::map<int, std::uint32_t> blockCount; // PuzzleBlockType -> blocks broken
};

} // namespace Korvane::Mission
