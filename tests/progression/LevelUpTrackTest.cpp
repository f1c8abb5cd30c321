// The seven level tracks: the last row is the maximum and the operation itself refuses it, a gap
// in a table, a missing row of maximum HP, and a level-up that is stored.
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "engine/TextFormat.h"
#include "progression/LevelUpTrack.h"

using namespace Korvane;

namespace {

// Ends in a comma because each table appends its own value columns after the three pairs of cost
// id and count.
constexpr const char* kCosts = "level,itemId_01,itemCount_01,itemId_02,itemCount_02,itemId_03,itemCount_03,";

// Each table here is irregular on purpose: rows out of order, a missing level, a first row above
// level 1. Tests build and load their own track after SetUp has written the files.
class LevelUpTrackTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        // Rows 1, 2, 7, 3: the last row (3) is the maximum, not the largest (7).
        assets.Write("Data/BlockLevelData_Shield.csv", std::string(kCosts) + "damage,criticalChance,criticalDamage\n"
                                                       "1,1,100,100,10,0,0,2,3,1.5\n"
                                                       "2,1,200,-1,50,0,0,2.5,3,1.5\n"
                                                       "7,1,1,0,0,0,0,9,3,1.5\n"
                                                       "3,1,300,0,0,0,0,3,3,1.5\n");
        // A gap: no level 3.
        assets.Write("Data/LevelData_MaxHP.csv", std::string(kCosts) + "MaxHP\n1,1,10,0,0,0,0,300\n2,1,10,0,0,0,0,320\n"
                                                                        "4,1,10,0,0,0,0,360\n");
        // A new profile is at level 1, so this track has no row for the level it stands on.
        assets.Write("Data/LevelData_MaxShield.csv", std::string(kCosts) + "MaxShield\n2,1,10,0,0,0,0,70\n");
    }
};

} // namespace

TEST_F(LevelUpTrackTest, RaisingToTheLastRowAndNoFurtherEvenWithTheItemsHeld) {
    auto track = LevelUpTrack::ForBlock(PuzzleBlockType::Shield);
    ASSERT_TRUE(track.Load());
    // Row 7 comes before row 3 in the file, so a maximum taken as the largest number would give 7
    // here.
    EXPECT_EQ(track.MaxLevel(), 3);
    EXPECT_EQ(track.LevelUp(Data()), LevelUpRefusal::None);
    // Slot 2 of level 2 has id -1: an empty slot, shown nowhere and never paid.
    EXPECT_EQ(track.LevelUp(Data()), LevelUpRefusal::None);
    EXPECT_EQ(Data().GetBlockLevel(PuzzleBlockType::Shield), 3);
    // Level 1 costs 100 coins and 10 of item 100, level 2 costs 200 coins: 20000 - 300 = 19700 and
    // 600 - 10 = 590. Paying the slot with id -1 would show up in these counts.
    EXPECT_EQ(Items(Data()), (std::map<int, int>{{1, 19700}, {100, 590}, {200, 600}}));
    EXPECT_EQ(track.GetNextLevelInfo(Data()), nullptr);

    const std::string before = StoredRecord();
    log.Clear();
    // Row 3 lists a cost of 300 coins and 19700 are held, so the refusal comes from the maximum
    // and not from a lack of items.
    EXPECT_EQ(track.LevelUp(Data()), LevelUpRefusal::MaxLevel);
    EXPECT_TRUE(Said("UI/MaxLevel")) << "the refusal says why";
    EXPECT_EQ(Data().GetBlockLevel(PuzzleBlockType::Shield), 3);
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Coin), 19700);
    EXPECT_EQ(StoredRecord(), before);

    auto stored = Reloaded();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetBlockLevel(PuzzleBlockType::Shield), 3);
}

// The two HP cases differ in which row is missing. At level 2 the current row exists and the next
// does not; at level 3 the current row itself is absent, and that is reported even though a row 4
// exists.
TEST_F(LevelUpTrackTest, AGapOrAMissingCurrentRowIsRefusedWithTheRowNamedAndNothingSpent) {
    struct Case {
        const char* what;
        LevelUpTrack track;
        int level;
        LevelUpRefusal refusal;
        const char* logged;
    } cases[] = {
        {"HP 2 -> 3, no row 3", LevelUpTrack::ForMaxHp(), 2, LevelUpRefusal::NoNextRow, "MaxHP에 3레벨 정보가 없습니다."},
        {"HP 3, no row 3", LevelUpTrack::ForMaxHp(), 3, LevelUpRefusal::NoCurrentRow, "MaxHP에 3레벨 정보가 없습니다."},
        {"shield 1, the table starts at 2", LevelUpTrack::ForMaxShield(), 1, LevelUpRefusal::NoCurrentRow,
         "MaxShield에 1레벨 정보가 없습니다."},
        {"a block type without a level", LevelUpTrack::ForBlock(PuzzleBlockType::Stone), 1, LevelUpRefusal::WrongType,
         "잘못된 블럭 레벨업 정보입니다. Stone"},
    };
    for (Case& c : cases) {
        // The result is left unchecked because these tables are damaged or absent; what counts is
        // how LevelUp refuses afterwards.
        c.track.Load();
        // Written straight to the field, past any level-up, to reach levels the table could not
        // lead to. It is set for all cases but matters to the HP ones; the shield case relies on
        // the profile's own level 1.
        Data().obscuredMaxHpLevel = c.level;
        GameSave::SaveCurrentUserPlayData();
        const std::string before = StoredRecord();
        // Cleared for each case, since the first two expect the same message and the second could
        // otherwise pass on the first one's error.
        log.Clear();
        EXPECT_EQ(c.track.LevelUp(Data()), c.refusal) << c.what;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.logged)) << c.what;
        }
        EXPECT_EQ(Data().GetItemCount(Inventory::Item_Coin), 20000) << c.what;
        EXPECT_EQ(StoredRecord(), before) << c.what;
    }
}

TEST_F(LevelUpTrackTest, ShortItemsShowTheNotEnoughPopupAndTheRowTextsSayWhatALevelGives) {
    auto track = LevelUpTrack::ForMaxHp();
    ASSERT_TRUE(track.Load());
    // Leaves 5 coins, below the 10 that the level 1 row asks for.
    Data().DecreaseItem(Inventory::Item_Coin, 19995);
    EXPECT_EQ(track.Check(Data()), LevelUpRefusal::NotEnoughItems);
    // With false the item check is left out, so the same state is allowed. This tells whether a
    // next level exists apart from whether it can be paid.
    EXPECT_EQ(track.Check(Data(), false), LevelUpRefusal::None);
    EXPECT_EQ(track.LevelUp(Data()), LevelUpRefusal::NotEnoughItems);
    EXPECT_TRUE(Said("UI/NotEnoughItem"));
    EXPECT_EQ(Data().GetMaxHPLevel(), 1);
    // The profile is still at level 1 after the refusal, so the base row is level 1 with 300 HP.
    EXPECT_EQ(track.GetLevelInfoString(*track.GetBaseLevelInfo(Data())),
              "Lv1\n\n" + Engine::TextFormat::Of(Engine::Localization::Get("Code/Stat/MaxHP"), 300.0f));
}

