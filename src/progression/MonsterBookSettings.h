// When the encyclopedia reveals each part of a monster's page, from the player's records.
//
// Name, picture and the two counts show from the first meeting; size from the first kill;
// description from two kills; habitats from three; attack patterns from the first kill, one per
// plain kill up to the third, then all. A monster with fewer patterns than that shows what it has.
#pragma once
#include <cstdint>

#include "save/MonsterBook.h"

namespace Korvane::MonsterRecordBook {

enum class MonsterBookInfoType : int { Name = 0, Image = 1, Kill = 2, PerfectKill = 3, Size = 4, Characteristic = 5, Habitat = 6, Skill = 7 };

class MonsterBookSettings {
public:
    static constexpr std::uint32_t infoName = 1;
    static constexpr std::uint32_t infoImage = 1;
    static constexpr std::uint32_t infoKill = 1;
    static constexpr std::uint32_t infoPerfectKill = 1;
    static constexpr std::uint32_t infoSize = 1;
    static constexpr std::uint32_t infoCharacteristic = 2;
    static constexpr std::uint32_t infoSkill1 = 1;
    static constexpr std::uint32_t infoSkill2 = 2;
    static constexpr std::uint32_t infoSkill3 = 3;
    static constexpr std::uint32_t infoHabitat = 3;
    // Perfect-kill stamps drawn on the page at most.
    static constexpr int maxStampCount = 100;

    // On the current profile's book (everything hidden without one).
    static bool IsHideInfo(MonsterBookInfoType infoType, int monsterId);
    static bool IsHideInfo(const MonsterBook& book, MonsterBookInfoType infoType, int monsterId);
    // How many of a monster's `patternCount` attack patterns its page lists.
    static int ShownPatternCount(const MonsterBook& book, int monsterId, int patternCount);

    enum class Crown { None, Silver, Gold };
    // The crown of the smallest (`smallest`) or the largest specimen against the monster's size range.
    static Crown SizeCrown(float recorded, float sizeMin, float sizeMax, bool smallest);
};

} // namespace Korvane::MonsterRecordBook
