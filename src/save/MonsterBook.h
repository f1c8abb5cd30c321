// The monster records of a profile (the play data's `monsterBook`); recording comes with the encyclopedia.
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

    void OnBeforeSerialize();
    void OnAfterDeserialize();

    static const Engine::FieldList<MonsterBook>& Fields();
};

} // namespace Korvane::MonsterRecordBook
