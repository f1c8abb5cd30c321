// Board operations on chosen blocks: selection by shape, condition and power, enhancement and
// draining, bombs and the hammer, and the select modes of events, rewards and the shop.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "BoardFixture.h"
#include "puzzle/CurseBlockManager.h"
#include "puzzle/PuzzleBackBoard.h"
#include "puzzle/PuzzleMatchGroup.h"
#include "puzzle/PuzzleTrail.h"
#include "engine/World.h"

namespace {

using Korvane::ItemBlockType;
using Korvane::PuzzleMatch;
using Select = Korvane::PuzzleBoard::BlockSelectType;

// Fixture for tests that act on chosen blocks. A test lays out a picture whose last string is row
// 0, so At(h, v) counts columns from the left and rows from the bottom, then adjusts single blocks
// and calls board operations. The outcome is read back from the blocks, the spawn queue, the turn
// count and the number of match records in use, which has to be zero again once a removal has
// settled.
class OperationTest : public BoardFixture {
protected:
    void TearDown() override {
        // MaxPower is static and outlives a test's board. Without this reset, a limit of 5 set by
        // one test would decide which blocks the next one can enhance.
        Block::MaxPower = -1;
        BoardFixture::TearDown();
    }
    // Keeps the order of the selection, so comparing the result with a list also checks the order
    // in which the board chose its blocks.
    std::vector<std::pair<int, int>> Cells(const std::vector<Block*>& blocks) const {
        std::vector<std::pair<int, int>> cells;
        for (const Block* b : blocks) cells.emplace_back(b->IndexH, b->IndexV);
        return cells;
    }
    int CountType(Type type) const {
        int n = 0;
        for (const Block* b : board->Grid())
            if (b && b->BlockType == type) ++n;
        return n;
    }
};

TEST_F(OperationTest, ShapesTakeTheirCellsInOrderInsideTheBoard) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    using Cells = std::vector<std::pair<int, int>>;
    struct Case {
        int h, v;
        Select shape;
        Cells cells;
    };
    const Case cases[] = {
        {0, 0, Select::CrossX_Fill, {{0, 0}, {1, 1}, {1, 0}, {0, 1}}}, // a corner: itself and three neighbours
        {2, 1, Select::Cross, {{1, 1}, {3, 1}, {2, 0}, {2, 2}}},
        {2, 1, Select::X_Fill, {{2, 1}, {1, 0}, {1, 2}, {3, 0}, {3, 2}}},
        {4, 2, Select::X, {{3, 1}}},
        {-3, 9, Select::CrossX_Fill, {}}, // a centre off the board selects nothing
    };
    // Around (2, 1), Cross leaves the centre out while X_Fill puts it first. From the corner (4,
    // 2), three of the four diagonals fall outside the 5 by 3 board, so X keeps (3, 1) alone. The
    // call needs this-> because the local alias Cells hides the method.
    for (const Case& c : cases)
        EXPECT_EQ(this->Cells(board->SelectBlock(c.h, c.v, c.shape, Board::SelectCondition_Default)), c.cells)
            << "(" << c.h << ", " << c.v << ") shape " << static_cast<int>(c.shape);
}

TEST_F(OperationTest, ConditionsLeaveOutBusyStonesCursedAndMaximumBlocks) {
    Make({"G#PBG", "ABAPS"});
    Block::MaxPower = 5;
    At(0, 0)->SetMatching(true);
    At(2, 0)->SetPower(5, false);
    At(3, 0)->SetPower(2, false);
    At(4, 0)->SetBlockStatus(Korvane::PuzzleBlockStatus::Lock, -1);
    // The curse is put on a kind, not on a block: the grapes at (0, 1) and (4, 1) fail the lock
    // and pollution conditions below although neither was changed itself.
    board->CurseManager()->Item(Korvane::PuzzleBoardCurseType::Hacking)->StartCurse(Type::Grape, 3);
    EXPECT_FALSE(Board::SelectCondition_Default(At(0, 0))) << "matching";
    EXPECT_FALSE(Board::SelectCondition_StonType(At(1, 1)));
    EXPECT_TRUE(Board::SelectCondition_Stone(At(1, 1)));
    EXPECT_FALSE(Board::SelectCondition_LockStatus(At(4, 0))) << "already locked";
    EXPECT_FALSE(Board::SelectCondition_LockStatus(At(0, 1))) << "a hacked kind";
    EXPECT_FALSE(Board::SelectCondition_PollutionStatus(At(4, 1)));
    EXPECT_FALSE(Board::SelectCondition_EnhancableBlock(At(2, 0))) << "at maximum power";
    EXPECT_FALSE(Board::SelectCondition_EnhancableBlock(At(1, 1))) << "a stone has no power to raise";
    // The border of a power block lies between these two: (3, 0) was raised to 2 and passes, (1,
    // 0) still has the 1 it was laid out with.
    EXPECT_TRUE(Board::SelectCondition_VindaeStatus(At(3, 0)));
    EXPECT_FALSE(Board::SelectCondition_VindaeStatus(At(1, 0))) << "not a power block";
    EXPECT_FALSE(Board::SelectCondition_Default(nullptr)) << "a missing block fails every condition";
    EXPECT_FALSE(Board::SelectCondition_Stonable(nullptr));
}

TEST_F(OperationTest, WeakFirstSelectionTakesAWholeTierBeforeTheNext) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    // Two of the fifteen blocks end up weak, so a request for three must take both and draw the
    // third from the thirteen of power 2.
    for (Block* b : board->Grid()) b->SetPower(2, false);
    At(1, 1)->SetPower(1, false);
    At(4, 2)->SetPower(1, false);
    // The draw is random and a wrong tier order could pass once by luck, so it is repeated.
    for (int round = 0; round < 5; ++round) {
        const auto& chosen = board->SelectRandomBlocksPowerPriority(Board::SelectCondition_Default, 3);
        ASSERT_EQ(chosen.size(), 3u);
        EXPECT_EQ(std::count_if(chosen.begin(), chosen.end(), [](const Block* b) { return b->Power == 1; }), 2);
        std::vector<const Block*> distinct(chosen.begin(), chosen.end());
        // std::unique finds only neighbouring duplicates, so the pointers are sorted first. It
        // returns the end just when no two are equal.
        std::sort(distinct.begin(), distinct.end());
        EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end()) << "never the same block twice";
    }
}

TEST_F(OperationTest, AskingForMoreThanQualifyTakesWhatQualifiesAndWarns) {
    Make({"G#PBG", "AB#PS"});
    const std::function<size_t(int)> queries[] = {
        [&](int count) { return board->SelectRandomBlocks(Board::SelectCondition_Stone, count).size(); },
        [&](int count) { return board->SelectRandomBlocksPowerPriority(Board::SelectCondition_Stone, count).size(); },
    };
    for (const auto& query : queries) {
        // The log is cleared per query and the counts then add up: one warning for asking five of
        // two stones, a second for asking minus two.
        log.Clear();
        EXPECT_EQ(query(5), 2u);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
        EXPECT_EQ(query(-2), 0u) << "a negative count takes none";
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);
    }
    // Ten cells less the two stones leave eight.
    EXPECT_EQ(board->EnhanceRandomBlock(1, 99).size(), 8u) << "every base block, once";
}

TEST_F(OperationTest, SelectingFromABoardWithoutBlocksFindsNothing) {
    // Only Initialize runs and no picture is laid out, so each query below meets a board that
    // holds no block.
    board = Engine::World::Instance().Create<Board>();
    board->Initialize();
    EXPECT_TRUE(board->SelectRandomBlocksPowerPriority(Board::SelectCondition_Default, 3).empty());
    EXPECT_TRUE(board->SelectBlock(0, 0, Select::CrossX_Fill, Board::SelectCondition_Default).empty());
    EXPECT_TRUE(board->ChangeBlock_Stone(2).empty());
    std::vector<int> before;
    EXPECT_FALSE(board->RemovePowerRandom(1, before));
    // A match record stays in use until its removal ends. With no block to break, the bomb must
    // not leave one taken.
    board->UseBombBlock(ItemBlockType::Bomb_Shield);
    EXPECT_EQ(board->MatchRecordsInUse(), 0) << "no empty removal is started";
}

TEST_F(OperationTest, SpecifiedEnhancementRaisesTheFirstOfTheStrongest) {
    Make({"GSPBG", "SBASS"}); // shields in scan order: (0,0), (1,1), (3,0), (4,0)
    Block::MaxPower = 5;
    At(0, 0)->SetPower(1, false);
    At(3, 0)->SetPower(3, false);
    At(4, 0)->SetPower(3, false);
    At(1, 1)->SetPower(5, false); // at maximum: no candidate
    // No block has power -1, so an out value that was never written can be told from one that was.
    int before = -1, after = -1;
    // The candidates (0, 0), (3, 0) and (4, 0) have powers 1, 3 and 3. The scan goes column by
    // column from the bottom and meets (3, 0) before its equal (4, 0). Adding 2 gives 5, exactly
    // the maximum.
    EXPECT_EQ(board->EnhanceSpecifiedBlock(Type::Shield, 2, before, after), At(3, 0));
    EXPECT_EQ(before, 3);
    EXPECT_EQ(after, 5);
    EXPECT_EQ(At(4, 0)->Power, 3);
    before = after = -1;
    EXPECT_EQ(board->EnhanceSpecifiedBlock(Type::Stone, 2, before, after), nullptr);
    EXPECT_EQ(before, -1) << "no candidate leaves the out values alone";
    EXPECT_EQ(after, -1);
}

TEST_F(OperationTest, StrongestEnhancementGoesByPowerAndLogsWhenShort) {
    Make({"G#PBG", "SBASS"});
    At(2, 1)->SetPower(4, false);
    At(4, 0)->SetPower(2, false);
    // Only these two blocks stand above power 1. They come back strongest first and rise from 4 to
    // 5 and from 2 to 3.
    const auto raised = board->EnhanceStrongestBlock(1, 2);
    EXPECT_EQ(Cells(raised), (std::vector<std::pair<int, int>>{{2, 1}, {4, 0}}));
    EXPECT_EQ(At(2, 1)->Power, 5);
    log.Clear();
    // Ten cells less the stone leave nine, short of 20. The shortage is logged as an error, where
    // the random selections only warn, and the nine are raised all the same.
    EXPECT_EQ(board->EnhanceStrongestBlock(1, 20).size(), 9u) << "every base block; the stone carries no power";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "EnhanceStrongestBlock 찾은 블럭의 숫자가 20보다 작습니다."));
    EXPECT_EQ(At(1, 1)->Power, 1);
}

TEST_F(OperationTest, DrainingNeedsEnoughPowerBlocks) {
    Make({"GSPBG", "SBASS"});
    At(0, 0)->SetPower(3, false);
    At(2, 1)->SetPower(4, false);
    std::vector<int> powers;
    // Two blocks have power above 1, so a request for three must be refused before the first is
    // drained, or (0, 0) would already have dropped to 1.
    EXPECT_FALSE(board->RemovePowerRandom(3, powers));
    EXPECT_TRUE(powers.empty());
    EXPECT_EQ(At(0, 0)->Power, 3) << "too few: nothing changes";
    EXPECT_TRUE(board->RemovePowerRandom(2, powers));
    // The blocks are drawn at random, so their former powers can arrive in either order. Each
    // block is left with power 1, which makes the sum below 2.
    std::sort(powers.begin(), powers.end());
    EXPECT_EQ(powers, (std::vector<int>{3, 4}));
    EXPECT_EQ(At(0, 0)->Power + At(2, 1)->Power, 2);
    At(1, 0)->SetPower(3, false);
    board->ResetAllPower();
    EXPECT_EQ(At(1, 0)->Power, 1);
}

TEST_F(OperationTest, BombsAndTheHammerMergeLikeAnyMatch) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        bool hammer;
        int removed;   // blocks broken
        int keptPower; // of the first block, left on the board; 0 when none stays
    };
    // Blocks of power 1 merge into their number less two: six shields leave 4 and five stones
    // leave 3 on the first block. That block stays, so one fewer breaks than was hit. Two stones
    // are too few to merge, and both go.
    const Case cases[] = {
        {"bomb item on six shields", {"SGSBS", "PSAPG", "SBSAB"}, false, 5, 4},
        {"hammer on five stones", {"#G#B#", "PSAPG", "#BGA#"}, true, 4, 3},
        {"hammer on two stones", {"AG#BP", "PSAPG", "#BGAB"}, true, 2, 0},
    };
    for (const Case& c : cases) {
        Make(c.picture);
        const Type kind = c.hammer ? Type::Stone : Type::Shield;
        // Found before the removal starts. The first block of the kind in grid order is the one
        // expected to stay and take the merged power.
        Block* first = nullptr;
        for (Block* b : board->Grid())
            if (!first && b->BlockType == kind) first = b;
        if (c.hammer) board->RemoveAllStoneBlock();
        else board->UseBombBlock(ItemBlockType::Bomb_Shield);
        // A replacement is queued for each broken block as soon as the removal starts, so the
        // queue gives the number of breaks without waiting for the animation.
        EXPECT_EQ(board->SpawnQueue().size(), static_cast<size_t>(c.removed)) << c.name;
        EXPECT_EQ(first->IsBreaking, c.keptPower == 0) << c.name;
        if (c.keptPower > 0) {
            EXPECT_EQ(first->Power, c.keptPower) << c.name;
        }
        EXPECT_EQ(board->TurnCount, 0) << c.name << ": no turn from the inventory";
        ASSERT_TRUE(Settle()) << c.name;
        EXPECT_EQ(board->MatchRecordsInUse(), 0) << c.name;
        // The next case makes its own board, so this one is destroyed and a frame is run before
        // that.
        board->Destroy();
        Frame();
    }
}

TEST_F(OperationTest, ABombBlockCostsATurnAndLeavesBusyBlocksToTheirRemoval) {
    Make({"SGSBS", "PSAPG", "SBPAB"});
    Block* bomb = At(1, 0);
    bomb->SetItemType(ItemBlockType::Bomb_Shield);
    bomb->SetSelect(true, true); // a selected bomb keeps its kind
    // Five shields lie at (0, 0), (0, 2), (1, 1), (2, 2) and (4, 2). With this one claimed and (2,
    // 2) moving, three are left for the bomb.
    Block* claimed = At(0, 0);
    claimed->SetMatching(true); // another removal holds it
    At(2, 2)->SetMoving(true); // a shield still falling
    int groupSize = 0;
    board->OnMatch.Subscribe([&](PuzzleMatch* m) { groupSize = static_cast<int>(m->despawnList.size()); });
    // Setting the selection directly stands in for the first tap, so the single click that follows
    // counts as the second and uses the bomb.
    board->SetSelectedBlock(bomb); // the first tap
    bomb->OnPointerClick();
    EXPECT_EQ(groupSize, 4) << "three free shields and the bomb";
    EXPECT_FALSE(claimed->IsBreaking);
    EXPECT_FALSE(At(2, 2)->IsBreaking);
    EXPECT_EQ(board->TurnCount, 1);
}

TEST_F(OperationTest, AStoneGroupFliesNowhereAndItsRecordStillGoesBack) {
    Make({"AG#BP", "PSAPG", "#BGAB"});
    int trailEnds = 0;
    // The trail end is raised for stones too, although nothing flies. Whoever waits for this event
    // can rely on it without knowing the kind.
    board->OnMatchTrailEnd.Subscribe([&](PuzzleMatch* m) {
        ++trailEnds;
        EXPECT_EQ(m->matchingGroups.front()->BlockType(), Type::Stone);
    });
    board->RemoveAllStoneBlock();
    Run(0.3f); // the break is over; a trail would still be in flight
    EXPECT_EQ(trailEnds, 1);
    // The cast gives null for a child that is not a trail, and a trail at rest has IsSpawned
    // false, so only one in flight fails the check.
    for (size_t i = 0; i < board->boardRoot->ChildCount(); ++i) {
        const auto* trail = dynamic_cast<const Korvane::PuzzleTrail*>(board->boardRoot->Child(i));
        EXPECT_TRUE(!trail || !trail->IsSpawned) << "no trail flies for a stone";
    }
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->MatchRecordsInUse(), 0);
}

TEST_F(OperationTest, AReserveAmongBlocksThatAllBreakAlreadyEndsItsSearch) {
    Make({"GSPBG", "PGABS", "AAAPS"});
    board->usePowerBlockSpawn = true;
    // The line is matched first and marked as breaking only afterwards, so the record holds three
    // blocks of which none can take a reserve. Power 2 on the first gives the removal something to
    // reserve. A search that kept drawing until it met a free block would never return here.
    PuzzleMatch* record = board->TakeMatch();
    record->ProcessMatch(At(0, 0), 0, 0, Dir::None, false);
    for (int h = 0; h < 3; ++h) At(h, 0)->SetBreaking(true);
    At(0, 0)->SetPower(2, false);
    board->PlayBlockDespawnFreeMatch(record, false); // returns: the search is bounded
    // The flags were set by hand and are taken back by hand, so that the board can settle.
    for (int h = 0; h < 3; ++h) {
        EXPECT_EQ(At(h, 0)->ReservedPower, 0);
        At(h, 0)->SetBreaking(false);
    }
    ASSERT_TRUE(Settle());
}

TEST_F(OperationTest, AnItemBlockTappedTwiceIsUsedByTheParty) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    Block* item = At(2, 1);
    item->SetItemType(ItemBlockType::Cleanse);
    std::vector<ItemBlockType> used;
    board->OnItemBlockUsed.Subscribe([&](ItemBlockType type) { used.push_back(type); });
    item->OnPointerClick();
    EXPECT_TRUE(used.empty()) << "the first tap selects";
    item->OnPointerClick();
    EXPECT_EQ(used, (std::vector<ItemBlockType>{ItemBlockType::Cleanse}));
    EXPECT_TRUE(item->IsBreaking);
    EXPECT_EQ(board->TurnCount, 1);
}

// A board with one block for each reason not to be picked: the stone at (1, 1), full power at (2,
// 0) and the item at (3, 0). The other seven can be picked. The limit set here is reset by the
// TearDown of OperationTest.
class SelectModeTest : public OperationTest {
protected:
    void SetUp() override {
        OperationTest::SetUp();
        Make({"G#PBG", "ABSPS"});
        Block::MaxPower = 5;
        At(2, 0)->SetPower(5, false);
        At(3, 0)->SetItemType(ItemBlockType::HP_Restore);
    }
};

TEST_F(SelectModeTest, PickableBlocksAreMarkedAndTheRestDimmed) {
    // Locked beforehand so that both halves show: starting the mode lifts the lock, and ending it
    // restores what was there.
    board->Lock(true);
    board->StartBlockSelectMode([](Block*) {});
    EXPECT_TRUE(board->IsEventMode());
    EXPECT_FALSE(board->IsBusy()) << "unlocked while the player picks";
    EXPECT_TRUE(board->GetBackBoard()->EventModeRunning());
    for (auto [h, v] : {std::pair{1, 1}, std::pair{2, 0}, std::pair{3, 0}}) {
        EXPECT_TRUE(At(h, v)->IsDimmed()) << h << "," << v;
        EXPECT_FALSE(At(h, v)->IsSelected());
    }
    EXPECT_TRUE(At(0, 0)->IsSelected());
    // Pickable blocks take the selected state without the frame that a tapped block shows, so
    // IsSelected alone does not mean that a block was tapped.
    EXPECT_FALSE(At(0, 0)->SelectFrameVisible());
    // In normal play 20 units are enough to start a swap, so 30 would move this block if the mode
    // let drags through.
    Drag(At(0, 0), 30.0f, 0.0f);
    EXPECT_FALSE(At(0, 0)->IsSwapping) << "no drags in select mode";
    board->EndBlockSelectMode();
    EXPECT_FALSE(board->IsEventMode());
    EXPECT_TRUE(board->IsBusy()) << "the lock comes back";
    EXPECT_FALSE(board->GetBackBoard()->EventModeRunning());
    for (const Block* b : board->Grid()) EXPECT_FALSE(b->IsDimmed() || b->IsSelected());
}

TEST_F(SelectModeTest, TheCallbackRunsOnceAlsoForADoubleTap) {
    int picks = 0;
    board->StartBlockSelectMode([&](Block* picked) {
        ++picks;
        picked->SetPower(picked->Power + 1, true);
    });
    // The first tap spends the pick. A second call would raise the power to 3, and the tap on (4,
    // 1) would raise the count.
    At(0, 0)->OnPointerClick();
    At(0, 0)->OnPointerClick();
    At(4, 1)->OnPointerClick();
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(At(0, 0)->Power, 2);
    At(1, 1)->OnPointerClick(); // dimmed stone: nothing
    board->EndBlockSelectMode();
    board->StartBlockSelectMode([&](Block*) { ++picks; });
    At(4, 1)->OnPointerClick();
    EXPECT_EQ(picks, 2) << "a new mode takes a new pick";
}

TEST_F(SelectModeTest, BlackenedBoardShowsColoursWhilePickingAndGreyAfter) {
    board->CurseBlackening(5);
    board->StartBlockSelectMode([](Block*) {});
    EXPECT_FALSE(At(0, 0)->IsGrayScale());
    At(0, 0)->OnPointerClick();
    EXPECT_TRUE(At(0, 0)->IsGrayScale()) << "the picked block goes grey again";
    board->EndBlockSelectMode();
    // Ending the mode brings the grey of the curse back to the whole board, not just to the picked
    // block.
    for (const Block* b : board->Grid()) EXPECT_TRUE(b->IsGrayScale());
}

TEST_F(SelectModeTest, ShopMarksThePayersAndRestoresEveryBlock) {
    At(0, 0)->SetPower(3, false);
    At(4, 1)->SetPower(2, false);
    Block* paid = nullptr;
    // The 2 is the least power that pays: (0, 0) has 3, (4, 1) has exactly 2, and (1, 0) with 1 is
    // dimmed. Full power is no obstacle here, so (2, 0) is marked although the ordinary mode dims
    // it.
    board->StartBlockSelectMode_Shop(Type::All, 2, [&](Block* b) { paid = b; });
    EXPECT_TRUE(At(0, 0)->IsSelected());
    EXPECT_TRUE(At(2, 0)->IsSelected());
    EXPECT_TRUE(At(1, 0)->IsDimmed());
    At(4, 1)->OnPointerClick();
    EXPECT_EQ(paid, At(4, 1));
    board->SelectAllBlocks(Board::SelectCondition_Stone); // a query between start and end
    // Ending has to clear payers and dimmed blocks alike, whatever the query above selected in the
    // meantime.
    board->EndBlockSelectMode_Shop();
    for (const Block* b : board->Grid()) EXPECT_FALSE(b->IsDimmed() || b->IsSelected()) << b->IndexH << "," << b->IndexV;
}

} // namespace
