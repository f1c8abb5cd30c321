// The board sandbox plays itself headless and sums up the same way for the same seed.
#include <gtest/gtest.h>

#include <set>

#include "BoardSandbox.h"
#include "BoardSandboxCurses.h"
#include "engine/Random.h"
#include "harness/FrameworkFixture.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzleKindMap.h"
#include "puzzle/PuzzleMatch.h"

namespace {

class SandboxTest : public FrameworkFixture {
protected:
    void TearDown() override {
        // MaxPower is shared by the whole process, so a value left by one run would carry into the
        // next test.
        Korvane::PuzzleBlock::MaxPower = -1;
        FrameworkFixture::TearDown();
    }
    // Plays one run from a clean start and returns its summary. DestroyAll takes the pool and
    // timer managers of the previous run with it, so both are created again before the scene needs
    // them. The rule stream is seeded before play begins, because a draw made earlier would shift
    // all the later ones.
    std::string Play(std::uint64_t seed, std::int64_t frames, const std::string& curse = {}) {
        Nuvio::StaticInstanceRegistry::DestroyAll();
        Engine::GameLoop::Instance().Reset();
        pools = Nuvio::PoolManager::CreateInstance();
        timers = Nuvio::TimerManager::CreateInstance();
        Engine::Random::Rules().Seed(seed);
        return BoardSandbox::PlayHeadless(frames, true, curse);
    }
};

TEST_F(SandboxTest, SameSeedSameSummary) {
    const std::string first = Play(7, 1800);
    EXPECT_EQ(Play(7, 1800), first);
    // Another seed must change the summary; without this check a summary that ignored the board
    // would pass as well.
    EXPECT_NE(Play(8, 1800), first);
    EXPECT_NE(first.find("turns "), std::string::npos);
    EXPECT_EQ(first.find('\n'), std::string::npos) << "one line";
}

// Draws from the cosmetic stream every frame, as flavour texts, particles and shakes will.
class CosmeticNoise : public Engine::SceneObject {
public:
    CosmeticNoise() : Engine::SceneObject("CosmeticNoise") {}
    // The value drawn is thrown away: only the advance of the cosmetic stream matters here.
    void Update() override { Engine::Random::Cosmetic().Range(0, 100); }
};

TEST_F(SandboxTest, CosmeticDrawsInBetweenLeaveTheRuleDrawsOfASeededRunAlone) {
    const std::string quiet = Play(11, 1800);
    // Repeats the steps of Play instead of calling it, because the noise object has to be created
    // after the reset, which precedes the run, and before the first frame is played.
    Nuvio::StaticInstanceRegistry::DestroyAll();
    Engine::GameLoop::Instance().Reset();
    pools = Nuvio::PoolManager::CreateInstance();
    timers = Nuvio::TimerManager::CreateInstance();
    Engine::Random::Rules().Seed(11);
    Engine::World::Instance().Create<CosmeticNoise>();
    EXPECT_EQ(BoardSandbox::PlayHeadless(1800, true), quiet);
}

TEST_F(SandboxTest, LongSelfPlayStaysConsistentAndLogsNoError) {
    Play(3, 36000); // ten minutes of play
    // Play leaves its scene standing, so the board can still be found and examined after the last
    // frame.
    auto* board = Engine::World::Instance().FindObjectOfType<Korvane::PuzzleBoard>();
    ASSERT_NE(board, nullptr);
    // Over 36000 frames this asks for more than one turn in every 72 frames on average, so a board
    // that got stuck early fails even if it logged nothing.
    EXPECT_GT(board->TurnCount, 500);
    for (const auto& line : log.Lines())
        EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
    // The run stops at a fixed frame, perhaps in the middle of a fall, so empty cells are passed
    // over. A block that is present must be spawned and must know its own cell.
    for (int h = 0; h < board->horizonCount; ++h)
        for (int v = 0; v < board->verticalCount; ++v)
            if (const Korvane::PuzzleBlock* block = board->GetBlock(h, v)) {
                EXPECT_TRUE(block->IsSpawned);
                EXPECT_EQ(block->IndexH, h);
                EXPECT_EQ(block->IndexV, v);
            }
}

TEST_F(SandboxTest, CursedRunSumsUpTheSameForTheSameSeed) {
    const std::string first = Play(5, 3600, "all");
    EXPECT_EQ(Play(5, 3600, "all"), first);
    EXPECT_NE(Play(6, 3600, "all"), first);
    // These parts show that curses were really cast, applied and cleansed; two equal summaries of
    // a run without them would prove little.
    for (const char* part : {"curses cast ", "applied Lock ", " 빈대 ", "bursts ", "cleansed ", "pollution hits "})
        EXPECT_NE(first.find(part), std::string::npos) << part << " in: " << first;
    EXPECT_EQ(Play(5, 3600, "").find("curses"), std::string::npos) << "without a curse, the usual line alone";
}

TEST_F(SandboxTest, UnknownCurseNamesAreRefused) {
    EXPECT_FALSE(BoardSandboxCurses::Parse("gravity"));
    // The name is matched whatever its case: the runs above pass "all" and this one "ALL".
    EXPECT_EQ(BoardSandboxCurses::Parse("ALL")->size(), 8u);
    EXPECT_EQ(BoardSandboxCurses::Parse("빈대")->front(), BoardSandboxCurses::Kind::Bedbug);
}

// Every curse in turn for several seeds: the board stays whole and, once it rests, consistent.
TEST_F(SandboxTest, CursedSelfPlayKeepsTheBoardConsistent) {
    for (std::uint64_t seed : {11u, 12u, 13u, 14u, 15u, 16u}) {
        // Emptied for each seed, so an error found below belongs to the seed named in the message.
        log.Clear();
        Play(seed, 18000, "all"); // five minutes each
        auto* sandbox = Engine::World::Instance().FindObjectOfType<BoardSandbox>();
        ASSERT_NE(sandbox, nullptr);
        Korvane::PuzzleBoard* board = sandbox->Board();
        EXPECT_GT(sandbox->Curses()->Casts(), 50) << "seed " << seed;
        board->AutoPlay(); // stop, and let the board come to rest
        bool rested = false;
        {
            Engine::LogCapture quiet;
            // Steps the loop for at most 1200 frames and stops at the first one where no match is
            // being processed, the board calls itself stable and it owns no running routine. All
            // three are asked together, as one alone could hold while another part is still at
            // work.
            for (int i = 0; i < 1200 && !rested; ++i) {
                Engine::GameLoop::Instance().Step(Engine::Time::fixedStep);
                rested = board->MatchingDatas().empty() && board->IsStableBoard() && board->OwnedRoutineCount() == 0;
            }
        }
        // Ends the test here, because the checks below only make sense on a board that has stopped
        // moving.
        ASSERT_TRUE(rested) << "seed " << seed;
        for (const auto& line : log.Lines())
            EXPECT_NE(line.level, Engine::LogLevel::Error) << "seed " << seed << ": " << line.text;
        // The hint's and the auto mode's scratch records are the board's for its whole life.
        EXPECT_LE(board->MatchRecordsInUse(), 2) << "seed " << seed;
        EXPECT_TRUE(board->SpawnQueue().empty()) << "seed " << seed;
        std::set<const Korvane::PuzzleBlock*> seen;
        // Borrowed from the board only after the count of records in use was checked, so it does
        // not add to that count, and handed back after the scan.
        Korvane::PuzzleMatch* scan = board->TakeMatch();
        for (int h = 0; h < board->horizonCount; ++h)
            for (int v = 0; v < board->verticalCount; ++v) {
                Korvane::PuzzleBlock* block = board->GetBlock(h, v);
                ASSERT_NE(block, nullptr) << "seed " << seed;
                // The insert fails when the same block was already met in an earlier cell.
                EXPECT_TRUE(seen.insert(block).second) << "seed " << seed << ": a block in two cells";
                EXPECT_TRUE(block->IsSpawned);
                EXPECT_EQ(block->IndexH, h);
                EXPECT_EQ(block->IndexV, v);
                // One record serves all the cells, so what the previous cell left in it has to go
                // first.
                scan->Reset();
                // With no swap direction the block is tested where it stands; a line found now is
                // one the board should have cleared before resting.
                scan->ProcessMatch(block, h, v, Korvane::BlockSwapDirection::None, true);
                EXPECT_FALSE(scan->HasMatchedBlock()) << "seed " << seed << ": a ready line at rest (" << h << ", " << v << ")";
            }
        board->ReturnMatch(scan);
    }
}

// The move scans read the kind map the board keeps cell by cell; through auto play under every
// curse (falls, swaps, claims, removals, stones, locks, spawns and despawns) it must show, after
// every frame, exactly what a picture taken afresh from the blocks shows.
TEST_F(SandboxTest, KindMapFollowsEveryChangeOfTheBlocks) {
    for (const char* curse : {"", "all"}) {
        // The scene is built by hand here rather than through Play, since the maps have to be
        // compared between single frames.
        Nuvio::StaticInstanceRegistry::DestroyAll();
        Engine::GameLoop::Instance().Reset();
        pools = Nuvio::PoolManager::CreateInstance();
        timers = Nuvio::TimerManager::CreateInstance();
        Engine::Random::Rules().Seed(21);
        Korvane::PuzzleBoard* board = BoardSandbox::BuildScene(true, curse)->Board();
        Korvane::PuzzleKindMap fresh;
        int mismatches = 0;
        // Gives up after three mismatches, because a map that has gone stale may stay so and would
        // repeat the failure for thousands of frames.
        for (int frame = 0; frame < 6000 && mismatches < 3; ++frame) {
            Engine::GameLoop::Instance().Step(Engine::Time::fixedStep);
            fresh.Read(*board);
            if (board->KindMap() == fresh) continue;
            ++mismatches;
            ADD_FAILURE() << "curse '" << curse << "', frame " << frame << ": the kept map is stale";
        }
    }
}

} // namespace
