/*
 * Decides what a monster's book page reveals by comparing the counts in the player's MonsterBook
 * with the thresholds in the header, and rates recorded sizes with crowns. It only reads the book.
 */
#include "progression/MonsterBookSettings.h"

#include <algorithm>

#include "save/GameSave.h"

namespace Korvane::MonsterRecordBook {

bool MonsterBookSettings::IsHideInfo(MonsterBookInfoType infoType, int monsterId) {
    if (!GameSave::CurrentPlayData) return true;
    return IsHideInfo(GameSave::CurrentPlayData->monsterBook, infoType, monsterId);
}

bool MonsterBookSettings::IsHideInfo(const MonsterBook& book, MonsterBookInfoType infoType, int monsterId) {
    const std::uint32_t meet = book.GetMonsterMeetCount(monsterId);
    const std::uint32_t kills = book.GetMonsterKillCount(monsterId);
    switch (infoType) {
    case MonsterBookInfoType::Name: return meet < infoName;
    case MonsterBookInfoType::Image: return meet < infoImage;
    case MonsterBookInfoType::Kill: return meet < infoKill;
    case MonsterBookInfoType::PerfectKill: return meet < infoPerfectKill;
    case MonsterBookInfoType::Size: return kills < infoSize;
    case MonsterBookInfoType::Characteristic: return kills < infoCharacteristic;
    case MonsterBookInfoType::Habitat: return kills < infoHabitat;
    case MonsterBookInfoType::Skill: return kills < infoSkill1;
    }
    // Reached for a value outside the enum, which stays hidden.
    return true;
}

int MonsterBookSettings::ShownPatternCount(const MonsterBook& book, int monsterId, int patternCount) {
    const auto* record = book.GetMonsterRecord(monsterId);
    // Takes the record's own kill field, not GetMonsterKillCount as IsHideInfo does; no record
    // counts as 0 kills.
    const std::uint32_t plain = record ? static_cast<std::uint32_t>(record->kill) : 0u;
    int shown = 0;
    if (plain >= infoSkill3) shown = patternCount;
    else if (plain == infoSkill2) shown = 2;
    else if (plain == infoSkill1) shown = 1;
    // With 2 kills and 1 pattern, shown drops from 2 to 1. The inner max keeps the upper bound
    // from going below 0, which std::clamp does not allow.
    return std::clamp(shown, 0, std::max(0, patternCount));
}

MonsterBookSettings::Crown MonsterBookSettings::SizeCrown(float recorded, float sizeMin, float sizeMax, bool smallest) {
    // For sizes 100 to 200, r is 100: the smallest specimen earns gold up to 110 and silver up to
    // 120, the largest gold from 190 and silver from 180.
    const float r = sizeMax - sizeMin;
    if (smallest) {
        if (recorded <= sizeMin + r * 0.1f) return Crown::Gold;
        if (recorded <= sizeMin + r * 0.2f) return Crown::Silver;
        return Crown::None;
    }
    if (recorded >= sizeMax - r * 0.1f) return Crown::Gold;
    if (recorded >= sizeMax - r * 0.2f) return Crown::Silver;
    return Crown::None;
}

} // namespace Korvane::MonsterRecordBook
