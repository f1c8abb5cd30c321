// Deadlock test and shuffle, the hint, and auto play.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "framework/TimerManager.h"
#include "puzzle/PuzzleEffect.h"

namespace {

using Korvane::PuzzleBlockStatus;

// No swap on this board makes a line or a square.
const std::vector<std::string> NoMoves = {"APSBGPP", "BBSPBPA", "PGAPASS", "ABAGBAB", "ASSBPPS"};
// Its only move: (4,2) up with (4,3); (5,2), right of (4,2), gets locked in the test below.
const std::vector<std::string> OneMoveUp = {"APSBGPS", "BBSPBPA", "PGAPASS", "ABAGBAB", "ASSBBPS"};

class DeadlockTest : public BoardFixture {};

TEST_F(DeadlockTest, StableBoardWithoutMovesIsDeadlocked) {
    Make(NoMoves);
    EXPECT_TRUE(board->CheckDeadlock());
    EXPECT_EQ(board->CountAllMoves(), 0);
    Make(OneMoveUp);
    EXPECT_FALSE(board->CheckDeadlock());
    EXPECT_EQ(board->CountAllMoves(), 1);
}

TEST_F(DeadlockTest, LockedNeighbourRulesOutOnlyTheMoveTowardsIt) {
    Make(OneMoveUp);
    At(5, 2)->SetBlockStatus(PuzzleBlockStatus::Lock, -1);
    EXPECT_FALSE(board->CheckDeadlock()) << "the upward move of (4,2) is still there";
    At(4, 3)->SetBlockStatus(PuzzleBlockStatus::Lock, -1);
    EXPECT_TRUE(board->CheckDeadlock()) << "now its only move leads into a locked block";
}

TEST_F(DeadlockTest, UnsettledBoardIsNeverCalledDeadlocked) {
    Make(NoMoves);
    At(3, 3)->SetMoving(true);
    EXPECT_FALSE(board->CheckDeadlock());
    EXPECT_TRUE(log.Contains("보드 안정 - 블럭 :"));
}

TEST_F(DeadlockTest, DeadlockShufflesUntilAMoveExistsWithTheBattlePaused) {
    Make(NoMoves);
    bool lockedAtOnce = false, indicatorShown = false, timersStopped = false;
    board->DeadlockCheckAndResolve();
    lockedAtOnce = board->IsBusy();
    indicatorShown = board->boardShuffle->ActiveSelf();
    timersStopped = timers->IsStopped();
    EXPECT_TRUE(lockedAtOnce);
    EXPECT_TRUE(indicatorShown);
    EXPECT_TRUE(timersStopped);
    Run(0.9f);
    EXPECT_EQ(Picture(), NoMoves) << "it waits a second before shuffling";
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(board->IsBusy());
    EXPECT_FALSE(board->boardShuffle->ActiveSelf());
    EXPECT_FALSE(timers->IsStopped());
    EXPECT_FALSE(board->CheckDeadlock());
    EXPECT_EQ(board->TurnCount, 0) << "a shuffle is no turn";
}

TEST_F(DeadlockTest, OnlyOneShuffleRunsAtATime) {
    Make(NoMoves);
    board->BoardShuffle(false);
    EXPECT_FALSE(board->boardShuffle->ActiveSelf()) << "the shuffle item shows no indicator";
    Run(0.5f);
    board->BoardShuffle(false); // asked again while the first one runs: nothing happens
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->ShuffleCount(), 1);
    EXPECT_FALSE(board->IsBusy());
    EXPECT_FALSE(timers->IsStopped());
}

TEST_F(DeadlockTest, HintAfterFiveQuietSecondsGoesAtTheNextRemoval) {
    Make(OneMoveUp);
    battle->SetGameState(State::Ready);
    battle->SetGameState(State::PlayRoom); // entering play starts the quiet clock
    Run(4.9f);
    EXPECT_TRUE(board->HintEffects().empty());
    Run(0.2f);
    ASSERT_EQ(board->HintEffects().size(), 3u) << "the moved block and the two it lines up with";
    for (auto* effect : board->HintEffects()) EXPECT_TRUE(effect->IsSpawned);
    Drag(At(4, 2), 0.0f, 30.0f);
    Run(0.3f);
    EXPECT_TRUE(board->HintEffects().empty());
    EXPECT_EQ(board->TurnCount, 1);
}

TEST_F(DeadlockTest, NoHintOutsidePlayOrInAnEventRoom) {
    Make(OneMoveUp);
    battle->CurrentRoomType = Korvane::RoomType::Event;
    Run(6.0f);
    EXPECT_TRUE(board->HintEffects().empty());
    battle->CurrentRoomType = Korvane::RoomType::Battle;
    board->Lock(true);
    Run(6.0f);
    EXPECT_TRUE(board->HintEffects().empty());
    board->Lock(false);
    Frame();
    EXPECT_FALSE(board->HintEffects().empty());
}

TEST_F(DeadlockTest, AutoModeMarksItsBlockSwappingAndPlaysTheHintMove) {
    Make(OneMoveUp);
    board->AutoPlay(); // starts at once with the first scan
    EXPECT_TRUE(board->NowAutoPlaying());
    EXPECT_TRUE(At(4, 2)->IsSwapping) << "the moving block, as a drag would mark it";
    EXPECT_TRUE(At(4, 3)->IsSwapping) << "and its target";
    Run(0.2f);
    EXPECT_EQ(board->TurnCount, 1);
    board->AutoPlay();
    EXPECT_FALSE(board->NowAutoPlaying());
}

} // namespace

namespace {

// For every swap the kind map gives the move scans the same answer as a full test-mode examination.
TEST_F(DeadlockTest, KindMapAgreesWithTheFullExamination) {
    const char letters[] = "ABSPG#";
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> rows(5, std::string(7, 'A'));
        for (auto& row : rows)
            for (char& c : row) c = letters[Engine::Random::Rules().Range(0, round % 2 ? 6 : 5)];
        Make(rows);
        // Some neighbours that may not join: busy or claimed blocks.
        for (int i = 0; i < 3; ++i) {
            Block* b = At(Engine::Random::Rules().Range(0, 7), Engine::Random::Rules().Range(0, 5));
            (i == 0 ? b->IsMoving : i == 1 ? b->IsMatching : b->IsSwapping) = true;
        }
        Korvane::PuzzleKindMap map;
        map.Read(*board);
        Korvane::PuzzleMatch* scratch = board->TakeMatch();
        const std::pair<Dir, std::pair<int, int>> moves[] = {
            {Dir::Right, {1, 0}}, {Dir::Left, {-1, 0}}, {Dir::Up, {0, 1}}, {Dir::Down, {0, -1}}};
        for (int h = 0; h < 7; ++h)
            for (int v = 0; v < 5; ++v)
                for (auto [dir, step] : moves) {
                    const int th = h + step.first, tv = v + step.second;
                    if (!board->IsInside(th, tv)) continue;
                    scratch->Reset();
                    scratch->ProcessMatch(At(h, v), th, tv, dir, true);
                    EXPECT_EQ(map.WouldMatch(static_cast<int>(At(h, v)->BlockType), th, tv, dir),
                              scratch->HasMatchedBlock())
                        << "round " << round << " block " << h << "," << v << " dir " << Engine::EnumToString(dir);
                }
        board->ReturnMatch(scratch);
        board->Destroy();
        Frame();
    }
}

} // namespace
