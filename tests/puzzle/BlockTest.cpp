// One block: power and its badge, statuses and their counters, kinds, item icons, directions, breaks.
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {

using Korvane::ItemBlockType;
using Korvane::PuzzleBlockStatus;

// Drives single blocks on a small board through their public calls and reads back their state,
// badge, countdown text and image path. Most tests work on block, the Attack1 in the bottom left
// corner, while the board supplies the turn event that statuses listen to and the cells that
// breaks empty. Time passes only when a test runs frames, so bomb changes and break trails need
// Run. The power cap is shared by all blocks, and TearDown lifts it so that no later test inherits
// it.
class BlockTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Make({"GSPBG", "ABAPS"});
        block = At(0, 0);
    }
    void TearDown() override {
        Block::MaxPower = -1;
        BoardFixture::TearDown();
    }
    Block* block = nullptr;
};

TEST_F(BlockTest, PowerBelowTwoIsAnOrdinaryBlock) {
    for (int power : {0, 1, -3}) {
        // Starts each pass from power 5, so that the 1 read below comes from the second call and
        // is not left over from an earlier pass.
        block->SetPower(5, false);
        block->SetPower(power, false);
        EXPECT_EQ(block->Power, 1) << power;
        EXPECT_FALSE(block->PowerBadgeVisible()) << power;
        EXPECT_EQ(block->ImagePath(), "Art/Blocks/Attack1");
    }
}

TEST_F(BlockTest, PowerIsCappedOnlyOnceAMaximumIsSet) {
    block->SetPower(9, false);
    EXPECT_EQ(block->Power, 9) << "no maximum before a battle sets one";
    Block::MaxPower = 5;
    // Asks for 8 and the cap cuts it to 5. A power equal to the cap shows the max badge; the 4 set
    // further down loses it.
    block->SetPower(Block::MaxPower + 3, false);
    EXPECT_EQ(block->Power, 5);
    EXPECT_TRUE(block->PowerBadgeVisible());
    EXPECT_TRUE(block->PowerBadgeIsMax());
    EXPECT_EQ(block->ImagePath(), "Art/Blocks/Attack1_Power");
    block->SetPower(4, false);
    EXPECT_FALSE(block->PowerBadgeIsMax());
}

TEST_F(BlockTest, StoneDropsItsPower) {
    block->SetPower(4, false);
    block->SetBlockType(Type::Stone);
    EXPECT_EQ(block->Power, 1);
    EXPECT_TRUE(block->IsBreakByNeighbor());
}

TEST_F(BlockTest, StatusCountersStartWhereTheyShould) {
    struct Case {
        PuzzleBlockStatus status;
        int turn;
        int counter;
    };
    block->PollutionSpreadTime = 4;
    // For 빈대 both 0 and -1 fall back to 5 turns. Pollution with -1 takes the block's own
    // PollutionSpreadTime, here 4. A positive turn is used as given.
    const Case cases[] = {{PuzzleBlockStatus::빈대, 0, 5},      {PuzzleBlockStatus::빈대, -1, 5},
                          {PuzzleBlockStatus::빈대, 3, 3},      {PuzzleBlockStatus::Pollution, -1, 4},
                          {PuzzleBlockStatus::Pollution, 2, 2}, {PuzzleBlockStatus::StoneBomb, 6, 6}};
    for (const Case& c : cases) {
        // Going through Normal is needed because setting a status the block already has is
        // ignored; without it the third row would still count 5 instead of 3.
        block->SetBlockStatus(PuzzleBlockStatus::Normal, -1);
        block->SetBlockStatus(c.status, c.turn);
        EXPECT_EQ(block->BlockStatusTurnCounter, c.counter) << Engine::EnumToString(c.status) << " " << c.turn;
        EXPECT_TRUE(block->CountdownVisible());
        EXPECT_EQ(block->CountdownText(), std::to_string(c.counter));
    }
}

TEST_F(BlockTest, SettingTheSameStatusChangesNothing) {
    block->SetBlockStatus(PuzzleBlockStatus::StoneBomb, 5);
    // One turn takes the counter from 5 to 4, so a status that was wrongly applied again below
    // would show as 9.
    board->OnTurnUpdated.Raise();
    ASSERT_EQ(block->BlockStatusTurnCounter, 4);
    block->SetBlockStatus(PuzzleBlockStatus::StoneBomb, 9);
    EXPECT_EQ(block->BlockStatusTurnCounter, 4);
    EXPECT_EQ(board->OnTurnUpdated.Count(), 4u) << "three curses and one status: no second listener";
}

TEST_F(BlockTest, ReleasingAStatusPlaysItsEndAndStopsItsTurns) {
    block->SetBlockStatus(PuzzleBlockStatus::빈대, 3);
    block->ReleaseBlockStatus();
    EXPECT_EQ(block->BlockStatus, PuzzleBlockStatus::Normal);
    EXPECT_FALSE(block->CountdownVisible());
    EXPECT_EQ(board->OnTurnUpdated.Count(), 3u);
}

TEST_F(BlockTest, CurseCountdownShowsInfinityForNoEnd) {
    block->SetCurse(Korvane::PuzzleBoardCurseType::Paralysis, -1);
    EXPECT_EQ(block->BlockStatus, PuzzleBlockStatus::Paralysis);
    EXPECT_EQ(block->CountdownText(), "∞");
    block->OnCountdownUpdate(2);
    EXPECT_EQ(block->CountdownText(), "2");
}

TEST_F(BlockTest, UnselectedBombChangesKindEveryHalfSecondSelectedKeepsIt) {
    block->SetItemType(ItemBlockType::Bomb_Attack1);
    const ItemBlockType order[] = {ItemBlockType::Bomb_Attack2, ItemBlockType::Bomb_Shield, ItemBlockType::Bomb_Pickax,
                                   ItemBlockType::Bomb_Net, ItemBlockType::Bomb_Attack1};
    for (ItemBlockType next : order) {
        // A little over half a second, so each pass sees exactly one change: the fifth pass ends
        // at 2.6 s, after the change at 2.5 s and before the one at 3.0 s.
        Run(0.52f);
        EXPECT_EQ(block->ItemType, next);
    }
    block->SetSelect(true, true);
    Run(2.0f);
    EXPECT_EQ(block->ItemType, ItemBlockType::Bomb_Attack1);
}

TEST_F(BlockTest, DirectionsAndBombKinds) {
    EXPECT_EQ(Block::ReversDirection(Dir::Right), Dir::Left);
    EXPECT_EQ(Block::ReversDirection(Dir::Up), Dir::Down);
    EXPECT_EQ(Block::ReversDirection(Dir::None), Dir::None);
    EXPECT_EQ(Block::ItemType2BlockType(ItemBlockType::Bomb_Net), Type::Grape);
    EXPECT_EQ(Block::ItemType2BlockType(ItemBlockType::Bomb_Attack1), Type::Attack1);
    // Cleanse is no bomb, so it has no block kind and the call logs an error.
    EXPECT_EQ(Block::ItemType2BlockType(ItemBlockType::Cleanse), Type::None);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Bomb Block - 잘못된 폭탄 타입입니다. : Cleanse"));
}

TEST_F(BlockTest, BreakCallsItsTrailEndExactlyOnce) {
    struct Case {
        const char* name;
        bool playing;
        Type kind;
    };
    const Case cases[] = {{"trail flies", true, Type::Shield},
                          {"not playing", false, Type::Shield},
                          {"stone has no trail", true, Type::Stone}};
    for (const Case& c : cases) {
        battle->SetNowPlaying(c.playing);
        // Fetched anew in each pass, because the block of the pass before has left the cell and
        // the Fill at the end of the loop put another there.
        Block* target = At(1, 1);
        target->SetBlockType(c.kind);
        int calls = 0;
        target->BlockBreak([&] { ++calls; });
        EXPECT_TRUE(target->IsBreaking);
        Run(1.0f);
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_FALSE(target->IsSpawned) << c.name;
        EXPECT_EQ(At(1, 1), nullptr) << c.name;
        Korvane::PuzzleBoardPicture::Fill(*board, {"GSPBG", "ABAPS"});
    }
}

TEST_F(BlockTest, ARecycledBlockStartsClean) {
    block->SetPower(3, false);
    block->SetBlockStatus(PuzzleBlockStatus::Pollution, 2);
    block->SetMatching(true);
    board->SetSelectedBlock(block);
    board->ClearCell(block);
    block->Despawn();
    EXPECT_EQ(board->SelectedBlock(), nullptr);
    EXPECT_EQ(board->OnTurnUpdated.Count(), 3u) << "its status no longer listens to turns";
    Block* again = board->CreateBlock(0, 0);
    // If the despawned object is handed out again, a leftover power of 3, Pollution status or
    // matching flag would show in these checks.
    EXPECT_EQ(again->Power, 1);
    EXPECT_EQ(again->BlockStatus, PuzzleBlockStatus::Normal);
    EXPECT_FALSE(again->IsMatching || again->IsMoving || again->IsSwapping || again->IsBreaking);
    EXPECT_EQ(again->ChildCount(), 0u) << "no effect came back with it";
}

} // namespace
