// Level-ups of the play data: the check, the spending, the raise and the save, and a block type
// without a level that must cost nothing.
#include <gtest/gtest.h>

#include <map>

#include "SaveFixture.h"
#include "engine/ui/Localization.h"
#include "save/GameSave.h"

using namespace Korvane;

namespace {

// A new profile holds 20000 coins, 600 ore and 600 food.
class LevelUpTest : public SaveFixture {
protected:
    // The order matters: a profile has to exist before it can be chosen, and be chosen before its
    // play data loads. A failed ASSERT here makes gtest skip the test body, so the tests can use
    // Data() without a null check of their own.
    void SetUp() override {
        SaveFixture::SetUp();
        ASSERT_TRUE(GameSave::CreateNewProfile("Mina"));
        ASSERT_TRUE(GameSave::ChooseProfile("Mina"));
        ASSERT_TRUE(GameSave::LoadCurrentUserPlayData());
        ASSERT_NE(GameSave::CurrentPlayData, nullptr);
        reports.clear();
        // The hook is a static of UserPlayData but captures this fixture, so it must not outlive
        // the test; TearDown clears it.
        UserPlayData::reportBlockLevel = [this](int level, PuzzleBlockType type) { reports.emplace_back(level, type); };
    }
    // Clears the hook first, so nothing that runs during the base teardown or in a later test can
    // write into this fixture's reports.
    void TearDown() override {
        UserPlayData::reportBlockLevel = nullptr;
        SaveFixture::TearDown();
    }
    static UserPlayData& Data() { return *GameSave::CurrentPlayData; }
    static std::string StoredRecord() { return Stored(Profile("Mina").GetPlayDataFileName()); }
    // Loads the record again under its stored name, so a test compares what was saved and not only
    // what CurrentPlayData holds. The result can be null and is asserted before use.
    static std::shared_ptr<UserPlayData> Reloaded() {
        return GameSave::LoadUserPlayData(Profile("Mina").GetPlayDataFileName());
    }
    // Copies the inventory into a map sorted by id, so a comparison doesn't depend on the
    // inventory's own order. An entry left with count 0 would still show up, which is how the
    // tests see that a spent-out item is really removed.
    static std::map<int, int> Items(const UserPlayData& d) {
        std::map<int, int> out;
        for (const auto& [id, count] : d.inventory.items) out[id] = count;
        return out;
    }
    // Builds a cost row for BlockLevel, HPLevel or ShieldLevel, which share these field names. The
    // level is the one the player is at now, not the one to reach. Slots left out get id 0, the
    // empty item, and count 0.
    template <typename Row>
    static Row Costs(int level, int id1, int count1, int id2 = 0, int count2 = 0, int id3 = 0, int count3 = 0) {
        Row row;
        row.level = level;
        row.itemId_01 = id1, row.itemCount_01 = count1;
        row.itemId_02 = id2, row.itemCount_02 = count2;
        row.itemId_03 = id3, row.itemCount_03 = count3;
        return row;
    }
    // Searches the whole captured log, so it stays true after the first shortage until log.Clear()
    // is called.
    bool NotEnoughShown() const { return log.Contains(Engine::Localization::Get("UI/NotEnoughItem")); }

    std::vector<std::pair<int, PuzzleBlockType>> reports;
};

} // namespace

TEST_F(LevelUpTest, ABlockLevelUpSpendsTheRowsItemsRaisesTheLevelAndSaves) {
    // Slot 2 is empty (id 0) and its count is never asked for.
    const auto row = Costs<BlockLevel>(1, Inventory::Item_Coin, 500, Inventory::Item_Empty, 99999, Inventory::Item_Stone, 600);
    // Coins go from 20000 to 19500 and ore from 600 to 0, while food, not named in the row, stays
    // at 600. Reading the empty slot's 99999 as a cost would refuse the level-up.
    ASSERT_TRUE(Data().BlockLevelUp(PuzzleBlockType::Shield, row));
    EXPECT_EQ(Data().GetBlockLevel(PuzzleBlockType::Shield), 2);
    EXPECT_EQ(Data().GetBlockLevel(PuzzleBlockType::Attack1), 1);
    EXPECT_EQ(Items(Data()), (std::map<int, int>{{1, 19500}, {200, 600}})) << "ore spent to 0 is gone";
    // The hook gets the level reached, 2, and not the row's level 1, and it is called once.
    EXPECT_EQ(reports, (std::vector<std::pair<int, PuzzleBlockType>>{{2, PuzzleBlockType::Shield}}));

    auto stored = Reloaded();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetBlockLevel(PuzzleBlockType::Shield), 2);
    EXPECT_EQ(Items(*stored), Items(Data()));

    UserPlayData::reportBlockLevel = nullptr; // no achievements manager: the level-up still works
    ASSERT_TRUE(Data().BlockLevelUp(PuzzleBlockType::Grape, Costs<BlockLevel>(1, Inventory::Item_Grape, 100)));
    EXPECT_EQ(Data().GetBlockLevel(PuzzleBlockType::Grape), 2);
}

TEST_F(LevelUpTest, ShortItemsShowThePopupAndChangeNothing) {
    // The rows fail at different slots. In the second, 1 coin and 600 ore can be paid and only the
    // 601 food is one too many, so the check has to finish over the three slots before the first
    // is spent; otherwise coins and ore would be lost on a refusal.
    struct Case {
        const char* what;
        BlockLevel row;
    } cases[] = {
        {"first slot short", Costs<BlockLevel>(1, Inventory::Item_Coin, 20001)},
        {"last slot short after two that are held",
         Costs<BlockLevel>(1, Inventory::Item_Coin, 1, Inventory::Item_Stone, 600, Inventory::Item_Grape, 601)},
        {"an item not held at all", Costs<BlockLevel>(1, Inventory::Item_Pearl, 1)},
    };
    const std::string before = StoredRecord();
    for (const Case& c : cases) {
        // Without this, the popup text of an earlier case would satisfy the check for the next
        // one.
        log.Clear();
        EXPECT_FALSE(Data().BlockLevelUp(PuzzleBlockType::Attack2, c.row)) << c.what;
        EXPECT_TRUE(NotEnoughShown()) << c.what;
        EXPECT_EQ(Data().GetBlockLevel(PuzzleBlockType::Attack2), 1) << c.what;
        // Comparing the whole map also proves that asking for an item not held leaves no new entry
        // for it.
        EXPECT_EQ(Items(Data()), (std::map<int, int>{{1, 20000}, {100, 600}, {200, 600}})) << c.what;
    }
    EXPECT_EQ(StoredRecord(), before) << "nothing was saved";
    EXPECT_TRUE(reports.empty());
}

// The level-up used to spend the items before finding that the type has no level.
TEST_F(LevelUpTest, ABlockTypeWithoutALevelIsRefusedBeforeAnythingIsSpent) {
    // 500 coins are easily paid from 20000, so a refusal below can only come from the block type
    // and not from a shortage.
    const auto row = Costs<BlockLevel>(1, Inventory::Item_Coin, 500);
    const std::string before = StoredRecord();
    // The last value is cast from a plain number, so the refusal and its message have to cope with
    // more than the named types.
    for (PuzzleBlockType type : {PuzzleBlockType::None, PuzzleBlockType::Item, PuzzleBlockType::Stone,
                                 PuzzleBlockType::All, static_cast<PuzzleBlockType>(42)}) {
        log.Clear();
        EXPECT_FALSE(Data().BlockLevelUp(type, row));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                                 "잘못된 블럭 레벨업 정보입니다. " + Engine::EnumToString(type)));
        // A wrong type is an error in the log, not a shortage the player is told about.
        EXPECT_FALSE(NotEnoughShown());
    }
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Coin), 20000);
    EXPECT_EQ(StoredRecord(), before);
    EXPECT_TRUE(reports.empty());
}

TEST_F(LevelUpTest, MaxHpAndMaxShieldLevelUpsSpendRaiseAndSave) {
    ASSERT_TRUE(Data().MaxHpLevelUp(Costs<HPLevel>(1, Inventory::Item_Coin, 1000, Inventory::Item_Grape, 100)));
    ASSERT_TRUE(Data().MaxShieldLevelUp(Costs<ShieldLevel>(1, Inventory::Item_Stone, 100)));
    // The second shield row says level 2 because the call before it has just raised the level from
    // 1.
    ASSERT_TRUE(Data().MaxShieldLevelUp(Costs<ShieldLevel>(2, Inventory::Item_Stone, 100)));
    // One coin too many: 20000 - 1000 leaves 19000. The popup is checked before the shield
    // refusal, since the log isn't cleared between them. That refusal is one ore short as well:
    // 600 - 100 - 100 leaves 400, against a cost of 401.
    EXPECT_FALSE(Data().MaxHpLevelUp(Costs<HPLevel>(2, Inventory::Item_Coin, 19001)));
    EXPECT_TRUE(NotEnoughShown());
    EXPECT_FALSE(Data().MaxShieldLevelUp(Costs<ShieldLevel>(3, Inventory::Item_Stone, 401)));

    EXPECT_EQ(Data().GetMaxHPLevel(), 2);
    EXPECT_EQ(Data().GetMaxShieldLevel(), 3);
    EXPECT_EQ(Items(Data()), (std::map<int, int>{{1, 19000}, {100, 400}, {200, 500}}));
    EXPECT_TRUE(reports.empty()) << "only block levels are achievements";
    auto stored = Reloaded();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetMaxHPLevel(), 2);
    EXPECT_EQ(stored->GetMaxShieldLevel(), 3);
    EXPECT_EQ(Items(*stored), Items(Data()));
}

// The costs are the current level's: a row of another level is refused before anything is spent,
// and a negative count is no cost (decreasing by it would pay the item out).
TEST_F(LevelUpTest, AStaleRowIsRefusedAndANegativeCountCostsNothing) {
    const std::string before = StoredRecord();
    log.Clear();
    // The cost of 1 coin can be paid, so only the level is wrong: the row says 3 while the block
    // is at 1. The HP row below misses in the other direction, with 0 against 1.
    EXPECT_FALSE(Data().BlockLevelUp(PuzzleBlockType::Attack1, Costs<BlockLevel>(3, Inventory::Item_Coin, 1)));
    EXPECT_FALSE(Data().MaxHpLevelUp(Costs<HPLevel>(0, Inventory::Item_Coin, 1)));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Attack1의 현재 레벨은 1인데 3레벨 정보로 레벨업하려 했습니다."));
    EXPECT_EQ(StoredRecord(), before);
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Coin), 20000);

    // Coins drop by 10 to 19990 and ore stays at 600. Subtracting the -500 would have raised it to
    // 1100.
    ASSERT_TRUE(Data().MaxShieldLevelUp(Costs<ShieldLevel>(1, Inventory::Item_Coin, 10, Inventory::Item_Stone, -500)));
    EXPECT_EQ(Items(Data()), (std::map<int, int>{{1, 19990}, {100, 600}, {200, 600}}));
}
