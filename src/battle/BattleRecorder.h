// Counts what happened on the board during an expedition: blocks broken per kind with their highest
// power, and how often each combo length was reached (the rest of the record comes with the battle).
#pragma once
#include <map>
#include <vector>

#include "data/BlockTypes.h"
#include "engine/Event.h"
#include "framework/StaticInstance.h"

namespace Korvane {

class PuzzleBoard;

class BattleRecorder : public Nuvio::StaticInstance<BattleRecorder> {
public:
    BattleRecorder();

    // Counts the breaks and combos of this board from now on, for as long as the recorder lives.
    void ListenTo(PuzzleBoard& board);

    // A block removed by a match, by its kind and power at the break.
    void OnBlockBreak(PuzzleBlockType blockType, int power);
    void ComboCount(int combo);

    const std::map<PuzzleBlockType, unsigned>& BlockCount() const { return _blockCount; }
    const std::map<PuzzleBlockType, unsigned>& BlockPower() const { return _blockPower; }
    const std::map<int, unsigned>& Combos() const { return _comboCount; }

    // An enemy attack or skill cancelled, and the longest fever (kept when a longer one ends).
    void AddSkillCancel() { ++_skillCancelCount; }
    int SkillCancelCount() const { return _skillCancelCount; }
    void RecordFeverTime(float seconds) { _feverTime = seconds > _feverTime ? seconds : _feverTime; }
    float FeverTime() const { return _feverTime; }
    void RecordRoomPlay() { ++_roomPlays; }
    void RecordRoomClear() { ++_roomClears; }
    int RoomPlays() const { return _roomPlays; }
    int RoomClears() const { return _roomClears; }

private:
    std::map<PuzzleBlockType, unsigned> _blockPower;
    std::map<int, unsigned> _comboCount;
    std::map<PuzzleBlockType, unsigned> _blockCount;
    std::vector<Engine::Subscription> _boardSubscriptions;
    int _skillCancelCount = 0;
    float _feverTime = 0.0f;
    int _roomPlays = 0;
    int _roomClears = 0;
};

} // namespace Korvane
