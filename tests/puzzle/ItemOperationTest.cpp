// What the battle items ask of the board: bombs from a slot, the hammer, status cleansing and the
// tapped item block's report.
#include <gtest/gtest.h>

#include "BoardFixture.h"

using Korvane::ItemBlockType;
using Korvane::PuzzleBlockStatus;

// Calls the board's item operations directly on a fixed 7x5 board with seven Shield blocks and two
// stones, then lets it settle and checks what was removed, released or reported, and for the bomb
// and the hammer that no turn was spent.
class ItemOperationTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Make({"ABSPGAB",
              "SPG#ABS",
              "GABSP#G",
              "PGABSPA",
              "BSPGABS"});
    }
    int Count(Type type) const {
        int n = 0;
        // Cells without a block are null and count as nothing.
        for (const Block* block : board->Grid()) n += block && block->BlockType == type;
        return n;
    }
};

TEST_F(ItemOperationTest, ASlotBombRemovesEveryBlockOfItsKindWithoutATurn) {
    ASSERT_EQ(Count(Type::Shield), 7);
    const int turns = board->TurnCount;
    board->UseBombBlock(ItemBlockType::Bomb_Shield);
    int removing = 0;
    // Read before any frame runs, while the removed blocks are still in the grid with their
    // breaking flag set.
    for (const Block* block : board->Grid()) removing += block->BlockType == Type::Shield && block->IsBreaking;
    EXPECT_EQ(removing, 6); // a match of seven merges its power into the first, which stays
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->TurnCount, turns);
}

TEST_F(ItemOperationTest, TheHammerRemovesEveryStoneWithoutATurn) {
    ASSERT_EQ(Count(Type::Stone), 2);
    const int turns = board->TurnCount;
    board->RemoveAllStoneBlock();
    ASSERT_TRUE(Settle());
    // Checked after settling, so the blocks that fell in must not bring new stones either.
    EXPECT_EQ(Count(Type::Stone), 0);
    EXPECT_EQ(board->TurnCount, turns);
    board->RemoveAllStoneBlock(); // none left: nothing happens
    EXPECT_TRUE(board->IsStableBoard());
}

TEST_F(ItemOperationTest, CleansingReleasesOneStatusInScanOrderOrAll) {
    EXPECT_FALSE(board->HasBlockStatus());
    // Set before the one at (0, 3), so releasing in the order of setting would fail the checks
    // below.
    At(2, 1)->SetBlockStatus(PuzzleBlockStatus::Lock, 3);
    At(0, 3)->SetBlockStatus(PuzzleBlockStatus::Pollution, 3);
    At(5, 0)->SetBlockStatus(PuzzleBlockStatus::Paralysis, 3);
    EXPECT_TRUE(board->HasBlockStatus());
    board->CleanseBlockStatus(1); // column 0 comes first in scan order
    EXPECT_EQ(At(0, 3)->BlockStatus, PuzzleBlockStatus::Normal);
    EXPECT_EQ(At(2, 1)->BlockStatus, PuzzleBlockStatus::Lock);
    // -1 stands for no limit: the statuses at (2, 1) and (5, 0) go together.
    board->CleanseBlockStatus(-1);
    EXPECT_FALSE(board->HasBlockStatus());
}

TEST_F(ItemOperationTest, ATappedItemBlockIsRemovedAndReportedOnlyBelowTheBombs) {
    std::vector<ItemBlockType> used;
    // The handler writes to used by reference; sub is declared after it and so is destroyed first.
    auto sub = board->OnItemBlockUsed.SubscribeScoped([&](ItemBlockType type) { used.push_back(type); });
    At(1, 1)->SetBlockType(Type::Item);
    At(1, 1)->SetItemType(ItemBlockType::Fire);
    board->OnBlockClick(At(1, 1));
    ASSERT_TRUE(Settle());
    At(3, 3)->SetBlockType(Type::Item);
    At(3, 3)->SetItemType(ItemBlockType::Bomb_Attack1);
    board->OnBlockClick(At(3, 3));
    ASSERT_TRUE(Settle());
    // Both item blocks were tapped and settled, yet only Fire is reported; a bomb type must not
    // reach this event.
    EXPECT_EQ(used, std::vector<ItemBlockType>{ItemBlockType::Fire});
}
