// Counts what happened during an expedition: blocks broken per kind with their highest power, how
// often each combo length was reached, rooms played and cleared by kind, items used, cancels and
// the longest fever; the missions are told when the battle is left.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "data/BlockTypes.h"
#include "data/RoomType.h"
#include "engine/Event.h"
#include "framework/StaticInstance.h"
#include "save/MissionBattleRecord.h"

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
    void RecordRoomPlay(RoomType roomType) {
        ++_roomPlays;
        ++_roomPlayByType[static_cast<int>(roomType)];
    }
    void RecordRoomClear(RoomType roomType) {
        ++_roomClears;
        ++_roomClearByType[static_cast<int>(roomType)];
    }
    int RoomPlays() const { return _roomPlays; }
    int RoomClears() const { return _roomClears; }
    // A battle item used from a slot (bombs counted as Bomb).
    void RecordItemUse(ItemBlockType itemType) { ++_itemUse[static_cast<int>(itemType)]; }

    // What the missions are told when the expedition is left.
    Mission::MissionBattleRecord MissionRecord(int spotId) const;
    // Hands the record to the current profile's missions (once, when the battle is left).
    void UpdateMissions(int spotId) const;

private:
    std::map<PuzzleBlockType, unsigned> _blockPower;
    std::map<int, unsigned> _comboCount;
    std::map<PuzzleBlockType, unsigned> _blockCount;
    std::vector<Engine::Subscription> _boardSubscriptions;
    int _skillCancelCount = 0;
    float _feverTime = 0.0f;
    int _roomPlays = 0;
    int _roomClears = 0;
    std::map<int, std::uint32_t> _roomPlayByType;
    std::map<int, std::uint32_t> _roomClearByType;
    std::map<int, std::uint32_t> _itemUse;
};

} // namespace Korvane
