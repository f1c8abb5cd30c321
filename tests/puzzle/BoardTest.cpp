// The grid: fresh fills, replacement blocks and their lanes, settling, falls, bad pictures.
#include <gtest/gtest.h>

#include <set>

#include "BoardFixture.h"
#include "engine/World.h"
#include "puzzle/PuzzleBlockMove.h"

namespace {

// Exercises the grid as a whole, from its first fill to the fall of replacement blocks. Fresh lets
// the board fill itself from a seed or from a saved battle, while Make lays out a known picture.
// Break queues a replacement and empties the cell, and nothing falls until CheckBlockMove places
// the queued blocks and starts the moves, which then need frames to finish. Cells are addressed by
// column and row, with row 0 at the bottom.
class BoardTest : public BoardFixture {
protected:
    Board* Fresh(int columns, int rows, std::uint64_t seed) {
        Engine::Random::Rules().Seed(seed);
        board = Engine::World::Instance().Create<Board>();
        // The size has to be set before Start, which fills the grid.
        board->horizonCount = columns;
        board->verticalCount = rows;
        board->Start();
        return board;
    }
    // Breaks a block the way a removal does: replacement first, then the cell empties.
    void Break(int h, int v) {
        Block* block = At(h, v);
        board->CreateBlockToHorizontalIndex(block, Korvane::ItemBlockType::None);
        board->ClearCell(block);
        block->Despawn();
    }
};

bool HasReadyLineOrSquare(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size()), width = static_cast<int>(rows[0].size());
    // The picture lists the top row first, so row v is read from the end: with 5 rows, row 0 is
    // rows[4].
    auto at = [&](int h, int v) { return rows[static_cast<size_t>(height - 1 - v)][static_cast<size_t>(h)]; };
    for (int h = 0; h < width; ++h)
        for (int v = 0; v < height; ++v) {
            const char c = at(h, v);
            // Looking only right and up is enough, because every line or square is met from its
            // lowest, leftmost cell. The bounds are tested first so that at never reads past the
            // picture.
            if (h + 2 < width && at(h + 1, v) == c && at(h + 2, v) == c) return true;
            if (v + 2 < height && at(h, v + 1) == c && at(h, v + 2) == c) return true;
            if (h + 1 < width && v + 1 < height && at(h + 1, v) == c && at(h, v + 1) == c && at(h + 1, v + 1) == c)
                return true;
        }
    return false;
}

TEST_F(BoardTest, FreshBoardsHaveNoReadyMatchAndAMove) {
    const struct {
        int columns, rows;
    } sizes[] = {{7, 5}, {8, 8}, {3, 3}};
    for (auto size : sizes)
        for (std::uint64_t seed : {1u, 2u, 3u, 99u, 12345u}) {
            Fresh(size.columns, size.rows, seed);
            const auto picture = Picture();
            EXPECT_FALSE(HasReadyLineOrSquare(picture)) << size.columns << "x" << size.rows << " seed " << seed;
            EXPECT_FALSE(board->CheckDeadlock()) << size.columns << "x" << size.rows << " seed " << seed;
            EXPECT_EQ(board->TurnCount, 0);
            board->Destroy();
            Frame();
        }
}

TEST_F(BoardTest, BoardTooSmallForAnyMoveGivesUpWithAnError) {
    Fresh(2, 2, 7); // a 2x2 board never has a move: the fill must not loop for ever
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "2x2"));
    EXPECT_TRUE(board->CheckDeadlock());
}

TEST_F(BoardTest, GeometryCentresTheGridOnItsRoot) {
    Make({"ABSPGAB", "BSPGABS", "SPGABSP", "PGABSPG", "GABSPGA"});
    EXPECT_FLOAT_EQ(board->BlockSize(), 100.0f);
    // With 7 columns and 5 rows of 100 units the middle cell is (3,2), so (0,0) lies 3 cells left
    // and 2 down: (-300, -200).
    EXPECT_EQ(board->GetBlockPosition(0, 0), (Engine::Vector2{-300.0f, -200.0f}));
    EXPECT_EQ(board->GetBlockPosition(6, 4), (Engine::Vector2{300.0f, 200.0f}));
    EXPECT_EQ(board->GetBlockPosition(3, 7), (Engine::Vector2{0.0f, 500.0f})) << "rows above the top for replacements";
    // The point is 10 and 40 units off the centre of (0,0), within the half cell of 50.
    EXPECT_EQ(board->FindBlockAt({-290.0f, -160.0f}), At(0, 0));
}

TEST_F(BoardTest, ReplacementsQueueInLanesAndFallFromFiveRowsUp) {
    Make({"ABSPGAB", "BSPGABS", "SPGABSP", "PGABSPG", "GABSPGA"});
    Break(3, 0);
    Break(3, 1);
    Break(5, 0);
    ASSERT_EQ(board->SpawnQueue().size(), 3u);
    for (const Block* queued : board->SpawnQueue()) EXPECT_FALSE(queued->ActiveSelf()) << "hidden until placed";
    EXPECT_EQ(board->SpawnLaneCount(3), 2);
    EXPECT_EQ(board->SpawnLaneCount(5), 1);
    const Block* firstQueued = board->SpawnQueue()[0];
    const Block* thirdQueued = board->SpawnQueue()[2];
    // Column 3 has lost rows 0 and 1, so its three remaining blocks drop to rows 0 to 2 and the
    // two replacements take rows 3 and 4. Column 5 has lost one block, so its replacement takes
    // row 4.
    board->CheckBlockMove();
    EXPECT_TRUE(board->SpawnQueue().empty());
    EXPECT_EQ(board->SpawnLaneCount(3), 0);
    EXPECT_EQ(board->SpawnLaneCount(5), 0);
    EXPECT_EQ(At(3, 3), firstQueued) << "one queue, first in first out, columns from the left";
    EXPECT_EQ(At(5, 4), thirdQueued);
    for (auto [h, v] : {std::pair{3, 3}, std::pair{3, 4}, std::pair{5, 4}}) {
        EXPECT_TRUE(At(h, v)->ActiveSelf());
        EXPECT_TRUE(At(h, v)->IsMoving);
        // Each replacement starts five rows above its target, the height of this board: the one
        // for (3,3) starts at row 8 and so comes in from above the grid.
        EXPECT_EQ(At(h, v)->Position(), board->GetBlockPosition(h, v + 5)) << h << "," << v;
    }
    EXPECT_TRUE(At(3, 0)->IsMoving) << "the blocks above the gaps fall too";
    ASSERT_TRUE(Settle());
    for (const auto& row : Picture()) EXPECT_EQ(row.find('.'), std::string::npos);
}

TEST_F(BoardTest, ReplacementKindFollowsReservesInOrder) {
    Make({"GSPBG", "ABAPS"});
    Block* broken = At(0, 0);
    // Three reserves now wait at once: power 4 on the broken block, two stones and one stone bomb
    // on the board. Each new block uses up one of them, in that order, and the fifth comes out
    // ordinary.
    broken->ReservePower(4);
    board->CurseStone(2);
    board->CurseStoneBomb(1, 7);
    Block* powered = board->CreateBlockOnPlaying(0, 2, broken, Korvane::ItemBlockType::None);
    EXPECT_EQ(powered->BlockType, Type::Attack1);
    EXPECT_EQ(powered->Power, 4);
    EXPECT_EQ(broken->ReservedPower, 0);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(board->CreateBlockOnPlaying(0, 2, broken, Korvane::ItemBlockType::None)->BlockType, Type::Stone);
    // A stone bomb is a status on a block of a base kind, not a kind of its own as Stone is.
    Block* bomb = board->CreateBlockOnPlaying(0, 2, broken, Korvane::ItemBlockType::None);
    EXPECT_TRUE(Korvane::IsBaseBlockType(bomb->BlockType));
    EXPECT_EQ(bomb->BlockStatus, Korvane::PuzzleBlockStatus::StoneBomb);
    EXPECT_EQ(bomb->BlockStatusTurnCounter, 7);
    EXPECT_EQ(board->CreateBlockOnPlaying(0, 2, broken, Korvane::ItemBlockType::None)->BlockStatus,
              Korvane::PuzzleBlockStatus::Normal);
}

TEST_F(BoardTest, ColumnWaitsWhileTheBlockAboveItsGapStillBreaks) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    Break(2, 0);
    // The breaking block sits right above the gap at (2,0) and holds the whole column, so (2,2)
    // must not start falling either.
    At(2, 1)->SetBreaking(true);
    board->CheckBlockMove();
    EXPECT_EQ(At(2, 0), nullptr);
    EXPECT_FALSE(At(2, 2)->IsMoving);
    At(2, 1)->SetBreaking(false);
    board->CheckBlockMove();
    EXPECT_NE(At(2, 0), nullptr);
}

TEST_F(BoardTest, EmptySpawnQueueIsLoggedAndTheCellWaits) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    Block* lost = At(1, 2);
    board->ClearCell(lost); // gone without a replacement
    lost->Despawn();
    board->CheckBlockMove();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "1 레인에 생성 된 블럭이 없어서 이동 못함"));
    EXPECT_EQ(At(1, 2), nullptr);
    Run(0.5f);
    // The cell stays empty, so the board must keep reporting itself unstable.
    EXPECT_FALSE(board->IsStableBoard());
}

TEST_F(BoardTest, EveryBlockFallsAtTheSameSpeed) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    board->blockDownSpeed = 600.0f; // 10 units a frame
    Block* near = At(0, 1);
    Block* far = At(4, 2);
    // Lifts one block by one cell and the other by two, 100 and 200 units. After 5 frames both
    // have fallen 50 units, so 50 and 150 remain.
    near->SetPosition(board->GetBlockPosition(0, 2));
    far->SetPosition(board->GetBlockPosition(4, 4));
    near->MoveToPosition();
    far->MoveToPosition();
    int nearFrames = 0, farFrames = 0;
    const float cell = board->BlockSize();
    for (int i = 1; i <= 90 && (near->IsMoving || far->IsMoving); ++i) {
        Frame();
        if (i == 5) {
            EXPECT_NEAR(near->Position().y - board->GetBlockPosition(0, 1).y, cell - 50.0f, 0.01f);
            EXPECT_NEAR(far->Position().y - board->GetBlockPosition(4, 2).y, 2.0f * cell - 50.0f, 0.01f);
        }
        // Keeps the last frame in which each block was still moving.
        if (near->IsMoving) nearFrames = i;
        if (far->IsMoving) farFrames = i;
    }
    // Whole frames: twice the distance takes twice as long, give or take the last frame.
    EXPECT_NEAR(farFrames, 2 * nearFrames, 1);
    EXPECT_EQ(far->Position(), board->GetBlockPosition(4, 2));
}

TEST_F(BoardTest, UnknownLetterIsLoggedAndTheGridStaysFull) {
    Make({"GSZBG", "ABAPS"});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'Z' [2,1]"));
    ASSERT_NE(At(2, 1), nullptr);
    EXPECT_TRUE(Korvane::IsBaseBlockType(At(2, 1)->BlockType));
    // One row of two letters does not fit the board of 5 by 2, and the refusal leaves the grid as
    // it was.
    EXPECT_FALSE(Korvane::PuzzleBoardPicture::Fill(*board, {"GS"})) << "a picture of the wrong size is refused";
    EXPECT_TRUE(board->IsStableBoard());
}

} // namespace

namespace {

TEST_F(BoardTest, ResumedBattleRestoresEveryCellWithoutADeadlockCheck) {
    std::vector<Korvane::BlockSave>& save = battle->resumeBlocks;
    // Every cell a shield of power 2 with a stone bomb: full of ready lines, and kept as saved.
    for (int i = 0; i < 35; ++i) save.push_back({2, Type::Shield, Korvane::PuzzleBlockStatus::StoneBomb, 4});
    // Saved cells run up each column in turn, so the index is column * 5 + row: 1 * 5 + 3 = 8.
    save[8] = {1, Type::Stone, Korvane::PuzzleBlockStatus::Normal, 0}; // column 1, row 3
    // Set before Fresh, because Start decides there whether to restore the saved cells or fill the
    // board at random.
    battle->IsLoadedBattle = true;
    Fresh(7, 5, 1);
    EXPECT_EQ(At(1, 3)->BlockType, Type::Stone);
    EXPECT_EQ(At(0, 0)->BlockType, Type::Shield);
    EXPECT_EQ(At(0, 0)->Power, 2);
    EXPECT_EQ(At(0, 0)->BlockStatus, Korvane::PuzzleBlockStatus::StoneBomb);
    EXPECT_EQ(At(0, 0)->BlockStatusTurnCounter, 4);
    // A new fill on deadlock would throw the saved cells away, so its log line must not appear.
    EXPECT_FALSE(log.Contains("보드 초기화때 블럭 Deadlock 걸려서 새로 생성"));
}

TEST_F(BoardTest, ShortSavedBoardIsLoggedAndFilledUp) {
    battle->resumeBlocks.resize(10, {1, Type::Grape, Korvane::PuzzleBlockStatus::Normal, 0});
    battle->IsLoadedBattle = true;
    Fresh(7, 5, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "10 / 35"));
    for (int h = 0; h < 7; ++h)
        for (int v = 0; v < 5; ++v) EXPECT_NE(At(h, v), nullptr);
    // Ten saved cells cover columns 0 and 1, so (1,4), index 9, is the last one restored; the
    // other 25 are filled in.
    EXPECT_EQ(At(1, 4)->BlockType, Type::Grape) << "the saved cells are kept";
}

} // namespace
