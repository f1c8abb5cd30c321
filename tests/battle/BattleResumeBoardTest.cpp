// The board of a resume record: taken from the live board at a room start, rebuilt as it was after
// a restart, statuses and their counters included (not reset to normal), and a rebuilt board that
// leaves no move is shuffled.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BattleResumeStore.h"
#include "engine/Preferences.h"
#include "puzzle/PuzzleBlock.h"
#include "save/GameSave.h"

using namespace Korvane;

namespace {

class BattleResumeBoardTest : public BattleFixture {
protected:
    void SetUp() override {
        Engine::Preferences::SetBackend(nullptr);
        GameSave::Reset();
        ASSERT_TRUE(GameSave::CreateNewProfile("Mina"));
        ASSERT_TRUE(GameSave::ChooseProfile("Mina"));
        ASSERT_TRUE(GameSave::LoadCurrentUserPlayData());
        BattleFixture::SetUp();
    }
    void TearDown() override {
        BattleFixture::TearDown();
        GameSave::Reset();
        Engine::Preferences::SetBackend(nullptr);
    }
    // The game ends without leaving (the process is gone) and starts again from the stored record.
    void RestartFrom(std::shared_ptr<BattleSave> record) {
        run.reset();
        Nuvio::StaticInstanceRegistry::DestroyAll();
        Engine::GameLoop::Instance().Reset();
        FrameworkFixture::SetUp();
        run = std::make_unique<BattleAutoRun>();
        ASSERT_TRUE(run->Enter(1, record->seed, record));
        battle = run->Battle();
        board = run->Board();
        board->AutoPlay();
    }
};

TEST_F(BattleResumeBoardTest, TheBoardComesBackWithItsKindsPowersStatusesAndCounters) {
    battle->StartRoom(Room::Battle);
    ASSERT_NE(BattleResumeStore::Load(), nullptr) << "written on entering Ready";
    board->GetBlock(0, 0)->PollutionSpreadTime = 4;
    board->GetBlock(0, 0)->SetBlockStatus(PuzzleBlockStatus::Pollution, 2);
    board->GetBlock(1, 0)->SetBlockStatus(PuzzleBlockStatus::StoneBomb, 3);
    board->GetBlock(2, 0)->SetPower(5, false);
    ASSERT_TRUE(BattleResumeStore::Write(*battle, true));
    auto record = BattleResumeStore::Load();
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->blocks.size(), 35u);
    EXPECT_EQ(record->horizonCount, 7);
    EXPECT_EQ(record->verticalCount, 5);
    std::vector<BlockSave> before = record->blocks;

    RestartFrom(record);
    for (int h = 0; h < 7; ++h)
        for (int v = 0; v < 5; ++v) {
            SCOPED_TRACE(testing::Message() << h << "," << v);
            const PuzzleBlock* block = board->GetBlock(h, v);
            ASSERT_NE(block, nullptr);
            const BlockSave& saved = before[static_cast<size_t>(h * 5 + v)];
            EXPECT_EQ(block->BlockType, saved.blockType);
            EXPECT_EQ(block->Power, saved.power);
            EXPECT_EQ(block->BlockStatus, saved.status);
            EXPECT_EQ(block->BlockStatusTurnCounter, saved.statusTurn);
        }
    EXPECT_EQ(board->GetBlock(0, 0)->PollutionSpreadTime, 4);
    EXPECT_EQ(board->GetBlock(0, 0)->BlockStatus, PuzzleBlockStatus::Pollution);
    EXPECT_EQ(board->GetBlock(1, 0)->BlockStatusTurnCounter, 3);
    EXPECT_EQ(board->GetBlock(2, 0)->Power, 5);
}

TEST_F(BattleResumeBoardTest, ARebuiltBoardWithoutAMoveIsShuffled) {
    battle->StartRoom(Room::Battle);
    auto record = BattleResumeStore::Load();
    ASSERT_NE(record, nullptr);
    // Kind (h + v) mod 5: each diagonal one kind, so no swap lines up three or makes a square.
    for (int h = 0; h < 7; ++h)
        for (int v = 0; v < 5; ++v) {
            BlockSave& cell = record->blocks[static_cast<size_t>(h * 5 + v)];
            cell = BlockSave{};
            cell.blockType = static_cast<PuzzleBlockType>((h + v) % 5);
        }
    RestartFrom(record);
    EXPECT_EQ(board->ShuffleCount(), 1);
    Run(3.0f);
    EXPECT_FALSE(board->CheckDeadlock());
}

// The slots come back as the room start left them: a slot bought in the shop stays open and each
// item stays in its slot. A record from before the slots were kept starts with fresh slots.
TEST_F(BattleResumeBoardTest, TheItemSlotsComeBackAsTheRecordKeptThem) {
    ItemSlot& slots = battle->items.itemSlot;
    const int opened = slots.UnlockedCount();
    ASSERT_LT(opened, ItemSlot::SlotCount);
    slots.SlotUnlock();
    ASSERT_TRUE(slots.AddItem(ItemBlockType::Fire));
    ASSERT_TRUE(slots.AddItem(ItemBlockType::Bomb_Shield));
    battle->StartRoom(Room::Battle);
    auto record = BattleResumeStore::Load();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->slotUnlocked, opened + 1);
    const std::vector<ItemBlockType> held = slots.Held();

    RestartFrom(record);
    EXPECT_EQ(battle->items.itemSlot.UnlockedCount(), opened + 1);
    EXPECT_EQ(battle->items.itemSlot.Held(), held);
    EXPECT_EQ(battle->items.itemSlot.Held()[0], ItemBlockType::Fire);

    record->slotItems.clear();
    record->slotUnlocked = 0;
    RestartFrom(record);
    EXPECT_EQ(battle->items.itemSlot.UnlockedCount(), opened);
    EXPECT_FALSE(battle->items.itemSlot.HasSlotItem());
}

} // namespace
