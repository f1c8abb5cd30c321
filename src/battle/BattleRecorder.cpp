#include "battle/BattleRecorder.h"

#include <algorithm>

#include "battle/BattleReports.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

BattleRecorder::BattleRecorder() : Nuvio::StaticInstance<BattleRecorder>("BattleRecorder") {}

void BattleRecorder::ListenTo(PuzzleBoard& board) {
    _boardSubscriptions.push_back(
        board.OnBlockBreak.SubscribeScoped([this](PuzzleBlockType type, int power) { OnBlockBreak(type, power); }));
    _boardSubscriptions.push_back(board.OnComboCount.SubscribeScoped([this](int combo) { ComboCount(combo); }));
}

void BattleRecorder::OnBlockBreak(PuzzleBlockType blockType, int power) {
    _blockCount[blockType] += 1;
    unsigned& highest = _blockPower[blockType];
    highest = std::max(highest, static_cast<unsigned>(std::max(power, 0)));
}

void BattleRecorder::ComboCount(int combo) {
    _comboCount[combo] += 1;
    if (BattleReports::combo) BattleReports::combo(combo);
}

} // namespace Korvane
