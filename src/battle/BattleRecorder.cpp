#include "battle/BattleRecorder.h"

#include <algorithm>

namespace Korvane {

BattleRecorder::BattleRecorder() : Nuvio::StaticInstance<BattleRecorder>("BattleRecorder") {}

void BattleRecorder::OnBlockBreak(PuzzleBlockType blockType, int power) {
    _blockCount[blockType] += 1;
    unsigned& highest = _blockPower[blockType];
    highest = std::max(highest, static_cast<unsigned>(std::max(power, 0)));
}

void BattleRecorder::ComboCount(int combo) { _comboCount[combo] += 1; }

} // namespace Korvane
