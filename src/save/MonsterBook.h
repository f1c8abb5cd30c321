// The monster records of a profile (the play data's `monsterBook`): meetings, kills, perfect kills
// and the smallest and largest specimen per monster (NPC) id. The battle records through the
// Record* calls and saves when its room ends; the encyclopedia only reads.
#pragma once
#include "save/ObscuredMonsterRecord.h"
#include "save/SaveDictionaryCodec.h"

namespace Korvane::MonsterRecordBook {

using MonsterRecordDictionary = Nuvio::SerializedDictionary<int, MonsterRecord>;

class MonsterBook {
public:
    MonsterRecordDictionary recordSave;                                     // written
    Nuvio::SerializedDictionary<int, ObscuredMonsterRecord> monsterRecord;   // not written

    const ObscuredMonsterRecord* GetMonsterRecord(int id) const { return monsterRecord.Find(id); }
    ObscuredMonsterRecord& GetOrCreateRecord(int id) { return monsterRecord[id]; }

    // Each adds one, creating the record on a first event; counts stop at their largest value.
    void RecordMonsterMeetCount(int id);
    void RecordMonsterKill(int id);
    void RecordMonsterPerfectKill(int id);
    // Widens the record's size range to take `size`; a size that is not a finite number is refused
    // (logged), so one bad value cannot leave the book showing "inf" or "nan" for ever.
    void RecordMonsterSize(int id, float size);
    // kill + perfectKill; 0 without a record.
    std::uint32_t GetMonsterKillCount(int id) const;
    std::uint32_t GetMonsterMeetCount(int id) const;

    void OnBeforeSerialize();
    void OnAfterDeserialize();

    static const Engine::FieldList<MonsterBook>& Fields();
};

} // namespace Korvane::MonsterRecordBook
