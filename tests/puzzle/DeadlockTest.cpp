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

namespace {

// Boards the move scans meet: both sizes, kinds missing, stones, holes, and cells taken out of
// moves or lines by locks, busy or claimed blocks, items and statuses. The largest board has
// more cells than the bit masks hold, so its scans walk the cells instead.
struct ScanCase {
    const char* name;
    int columns, rows;
    const char* letters; // kinds drawn for the cells ('#' stone, '.' no block)
    int locked, busy, items, statuses;
};
void PrintTo(const ScanCase& c, std::ostream* out) { *out << c.name; }
const ScanCase ScanCases[] = {
    {"7x5, every kind", 7, 5, "ABSPG", 0, 0, 0, 0},
    {"7x5, stones and holes", 7, 5, "ABSPG#.", 0, 0, 0, 0},
    {"7x5, locks", 7, 5, "ABSPG", 6, 0, 0, 0},
    {"7x5, busy and claimed blocks", 7, 5, "ABSPG", 0, 6, 0, 0},
    {"7x5, items", 7, 5, "ABSPG", 0, 0, 6, 0},
    {"7x5, statuses", 7, 5, "ABSPG", 0, 0, 0, 8},
    {"8x8, every kind", 8, 8, "ABSPG", 0, 0, 0, 0},
    {"8x8, all of it at once", 8, 8, "ABSPG#.", 5, 5, 5, 5},
    {"8x8, two kinds only", 8, 8, "AB", 4, 4, 0, 0},
    {"8x8, one kind among stones", 8, 8, "G#", 2, 2, 2, 0},
    {"4x16, 64 cells in tall columns", 4, 16, "ABSPG", 2, 2, 2, 2},
    {"one row", 8, 1, "ABS", 1, 1, 0, 0},
    {"one column", 1, 8, "ABS", 1, 1, 0, 0},
    {"9x8, too big for the masks", 9, 8, "ABSPG#", 3, 3, 3, 3},
};

class MoveScanTest : public BoardFixture, public ::testing::WithParamInterface<ScanCase> {
protected:
    Block* RandomBlock() {
        return At(Engine::Random::Rules().Range(0, board->horizonCount), Engine::Random::Rules().Range(0, board->verticalCount));
    }
    void Spoil(const ScanCase& c) {
        constexpr PuzzleBlockStatus Statuses[] = {PuzzleBlockStatus::Paralysis, PuzzleBlockStatus::Pollution,
                                                  PuzzleBlockStatus::Hacking, PuzzleBlockStatus::StoneBomb,
                                                  PuzzleBlockStatus::빈대};
        constexpr Korvane::ItemBlockType Items[] = {Korvane::ItemBlockType::HP_Restore, Korvane::ItemBlockType::Bomb_Attack1,
                                                    Korvane::ItemBlockType::망치};
        for (int i = 0; i < c.locked; ++i)
            if (Block* b = RandomBlock()) b->SetBlockStatus(PuzzleBlockStatus::Lock, -1);
        for (int i = 0; i < c.busy; ++i)
            if (Block* b = RandomBlock()) {
                switch (i % 4) {
                case 0: b->SetMoving(true); break;
                case 1: b->SetMatching(true); break;
                case 2: b->SetSwapping(true); break;
                default: b->SetBreaking(true); break;
                }
            }
        for (int i = 0; i < c.items; ++i)
            if (Block* b = RandomBlock()) b->SetItemType(Items[i % 3]);
        for (int i = 0; i < c.statuses; ++i)
            if (Block* b = RandomBlock()) b->SetBlockStatus(Statuses[i % 5], 3);
    }
    // The full examination of one swap: either block, arriving in the other's cell, makes a match.
    bool Matches(Korvane::PuzzleMatch* scratch, Block* a, Block* b, Dir d) {
        scratch->Reset();
        scratch->ProcessMatch(a, b->IndexH, b->IndexV, d, true);
        scratch->ProcessMatch(b, a->IndexH, a->IndexV, Block::ReversDirection(d), true);
        return scratch->HasMatchedBlock();
    }
    static bool Idle(const Block* b) { return !b->IsBusy() && !b->IsMatching; }
};

// Every cell's right and upper swap examined in full, as a drag (idle blocks, the swap allowed)
// and as the deadlock test (any two unlocked blocks) would see it: the count, the hint's first
// move and the deadlock answer of the scans must all be the same.
TEST_P(MoveScanTest, ScansAgreeWithTheFullExamination) {
    const ScanCase& c = GetParam();
    const size_t kinds = std::string(c.letters).size();
    for (int round = 0; round < 40; ++round) {
        std::vector<std::string> rows(static_cast<size_t>(c.rows), std::string(static_cast<size_t>(c.columns), 'A'));
        for (auto& row : rows)
            for (char& letter : row) letter = c.letters[Engine::Random::Rules().Range(0, static_cast<int>(kinds))];
        Make(rows);
        Spoil(c);
        Korvane::PuzzleMatch* scratch = board->TakeMatch();
        int count = 0, firstH = -1, firstV = -1;
        Dir firstDir = Dir::None;
        bool deadlockMove = false;
        for (int h = 0; h < c.columns; ++h)
            for (int v = 0; v < c.rows; ++v)
                for (Dir d : {Dir::Right, Dir::Up}) {
                    Block* a = At(h, v);
                    Block* b = d == Dir::Right ? At(h + 1, v) : At(h, v + 1);
                    if (!a || !b || !Matches(scratch, a, b, d)) continue;
                    if (a->BlockStatus != PuzzleBlockStatus::Lock && b->BlockStatus != PuzzleBlockStatus::Lock)
                        deadlockMove = true;
                    if (!Idle(a) || !a->IsSwapable(b)) continue;
                    if (count++ == 0) firstH = h, firstV = v, firstDir = d;
                }
        board->ReturnMatch(scratch);
        const std::string where = std::string(c.name) + ", round " + std::to_string(round);
        // A map just read answers the hint and the deadlock test by walking its cells; once a
        // count has taken its masks, from those.
        Korvane::PuzzleKindMap fresh;
        fresh.Read(*board);
        EXPECT_TRUE(board->KindMap() == fresh) << where << ": the kept map is stale";
        auto expectScans = [&](const Korvane::PuzzleKindMap& map, const char* way) {
            int h = -1, v = -1;
            Dir d = Dir::None;
            EXPECT_EQ(map.FirstSwapMove(h, v, d), count > 0) << where << ", " << way;
            if (count > 0) {
                EXPECT_EQ(h, firstH) << where << ", " << way;
                EXPECT_EQ(v, firstV) << where << ", " << way;
                EXPECT_EQ(d, firstDir) << where << ", " << way;
            }
            EXPECT_EQ(map.HasDeadlockMove(), deadlockMove) << where << ", " << way;
        };
        expectScans(fresh, "walked");
        EXPECT_EQ(board->CountAllMoves(), count) << where;
        expectScans(board->KindMap(), "from the count's masks");
        board->Destroy();
        Frame();
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, MoveScanTest, ::testing::ValuesIn(ScanCases),
                         [](const ::testing::TestParamInfo<ScanCase>& info) { return "Case" + std::to_string(info.index); });

} // namespace
