/*
 * Keeps one record per monster id in memory, which the recording calls create on demand and the
 * count queries look up without creating. Saving and loading copy all records between the masked
 * map and the plain one that is written.
 */
#include "save/MonsterBook.h"

#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Korvane::MonsterRecordBook {

namespace {
// At the largest value the count stays put, as an unsigned + 1 would wrap it to 0.
void AddOne(Engine::Obscured<std::uint32_t>& count) {
    const std::uint32_t now = count;
    if (now < std::numeric_limits<std::uint32_t>::max()) count = now + 1;
}
} // namespace

void MonsterBook::RecordMonsterMeetCount(int id) { AddOne(GetOrCreateRecord(id).meet); }
void MonsterBook::RecordMonsterKill(int id) { AddOne(GetOrCreateRecord(id).kill); }
void MonsterBook::RecordMonsterPerfectKill(int id) { AddOne(GetOrCreateRecord(id).perfectKill); }

void MonsterBook::RecordMonsterSize(int id, float size) {
    // Tested before the record is fetched, so a refused size does not create an empty record.
    if (!std::isfinite(size)) {
        Engine::Log::Error(Engine::TextFormat::Of("monster {0}: a size that is not a number was not recorded", id));
        return;
    }
    auto& record = GetOrCreateRecord(id);
    // Two separate tests, not an else: a new record starts with its ends reversed, so a first size
    // of 3.5 has to set both.
    if (size > record.maxSize) record.maxSize = size;
    if (size < record.minSize) record.minSize = size;
}

std::uint32_t MonsterBook::GetMonsterKillCount(int id) const {
    const auto* record = GetMonsterRecord(id);
    if (!record) return 0;
    // Each count alone may be at the 32-bit limit, so they are added in 64 bits and capped
    // afterwards.
    const std::uint64_t sum = std::uint64_t(record->kill) + std::uint64_t(record->perfectKill);
    return sum > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                            : static_cast<std::uint32_t>(sum);
}

std::uint32_t MonsterBook::GetMonsterMeetCount(int id) const {
    const auto* record = GetMonsterRecord(id);
    return record ? static_cast<std::uint32_t>(record->meet) : 0u;
}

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
