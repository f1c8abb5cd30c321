// The board's scans and loops: the deadlock test, a hint scan, a fresh fill, a swap with its
// whole cascade (beside a pure-logic evaluator on the same boards), a full move count on 8x8
// boards (one live board, a fresh board each call, and a fresh board changed since its last
// count), and one turn under every curse at once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>


#include "engine/GameLoop.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "framework/PoolManager.h"
#include "framework/StaticInstance.h"
#include "framework/TimerManager.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/CurseBlockManager.h"
#include "puzzle/PuzzleBoardPicture.h"
#include "puzzle/PuzzleSimpleHost.h"
#include "PureCascade.h"

namespace {

using Korvane::PuzzleBoard;

const std::vector<std::string> NoMoves = {"APSBGPP", "BBSPBPA", "PGAPASS", "ABAGBAB", "ASSBPPS"};
// A swap of (3,0) to the left lines up three shields; the attacks above land and cascade.
const std::vector<std::string> Cascade = {"GPGPGSB", "PGPAPBS", "AAAGSPB", "SSGSBGA", "BGABSPG"};

struct Scene {
    Scene() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::GameLoop::Instance().Reset();
        Nuvio::PoolManager::CreateInstance();
        Nuvio::TimerManager::CreateInstance();
        Engine::Random::Rules().Seed(42);
    }
    ~Scene() {
        Nuvio::StaticInstanceRegistry::DestroyAll();
        Engine::GameLoop::Instance().Reset();
    }
    PuzzleBoard* Fresh(int columns, int rows) {
        auto* board = Engine::World::Instance().Create<PuzzleBoard>();
        board->horizonCount = columns;
        board->verticalCount = rows;
        board->Start();
        return board;
    }
};

void BM_DeadlockTest_BoardWithMoves(benchmark::State& state) {
    Scene scene;
    PuzzleBoard* board = scene.Fresh(7, 5);
    for (auto _ : state) benchmark::DoNotOptimize(board->CheckDeadlock());
}
BENCHMARK(BM_DeadlockTest_BoardWithMoves);

void BM_DeadlockTest_BoardWithoutMoves(benchmark::State& state) {
    Scene scene;
    PuzzleBoard* board = Korvane::PuzzleBoardPicture::Create(NoMoves);
    for (auto _ : state) benchmark::DoNotOptimize(board->CheckDeadlock());
}
BENCHMARK(BM_DeadlockTest_BoardWithoutMoves);

void BM_HintScan(benchmark::State& state) {
    Scene scene;
    PuzzleBoard* board = scene.Fresh(7, 5);
    for (auto _ : state) {
        board->ShowHint();
        board->ClearHint();
    }
}
BENCHMARK(BM_HintScan);

void BM_HintScan_NoMove(benchmark::State& state) {
    Scene scene;
    PuzzleBoard* board = Korvane::PuzzleBoardPicture::Create(NoMoves);
    for (auto _ : state) board->ShowHint();
}
BENCHMARK(BM_HintScan_NoMove);

void BM_FillFreshBoard(benchmark::State& state) {
    Scene scene;
    PuzzleBoard* board = scene.Fresh(7, 5);
    for (auto _ : state) board->_InitBoard();
}
BENCHMARK(BM_FillFreshBoard);

void BM_SwapWithWholeCascade(benchmark::State& state) {
    Scene scene;
    PuzzleBoard* board = Korvane::PuzzleBoardPicture::Create(Cascade);
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Korvane::PuzzleBoardPicture::Fill(*board, Cascade);
        state.ResumeTiming();
        Korvane::PuzzleBlock* origin = board->GetBlock(3, 1);
        origin->SetSwapping(true);
        board->SwapBlock(origin, board->GetBlock(2, 1), Korvane::BlockSwapDirection::Left);
        // Headless time: fixed steps until every removal, fall and cascade has finished.
        do {
            Engine::GameLoop::Instance().Step(Engine::Time::fixedStep);
            ++frames;
        } while (board->OwnedRoutineCount() > 0);
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SwapWithWholeCascade)->Unit(benchmark::kMicrosecond);

void BM_CountAllMoves_8x8(benchmark::State& state) {
    Scene scene;
    PuzzleBoard* board = scene.Fresh(8, 8);
    int moves = 0;
    for (auto _ : state) benchmark::DoNotOptimize(moves = board->CountAllMoves());
    state.counters["moves"] = moves;
}
BENCHMARK(BM_CountAllMoves_8x8);

// A thousand boards from a fixed seed, one after another, so each count meets a board it has not
// just read (as a caller with many boards, or a board that changed since the last scan, would).
// `touch(board, i)` runs on the board before its count.
template <class Touch>
void CountOverAThousandBoards(benchmark::State& state, Touch touch) {
    Scene scene;
    constexpr int Boards = 1000;
    std::vector<PuzzleBoard*> boards;
    for (int i = 0; i < Boards; ++i) boards.push_back(scene.Fresh(8, 8));
    size_t next = 0;
    std::int64_t moves = 0, counts = 0;
    for (auto _ : state) {
        touch(*boards[next], next);
        moves += boards[next]->CountAllMoves();
        ++counts;
        next = next + 1 == boards.size() ? 0 : next + 1;
    }
    state.counters["moves"] = static_cast<double>(moves) / static_cast<double>(counts > 0 ? counts : 1);
}

void BM_CountAllMoves_8x8_FreshBoardEachCall(benchmark::State& state) {
    CountOverAThousandBoards(state, [](PuzzleBoard&, size_t) {});
}
BENCHMARK(BM_CountAllMoves_8x8_FreshBoardEachCall);

// Each board written to (one block's busy flag set again, as a fall or a swap would) just before
// its count, so every count first takes the board's masks afresh: the cost of counting a board
// that changed since its last count.
void BM_CountAllMoves_8x8_FreshBoardEachCall_ChangedSinceLastCount(benchmark::State& state) {
    CountOverAThousandBoards(state, [](PuzzleBoard& board, size_t i) { board.GetBlock(static_cast<int>(i % 8), 3)->SetMoving(false); });
}
BENCHMARK(BM_CountAllMoves_8x8_FreshBoardEachCall_ChangedSinceLastCount);

// The same thousand 7x5 boards and swaps for both cascade cases: drawn from the evaluator's
// stream with no ready match, each with its first matching swap.
struct CascadeCase {
    PureCascade::Grid kinds;
    int h, v;
    bool up;
};
const std::vector<CascadeCase>& CascadeCases() {
    static const std::vector<CascadeCase> cases = [] {
        std::vector<CascadeCase> made;
        PureCascade source(20261225);
        while (made.size() < 1000) {
            CascadeCase c{source.FreshBoard(), 0, 0, false};
            if (source.FirstSwap(c.h, c.v, c.up)) made.push_back(c);
        }
        return made;
    }();
    return cases;
}

// The yardstick: the swap and its whole cascade on kinds alone.
void BM_SwapCascade_PureLogic_7x5(benchmark::State& state) {
    const std::vector<CascadeCase>& cases = CascadeCases();
    PureCascade board(7);
    size_t next = 0;
    std::int64_t removed = 0, swaps = 0;
    for (auto _ : state) {
        const CascadeCase& c = cases[next];
        board.Set(c.kinds);
        removed += board.SwapAndCascade(c.h, c.v, c.up);
        ++swaps;
        next = next + 1 == cases.size() ? 0 : next + 1;
    }
    state.counters["removed"] = static_cast<double>(removed) / static_cast<double>(swaps);
}
BENCHMARK(BM_SwapCascade_PureLogic_7x5);

// One swap and its whole cascade on the live board, at the 1/60 s step until every removal, fall
// and cascade has finished; the frames it took. Kept out of line so an instruction count can take
// it alone: valgrind --tool=callgrind --toggle-collect='*PlaySwapCascade*'.
[[gnu::noinline]] std::int64_t PlaySwapCascade(PuzzleBoard* board, const CascadeCase& c) {
    Korvane::PuzzleBlock* origin = board->GetBlock(c.h, c.v);
    origin->SetSwapping(true);
    board->SwapBlock(origin, board->GetBlock(c.up ? c.h : c.h + 1, c.up ? c.v + 1 : c.v),
                     c.up ? Korvane::BlockSwapDirection::Up : Korvane::BlockSwapDirection::Right);
    std::int64_t frames = 0;
    do {
        Engine::GameLoop::Instance().Step(Engine::Time::fixedStep);
        ++frames;
    } while (board->OwnedRoutineCount() > 0);
    return frames;
}

// Frames of the board at rest, out of line for the same reason ('*PlayIdleFrames*').
[[gnu::noinline]] void PlayIdleFrames(int frames) {
    for (int i = 0; i < frames; ++i) Engine::GameLoop::Instance().Step(Engine::Time::fixedStep);
}

// The board on the same boards and swaps, at the 1/60 s step until every removal, fall and
// cascade has finished. Besides the whole time, the time less what the same number of idle frames
// costs on this board at rest (the frame overhead), measured in the same run.
void BM_SwapCascade_Board_7x5(benchmark::State& state) {
    Scene scene;
    const std::vector<CascadeCase>& cases = CascadeCases();
    PuzzleBoard* board = scene.Fresh(7, 5);
    auto load = [&](const CascadeCase& c) {
        for (int h = 0; h < 7; ++h)
            for (int v = 0; v < 5; ++v)
                board->GetBlock(h, v)->SetBlockType(static_cast<Korvane::PuzzleBlockType>(c.kinds[static_cast<size_t>(h * 5 + v)]));
    };
    load(cases[0]);
    PlayIdleFrames(600);
    constexpr int IdleFrames = 20000;
    const auto idleStart = std::chrono::steady_clock::now();
    PlayIdleFrames(IdleFrames);
    const double idleFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - idleStart).count() / IdleFrames;
    size_t next = 0;
    std::int64_t frames = 0, swaps = 0;
    double busy = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const CascadeCase& c = cases[next];
        next = next + 1 == cases.size() ? 0 : next + 1;
        load(c);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        frames += PlaySwapCascade(board, c);
        busy += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++swaps;
    }
    const double n = static_cast<double>(swaps > 0 ? swaps : 1);
    state.counters["frames"] = static_cast<double>(frames) / n;
    state.counters["idle_frame_ns"] = idleFrame * 1e9;
    state.counters["less_frame_overhead_us"] = (busy - idleFrame * static_cast<double>(frames)) / n * 1e6;
}
BENCHMARK(BM_SwapCascade_Board_7x5)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// A full 7x5 board under every curse: two kinds paralysed and hacked (their blocks marked), the
// board blackened, three polluted blocks that spread this turn, two stone bombs that burst this
// turn, two bedbugs and two locks. Timed: the turn's event (curse counts, every status's turn,
// spreads, bursts with their deadlock checks) and the deadlock test after it.
const std::vector<std::string> Cursed = {"GPGPGSB", "PGPAPBS", "SABGSPB", "SSGSBGA", "BGABSPG"};

void CurseEveryBlock(PuzzleBoard& board) {
    using Korvane::PuzzleBlockStatus;
    const int columns = board.horizonCount, rows = board.verticalCount;
    for (int h = 0; h < columns; ++h)
        for (int v = 0; v < rows; ++v) {
            Korvane::PuzzleBlock* block = board.GetBlock(h, v);
            block->SetBlockStatus(PuzzleBlockStatus::Normal, -1);
            Korvane::PuzzleBlockType kind = Korvane::PuzzleBlockType::None;
            Korvane::PuzzleBoardPicture::LetterToType(Cursed[static_cast<size_t>(rows - 1 - v)][static_cast<size_t>(h)], kind);
            block->SetBlockType(kind);
            block->SetPower(1, false);
        }
    Korvane::CurseBlockManager& curses = *board.CurseManager();
    curses.Item(Korvane::PuzzleBoardCurseType::Paralysis)->StartCurse(Korvane::PuzzleBlockType::Attack1, 0);
    curses.Item(Korvane::PuzzleBoardCurseType::Hacking)->StartCurse(Korvane::PuzzleBlockType::Attack2, 0);
    for (auto [h, v] : {std::pair{3, 2}, std::pair{5, 4}, std::pair{1, 1}}) board.GetBlock(h, v)->SetPollution(1);
    board.GetBlock(0, 0)->SetStoneBomb(1);
    board.GetBlock(6, 4)->SetStoneBomb(1);
    for (auto [h, v] : {std::pair{2, 3}, std::pair{4, 1}}) {
        board.GetBlock(h, v)->SetPower(4, false);
        board.GetBlock(h, v)->SetBlockStatus(PuzzleBlockStatus::빈대, -1);
    }
    board.GetBlock(6, 1)->SetBlockStatus(PuzzleBlockStatus::Lock, -1);
    board.GetBlock(2, 0)->SetBlockStatus(PuzzleBlockStatus::Lock, -1);
}

void BM_TurnUnderEveryCurse(benchmark::State& state) {
    Scene scene;
    auto* host = Engine::World::Instance().Create<Korvane::PuzzleSimpleHost>();
    host->SetNowPlaying(true);
    host->SetGameState(Korvane::BattleState::PlayRoom);
    PuzzleBoard* board = Korvane::PuzzleBoardPicture::Create(Cursed);
    Korvane::CurseBlockManager& curses = *board->CurseManager();
    curses.Item(Korvane::PuzzleBoardCurseType::Paralysis)->StartCurse(Korvane::PuzzleBlockType::Attack1, 1000000);
    curses.Item(Korvane::PuzzleBoardCurseType::Hacking)->StartCurse(Korvane::PuzzleBlockType::Attack2, 1000000);
    board->CurseBlackening(1000000);
    bool deadlock = false;
    for (auto _ : state) {
        CurseEveryBlock(*board);
        // As in play, the last turn's effects (power-downs, bursts, status ends) have run out and
        // are back in their pools before the next turn.
        Engine::GameLoop::Instance().Step(1.0f);
        const auto start = std::chrono::steady_clock::now();
        board->OnTurnUpdated.Raise();
        deadlock = board->CheckDeadlock();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (board->NowShuffling()) state.SkipWithError("the burst left no move: the turn started a shuffle");
    }
    benchmark::DoNotOptimize(deadlock);
    // What the last turn did, to show the work is all there.
    int stones = 0, polluted = 0;
    for (const Korvane::PuzzleBlock* block : board->Grid()) {
        stones += block->BlockType == Korvane::PuzzleBlockType::Stone;
        polluted += block->BlockStatus == Korvane::PuzzleBlockStatus::Pollution;
    }
    state.counters["stones"] = stones;
    state.counters["polluted"] = polluted;
}
BENCHMARK(BM_TurnUnderEveryCurse)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
