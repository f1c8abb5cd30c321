// The monster records the battle writes: meetings, kills, perfect kills and the size range.
#include <cmath>
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "save/MonsterBook.h"

using Korvane::MonsterRecordBook::MonsterBook;

TEST(MonsterBookTest, FirstEventsCreateTheRecordAndCountsAdd) {
    MonsterBook book;
    // Asking for the counts of a monster without a record gives 0 instead of failing.
    EXPECT_EQ(book.GetMonsterKillCount(7), 0u);
    EXPECT_EQ(book.GetMonsterMeetCount(7), 0u);
    book.RecordMonsterMeetCount(7);
    book.RecordMonsterMeetCount(7);
    book.RecordMonsterKill(7);
    book.RecordMonsterPerfectKill(7);
    book.RecordMonsterPerfectKill(7);
    EXPECT_EQ(book.GetMonsterMeetCount(7), 2u);
    // The kill count is the sum of both kinds: 1 plain kill + 2 perfect kills = 3. The record's
    // own kill field stays at 1.
    EXPECT_EQ(book.GetMonsterKillCount(7), 3u);
    EXPECT_EQ(static_cast<std::uint32_t>(book.GetMonsterRecord(7)->kill), 1u);
    // Looking up a record doesn't create one, so a caller has to expect nullptr.
    EXPECT_EQ(book.GetMonsterRecord(8), nullptr);
}

TEST(MonsterBookTest, SizesWidenTheRange) {
    MonsterBook book;
    // 1.2 sets both ends, 0.9 lowers the minimum, and 1.1 lies between them and changes nothing.
    for (float size : {1.2f, 0.9f, 1.1f}) book.RecordMonsterSize(3, size);
    EXPECT_EQ(static_cast<float>(book.GetMonsterRecord(3)->minSize), 0.9f);
    EXPECT_EQ(static_cast<float>(book.GetMonsterRecord(3)->maxSize), 1.2f);
    book.RecordMonsterSize(4, 1.0f); // a first size is both ends
    EXPECT_EQ(static_cast<float>(book.GetMonsterRecord(4)->minSize), 1.0f);
    EXPECT_EQ(static_cast<float>(book.GetMonsterRecord(4)->maxSize), 1.0f);
}

TEST(MonsterBookTest, SizeThatIsNotANumberIsRefused) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::LogCapture log;
    MonsterBook book;
    // A valid size comes first, so there is a record to read afterwards. Infinity is above every
    // finite size and would otherwise become the maximum for good.
    book.RecordMonsterSize(3, 1.0f);
    book.RecordMonsterSize(3, std::nanf(""));
    book.RecordMonsterSize(3, INFINITY);
    EXPECT_EQ(static_cast<float>(book.GetMonsterRecord(3)->maxSize), 1.0f);
    EXPECT_TRUE(log.Contains("a size that is not a number was not recorded"));
}

TEST(MonsterBookTest, CountsStopAtTheirTop) {
    MonsterBook book;
    // One more kill on a full 32-bit count would wrap to 0. The sum must hold too: 0xFFFFFFFF + 5
    // would wrap to 4, so it stops at the same top.
    book.GetOrCreateRecord(5).kill = 0xFFFFFFFFu;
    book.GetOrCreateRecord(5).perfectKill = 5u;
    book.RecordMonsterKill(5);
    EXPECT_EQ(static_cast<std::uint32_t>(book.GetMonsterRecord(5)->kill), 0xFFFFFFFFu);
    EXPECT_EQ(book.GetMonsterKillCount(5), 0xFFFFFFFFu);
}
