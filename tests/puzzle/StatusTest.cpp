// Turn-driven block statuses: stone bombs, bedbugs and pollution; floating damage numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "BoardFixture.h"
#include "puzzle/CurseBlockManager.h"
#include "puzzle/PuzzleSimpleDamage.h"

namespace {

using Korvane::PuzzleBlockStatus;
using Curse = Korvane::PuzzleBoardCurseType;

// Plays block statuses turn by turn on small boards written as rows of letters, and checks how
// they count down, spread, burst and are cleansed. Turn raises the board's turn event directly, so
// counters advance without a move; tests that need real movement drag a block, run time or let the
// board settle. The results are read back from the grid, through the blocks themselves, Picture or
// CountStatus.
class StatusTest : public BoardFixture {
protected:
    void Turn() { board->OnTurnUpdated.Raise(); }
    int CountStatus(PuzzleBlockStatus status) const {
        int n = 0;
        for (const Block* b : board->Grid())
            if (b && b->BlockStatus == status) ++n;
        return n;
    }
};

TEST_F(StatusTest, StoneBombInACornerTurnsItselfAndThreeNeighboursToStone) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    // Cells are given as column and row from the bottom left, so (0, 0) is the A that opens the
    // last string.
    At(0, 0)->SetStoneBomb(2);
    Turn();
    EXPECT_EQ(At(0, 0)->CountdownText(), "1");
    EXPECT_EQ(At(0, 0)->BlockType, Type::Attack1);
    Turn();
    // The burst covers the square of cells around the bomb, cut off at the board's edge: here
    // columns 0 and 1 of the two lowest rows.
    EXPECT_EQ(Picture(), (std::vector<std::string>{"GSPBG", "##ABS", "##APS"}));
    EXPECT_EQ(At(0, 0)->BlockStatus, PuzzleBlockStatus::Normal);
}

TEST_F(StatusTest, StoneBombFromASwapsOwnRefillAlreadyCountsThatTurn) {
    Make({"GPGPG", "PGPAP", "AAAGS", "SSGSB"});
    // Only reserves a bomb of five turns; a block made for the refill takes it up.
    board->CurseStoneBomb(1, 5);
    // Pulls the S in column 3 one cell to the left, which turns the bottom row SSGSB into SSSGB
    // and makes a line of three.
    Drag(At(3, 0), -30.0f, 0.0f);
    Run(0.2f);
    ASSERT_EQ(board->TurnCount, 1);
    const Block* bomb = nullptr;
    for (const Block* queued : board->SpawnQueue())
        if (queued->BlockStatus == PuzzleBlockStatus::StoneBomb) bomb = queued;
    ASSERT_NE(bomb, nullptr);
    // The bomb entered the queue with 5 during the swap's own turn and has already lost one.
    EXPECT_EQ(bomb->BlockStatusTurnCounter, 4);
}

TEST_F(StatusTest, BedbugDrainsOnePowerEachTurn) {
    struct Case {
        int power, turns, powerLeft;
    };
    // The two cases end differently: power 2 falls to 1 and the bedbug leaves after a single turn,
    // while power 7 loses one in each of five turns and the bedbug leaves with 2 still there.
    for (Case c : {Case{2, 1, 1}, Case{7, 5, 2}}) {
        Make({"GSPBG", "ABAPS"});
        Block* block = At(0, 0);
        block->SetPower(c.power, false);
        block->SetBlockStatus(PuzzleBlockStatus::빈대, -1);
        for (int i = 0; i < c.turns; ++i) {
            EXPECT_EQ(block->BlockStatus, PuzzleBlockStatus::빈대) << "power " << c.power << " turn " << i;
            Turn();
        }
        EXPECT_EQ(block->BlockStatus, PuzzleBlockStatus::Normal) << "power " << c.power;
        EXPECT_EQ(block->Power, c.powerLeft);
        // Each pass makes its own board, so the old one is destroyed and a frame run before the
        // next.
        board->Destroy();
        Frame();
    }
}

TEST_F(StatusTest, PollutionCountsItsCycleAndSpreadsAtItsEnd) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    At(2, 1)->SetPollution(3);
    Turn();
    EXPECT_EQ(At(2, 1)->CountdownText(), "2");
    Turn();
    EXPECT_EQ(At(2, 1)->CountdownText(), "1");
    Turn();
    // The third turn ends the cycle: the counter starts again at 3 and one more block is polluted,
    // which makes two.
    EXPECT_EQ(At(2, 1)->CountdownText(), "3");
    EXPECT_EQ(CountStatus(PuzzleBlockStatus::Pollution), 2);
    battle->SetGameState(State::ClearRoom);
    Turn();
    EXPECT_EQ(At(2, 1)->CountdownText(), "3") << "only while the room is played";
}

TEST_F(StatusTest, FencedPollutionDoesNotSpread) {
    Make({"G#PBG", "#A#BS", "AGAPS"});
    // The block at (1, 1) has stone to its left, right and above, so only this one below it could
    // catch the pollution. Free blocks touch it at the corners, such as (0, 0), and their staying
    // clear shows that pollution does not spread diagonally. The count of 5 keeps this block from
    // spreading in the same turn.
    At(1, 0)->SetPollution(5); // the one way out is polluted already
    At(1, 1)->SetPollution(1);
    Turn();
    EXPECT_EQ(CountStatus(PuzzleBlockStatus::Pollution), 2) << "no stone and no third block caught it";
}

TEST_F(StatusTest, DamageNumberShowsOneDecimalForASecond) {
    Make({"GSPBG", "ABAPS"});
    Korvane::PuzzleSimpleDamage* number = board->ShowSimpleDamage(12.345f, board->GetBlockPosition(1, 1));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->Text(), "12.3");
    EXPECT_EQ(number->Parent(), board->comboRoot);
    // Just past the second the number is despawned. It is still read afterwards, so this relies on
    // a despawned number staying allocated.
    Run(1.1f);
    EXPECT_FALSE(number->IsSpawned);
}

TEST_F(StatusTest, PollutionCostsEachPollutedBlockAHitEveryTurn) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    int hits = 0;
    // Called once for each polluted block in a turn, so counting the calls counts the hits.
    board->pollutionDamage = [&] {
        ++hits;
        return 12.0f;
    };
    board->SetStatus_Pollution(1, 3);
    for (int turn = 1; turn <= 4; ++turn) Turn();
    // The spread at the end of the third turn comes after that turn's hits, so the new block first
    // costs one in the fourth: 5 in all.
    EXPECT_EQ(hits, 1 + 1 + 1 + 2) << "from the fourth turn two blocks cost a hit each";
    EXPECT_EQ(CountStatus(PuzzleBlockStatus::Pollution), 2);
}

TEST_F(StatusTest, ChosenBlocksAreTheWeakOnesAndComeBack) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    // Lifting every block to 3 first makes the two set to 1 the only weak ones, so a cast for two
    // blocks has just one right answer.
    for (Block* b : board->Grid()) b->SetPower(3, false);
    At(4, 2)->SetPower(1, false);
    At(2, 1)->SetPower(1, false);
    struct Case {
        const char* name;
        std::function<std::vector<Block*>()> cast;
        PuzzleBlockStatus status;
    };
    const Case cases[] = {
        {"lock", [&] { return board->ChangeBlock_Lock(2); }, PuzzleBlockStatus::Lock},
        {"pollution", [&] { return board->SetStatus_Pollution(2, 4); }, PuzzleBlockStatus::Pollution},
        {"stone bomb", [&] { return board->SetStatus_StonBomb(2, 4); }, PuzzleBlockStatus::StoneBomb},
    };
    for (const Case& c : cases) {
        const std::vector<Block*> changed = c.cast();
        ASSERT_EQ(changed.size(), 2u) << c.name;
        for (const Block* b : changed) {
            EXPECT_EQ(b->Power, 1) << c.name << ": power 1 goes first";
            EXPECT_EQ(b->BlockStatus, c.status) << c.name;
        }
        // A count of 0 sets no limit. Both weak blocks must be free again, or the next case could
        // not choose them.
        board->CleanseBlockStatus(0);
    }
    const std::vector<Block*> stones = board->ChangeBlock_Stone(3);
    ASSERT_EQ(stones.size(), 3u);
    // Stone is a kind and not a status, so all 15 blocks count as Normal, the three stones among
    // them.
    EXPECT_EQ(CountStatus(PuzzleBlockStatus::Normal), 15);
    for (const Block* b : stones) EXPECT_EQ(b->BlockType, Type::Stone);
    // Only two blocks had power 1 beforehand, so the third stone must have lost its power in the
    // change.
    EXPECT_EQ(std::count_if(stones.begin(), stones.end(), [](const Block* b) { return b->Power == 1; }), 3)
        << "a stone has power 1";
}

TEST_F(StatusTest, BedbugsGoToFreePowerBlocksOfKindsNotCursed) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    At(0, 0)->SetPower(3, false); // A
    At(1, 0)->SetPower(4, false); // B
    At(4, 1)->SetPower(2, false); // S, hacked below
    // Must start before the bedbugs are cast: it takes the shield block out of the choice although
    // its power is 2. That leaves the A with 3 and the B with 4, so asking for five yields two.
    board->CurseManager()->Item(Curse::Hacking)->StartCurse(Type::Shield, 4);
    const auto chosen = board->SetStatus_Vindae(5);
    EXPECT_EQ(chosen.size(), 2u) << "every candidate when asked for more";
    EXPECT_EQ(At(0, 0)->BlockStatus, PuzzleBlockStatus::빈대);
    EXPECT_EQ(At(0, 0)->CountdownText(), "5");
    EXPECT_EQ(At(4, 1)->BlockStatus, PuzzleBlockStatus::Hacking);
}

TEST_F(StatusTest, DurationsOfNothingDoNothingAndStoneBombsOfNoTurnsBurstAtOnce) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    board->CurseParalysis(0);
    board->CurseHacking(0.9f); // cut to 0
    board->CurseBlackening(0);
    EXPECT_FALSE(board->CheckCursed(Curse::Paralysis));
    EXPECT_FALSE(board->CheckCursed(Curse::Hacking));
    EXPECT_FALSE(board->IsGrayScale());
    EXPECT_FALSE(At(0, 0)->IsGrayScale()) << "no grey board without a blackening";
    EXPECT_EQ(board->CurseManager()->Item(Curse::Paralysis)->RandomCache().size(), 5u) << "every kind still to pick";
    // Pollution of no turns is refused and gives back an empty list, whereas the stone bomb below
    // still takes effect and its block comes back already turned to stone.
    EXPECT_TRUE(board->SetStatus_Pollution(3, 0).empty());
    EXPECT_FALSE(board->HasBlockStatus());
    const auto bombs = board->SetStatus_StonBomb(1, 0);
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(bombs[0]->BlockType, Type::Stone) << "burst at once";
    EXPECT_EQ(bombs[0]->BlockStatus, PuzzleBlockStatus::Normal);
    // Three curses and one pollution were refused above, hence at least four warnings.
    EXPECT_GE(log.Count(Engine::LogLevel::Warning), 4);
    // Negative counts must leave both reservations at 0 and not pull them below it.
    board->CurseStoneBomb(-1, 5);
    board->CurseStone(-3);
    EXPECT_EQ(board->ReservedStoneBomb(), 0);
    EXPECT_EQ(board->ReservedStone(), 0);
}

TEST_F(StatusTest, PendingStoneBombOfNoTurnsBurstsOnItsFirstTurnInItsCell) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    board->CurseStoneBomb(1, 0);
    Block* broken = At(2, 2);
    // Makes the block that will refill the broken one's column; it takes up the reserved bomb and
    // waits above the board.
    Block* bomb = board->CreateBlockToHorizontalIndex(broken, Korvane::ItemBlockType::None);
    ASSERT_EQ(bomb->BlockStatus, PuzzleBlockStatus::StoneBomb);
    Turn();
    EXPECT_EQ(bomb->BlockStatus, PuzzleBlockStatus::StoneBomb) << "waiting above the board, it holds";
    EXPECT_EQ(At(2, 2)->BlockType, Type::Pickax);
    // Empties the cell by hand, since no match is played here: the broken block is despawned and
    // taken off the grid, and only then does CheckBlockMove let the bomb fall into the gap.
    broken->Despawn();
    board->ClearCell(broken);
    board->SetCell(2, 2, nullptr);
    board->CheckBlockMove();
    ASSERT_TRUE(Settle());
    Turn();
    EXPECT_EQ(bomb->BlockType, Type::Stone);
    // The bomb landed at (2, 2), so (1, 1) touches it only at a corner and still turns to stone.
    EXPECT_EQ(At(1, 1)->BlockType, Type::Stone) << "its square below it";
}

TEST_F(StatusTest, CleansingGoesInScanOrderAndCountsWhatItReleased) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    // The lock is set first but must be released last: a limit of 2 takes the pollution in column
    // 0 and the bomb in column 1, and leaves the lock in column 3.
    At(3, 0)->SetBlockStatus(PuzzleBlockStatus::Lock, -1);
    At(0, 2)->SetPollution(3);
    At(1, 1)->SetStoneBomb(4);
    std::vector<PuzzleBlockStatus> cleansed;
    board->OnBlockCleansed.Subscribe([&](Block*, PuzzleBlockStatus s) { cleansed.push_back(s); });
    EXPECT_TRUE(board->HasBlockStatus());
    EXPECT_EQ(board->CleanseBlockStatus(2), 2);
    EXPECT_EQ(cleansed, (std::vector<PuzzleBlockStatus>{PuzzleBlockStatus::Pollution, PuzzleBlockStatus::StoneBomb}));
    Turn();
    EXPECT_EQ(At(1, 1)->CountdownText(), "4") << "a cleansed bomb counts no more";
    // A negative count sets no limit either, and the return value covers only what this call
    // released, which is the lock.
    EXPECT_EQ(board->CleanseBlockStatus(-1), 1);
    EXPECT_FALSE(board->HasBlockStatus());
}

TEST_F(StatusTest, AStatusOnACellWithoutABlockIsLogged) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    EXPECT_FALSE(board->SetBlockStatusAt(9, 0, PuzzleBlockStatus::Lock, -1));
    EXPECT_FALSE(board->SetBlockStatusAt(-1, -1, PuzzleBlockStatus::Pollution, 3));
    // The first two cells lie outside the 5 by 3 board; this one lies inside but is emptied.
    // Putting the same block back makes the call succeed, so the empty cell alone was the reason
    // for the refusal.
    Block* gone = At(2, 1);
    board->SetCell(2, 1, nullptr);
    EXPECT_FALSE(board->SetBlockStatusAt(2, 1, PuzzleBlockStatus::StoneBomb, 3));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);
    board->SetCell(2, 1, gone);
    EXPECT_TRUE(board->SetBlockStatusAt(2, 1, PuzzleBlockStatus::StoneBomb, 3));
    EXPECT_EQ(gone->CountdownText(), "3");
}

TEST_F(StatusTest, StonesThatLeaveNoMoveAreShuffledAwayAndAHopelessBoardRefilled) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    board->ChangeBlock_Stone(12); // three base blocks left: no line can ever form
    EXPECT_TRUE(board->NowShuffling());
    board->ChangeBlock_Lock(1); // a second curse during the shuffle
    EXPECT_EQ(board->ShuffleCount(), 1) << "one shuffle at a time";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "섞기가 이미 진행 중"));
    // Needs far more time than a plain fall, because shuffling has to fail before the board is
    // filled anew.
    ASSERT_TRUE(Settle(20.0f));
    EXPECT_FALSE(board->CheckDeadlock());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "보드를 새로 채웁니다"));
    for (const auto& row : Picture()) EXPECT_EQ(row.find('#'), std::string::npos) << "a fresh fill has no stones";
    EXPECT_EQ(board->MatchRecordsInUse(), 0);
}

TEST_F(StatusTest, ACursedBlockLeavingTheBoardLeavesItsCurseWhateverItsKind) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    Korvane::CurseBlock* paralysis = board->CurseManager()->Item(Curse::Paralysis);
    paralysis->StartCurse(Type::Shield, 5);
    Block* shield = At(4, 1);
    // The kind changes before the despawn, so the curse cannot find its target by the block's
    // current kind. The list is therefore looked up under Shield, where the block was entered.
    shield->SetBlockType(Type::Stone);
    shield->Despawn(); // as a broken stone: its kind is no longer the cursed one
    const auto& targets = paralysis->FindCounter(Type::Shield)->Targets();
    EXPECT_EQ(std::find(targets.begin(), targets.end(), shield), targets.end());
}

} // namespace
