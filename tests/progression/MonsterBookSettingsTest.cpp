// What a monster's page reveals as its records grow.
#include <gtest/gtest.h>

#include "progression/MonsterBookSettings.h"

using namespace Korvane::MonsterRecordBook;
using T = MonsterBookInfoType;

// Checks how kill records open a monster's page: which facts are hidden, how many attack patterns
// are listed and which size crown is given. MonsterBook holds the counts for each monster id, and
// MonsterBookSettings only answers from them, so each test first writes records and then asks. The
// first test works on one growing book, so its steps depend on their order: meeting opens the name
// and picture, and kills open the rest.
TEST(MonsterBookSettingsTest, RevealsStepByStep) {
    MonsterBook book;
    for (auto type : {T::Name, T::Image, T::Kill, T::PerfectKill, T::Size, T::Characteristic, T::Habitat, T::Skill})
        EXPECT_TRUE(MonsterBookSettings::IsHideInfo(book, type, 9));
    book.RecordMonsterMeetCount(9); // met once, never killed
    for (auto type : {T::Name, T::Image, T::Kill, T::PerfectKill}) EXPECT_FALSE(MonsterBookSettings::IsHideInfo(book, type, 9));
    for (auto type : {T::Size, T::Characteristic, T::Habitat, T::Skill}) EXPECT_TRUE(MonsterBookSettings::IsHideInfo(book, type, 9));
    book.RecordMonsterPerfectKill(9); // kills 1: size and patterns open, but no plain kill lists none
    EXPECT_FALSE(MonsterBookSettings::IsHideInfo(book, T::Size, 9));
    EXPECT_FALSE(MonsterBookSettings::IsHideInfo(book, T::Skill, 9));
    EXPECT_EQ(MonsterBookSettings::ShownPatternCount(book, 9, 3), 0);
    // Now one perfect and one plain kill: the first pattern is listed and the characteristic
    // opens, but the habitat waits for one more kill.
    book.RecordMonsterKill(9);
    EXPECT_EQ(MonsterBookSettings::ShownPatternCount(book, 9, 3), 1);
    EXPECT_FALSE(MonsterBookSettings::IsHideInfo(book, T::Characteristic, 9));
    EXPECT_TRUE(MonsterBookSettings::IsHideInfo(book, T::Habitat, 9));
    book.RecordMonsterKill(9);
    EXPECT_FALSE(MonsterBookSettings::IsHideInfo(book, T::Habitat, 9));
    // A value outside the enum is answered as hidden, so an unknown kind of fact reveals nothing.
    EXPECT_EQ(MonsterBookSettings::IsHideInfo(book, static_cast<T>(42), 9), true);
}

// A monster with fewer patterns than the page expects shows what it has.
TEST(MonsterBookSettingsTest, PatternsShownNeverExceedWhatTheMonsterHas) {
    // The result is the smaller of plain kills and patterns: 2 kills with 3 patterns show 2, 9
    // kills with 5 show 5, and a monster without patterns shows 0.
    struct Case {
        unsigned plainKills;
        int patterns, shown;
    } cases[] = {{0, 3, 0}, {1, 3, 1}, {2, 3, 2}, {3, 3, 3}, {9, 5, 5}, {2, 1, 1}, {1, 0, 0}, {5, 0, 0}};
    for (const auto& c : cases) {
        MonsterBook book;
        book.GetOrCreateRecord(4).kill = c.plainKills;
        EXPECT_EQ(MonsterBookSettings::ShownPatternCount(book, 4, c.patterns), c.shown) << c.plainKills << "/" << c.patterns;
    }
}

TEST(MonsterBookSettingsTest, CrownsByTheSizeRange) {
    using C = MonsterBookSettings::Crown;
    // The flag picks the end of the range 0.8 to 1.2 that is measured from. At the small end 0.8
    // is gold, 0.85 is still silver and 0.95 is too far away; at the large end 1.13 is silver,
    // 0.07 from the top.
    struct Case {
        float size;
        bool smallest;
        C crown;
    } cases[] = {{0.8f, true, C::Gold}, {0.85f, true, C::Silver}, {0.95f, true, C::None},
                 {1.2f, false, C::Gold}, {1.13f, false, C::Silver}, {1.0f, false, C::None}};
    for (const auto& c : cases) EXPECT_EQ(MonsterBookSettings::SizeCrown(c.size, 0.8f, 1.2f, c.smallest), c.crown) << c.size;
}
