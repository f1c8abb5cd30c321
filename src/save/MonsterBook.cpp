#include "save/MonsterBook.h"

namespace Korvane::MonsterRecordBook {

void MonsterBook::OnBeforeSerialize() {
    recordSave.Clear();
    for (const auto& [id, record] : monsterRecord) recordSave[id] = record.ToRecord();
}

void MonsterBook::OnAfterDeserialize() {
    monsterRecord.Clear();
    for (const auto& [id, record] : recordSave) monsterRecord[id] = ObscuredMonsterRecord(record);
}

const Engine::FieldList<MonsterBook>& MonsterBook::Fields() {
    static const auto list = Engine::FieldList<MonsterBook>().Add("recordSave", &MonsterBook::recordSave);
    return list;
}

} // namespace Korvane::MonsterRecordBook
