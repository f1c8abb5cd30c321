/*
 * Tallies what a battle board announces and turns the tallies into the record handed to the
 * missions. ListenTo ties the board's break and combo events to OnBlockBreak and ComboCount, which
 * fill maps keyed by kind or combo length. MissionRecord copies the maps out, and UpdateMissions
 * sends that copy on without resetting a counter.
 */
#include "battle/BattleRecorder.h"

#include <algorithm>

#include "battle/BattleReports.h"
#include "puzzle/PuzzleBoard.h"
#include "save/Mission.h"

namespace Korvane {

BattleRecorder::BattleRecorder() : Nuvio::StaticInstance<BattleRecorder>("BattleRecorder") {}

void BattleRecorder::ListenTo(PuzzleBoard& board) {
    // The lambdas hold this, so the subscriptions are kept in a member and end with the recorder.
    _boardSubscriptions.push_back(
        board.OnBlockBreak.SubscribeScoped([this](PuzzleBlockType type, int power) { OnBlockBreak(type, power); }));
    _boardSubscriptions.push_back(board.OnComboCount.SubscribeScoped([this](int combo) { ComboCount(combo); }));
}

void BattleRecorder::OnBlockBreak(PuzzleBlockType blockType, int power) {
    _blockCount[blockType] += 1;
    unsigned& highest = _blockPower[blockType];
    // A negative power is raised to 0 before the cast: -1 as unsigned would be 4294967295 and stay
    // the highest for good.
    highest = std::max(highest, static_cast<unsigned>(std::max(power, 0)));
}

void BattleRecorder::ComboCount(int combo) {
    _comboCount[combo] += 1;
    if (BattleReports::combo) BattleReports::combo(combo);
}

Mission::MissionBattleRecord BattleRecorder::MissionRecord(int spotId) const {
    Mission::MissionBattleRecord record;
    record.spotId = spotId;
    record.roomPlayCount = _roomPlayByType;
    record.roomClearCount = _roomClearByType;
    for (const auto& [type, power] : _blockPower) record.blockPower[static_cast<int>(type)] = power;
    for (const auto& [combo, times] : _comboCount) record.comboCount[combo] = times;
    record.feverTime = _feverTime;
    record.useItem = _itemUse;
    record.skillCancelCount = static_cast<std::uint32_t>(std::max(_skillCancelCount, 0));
    for (const auto& [type, count] : _blockCount) record.blockCount[static_cast<int>(type)] = count;
    return record;
}

void BattleRecorder::UpdateMissions(int spotId) const { Mission::Mission::ReportBattle(MissionRecord(spotId)); }

} // namespace Korvane
