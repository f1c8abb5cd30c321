// The board's scans and loops: the deadlock test, a hint scan, a fresh fill, a swap with its
// whole cascade, and a full move count on 8x8 boards.
#include <benchmark/benchmark.h>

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
#include "puzzle/PuzzleBoardPicture.h"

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
        origin->IsSwapping = true;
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

} // namespace

BENCHMARK_MAIN();
