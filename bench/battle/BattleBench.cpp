// The battle's costs headless: one steady frame of a room fight (board, party, an enemy with a
// telegraph and a status effect) with its heap allocations, and a whole room fought by auto mode
// as a ratio to real time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "AllocationCounter.h"
#include "battle/BattleAutoRun.h"
#include "battle/BattleController.h"
#include "battle/BattleResumeStore.h"
#include "battle/EnemyBase.h"
#include "engine/Animator.h"
#include "engine/GameLoop.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "framework/PoolManager.h"
#include "framework/StaticInstance.h"
#include "framework/TimerManager.h"
#include "puzzle/PuzzleBoard.h"
#include "save/GameSave.h"

namespace {

struct Scene {
    Scene() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::GameLoop::Instance().Reset();
        Engine::Time::Reset();
        Nuvio::PoolManager::CreateInstance();
        Nuvio::TimerManager::CreateInstance();
    }
    ~Scene() {
        run.Leave();
        Nuvio::StaticInstanceRegistry::DestroyAll();
        Engine::GameLoop::Instance().Reset();
    }
    Korvane::BattleAutoRun run;
};

void Step() { Engine::GameLoop::Instance().Step(Engine::Time::fixedStep); }

// A boss room in play with its attack telegraphed and the enemy carrying a status effect; the
// board idles (no auto moves), so each frame is the battle's own steady work.
void BM_SteadyRoomFrame(benchmark::State& state) {
    Scene scene;
    scene.run.Enter(1, 3);
    scene.run.Board()->AutoPlay(); // off
    auto* battle = scene.run.Battle();
    battle->CurrentRoomNumber = 6;
    battle->StartRoom(Korvane::RoomType::Boss);
    Korvane::EnemyBase* enemy = battle->enemyInfo.EnemyAvatar;
    for (int i = 0; i < 6000 && !(enemy && enemy->CurrentState == Korvane::EnemyState::ATTACK_DURING); ++i) Step();
    if (enemy) {
        enemy->BuffHolder().AddStatusEffect(Korvane::StatusEffectType::ElectricShock, 1e6f, 0);
        for (auto& s : enemy->attackStates) s->attackDuringTime = 1e6f; // the telegraph stays up
    }
    for (int i = 0; i < 600; ++i) Step(); // pools grown
    // Two more minutes of play, counted apart from the timed frames: what a long fight allocates.
    const std::uint64_t minuteStart = AllocationCounter::Count();
    for (int i = 0; i < 7200; ++i) Step();
    state.counters["allocs_in_2_minutes"] = static_cast<double>(AllocationCounter::Count() - minuteStart);
    // Timed and counted: 36,000 frames (ten minutes of the fight) after the warm-up above.
    const std::uint64_t before = AllocationCounter::Count();
    std::int64_t frames = 0;
    for (auto _ : state) {
        Step();
        ++frames;
    }
    const double allocations = static_cast<double>(AllocationCounter::Count() - before); // before the counters
    state.counters["allocs"] = allocations;
    state.counters["allocs_per_frame"] = allocations / static_cast<double>(frames > 0 ? frames : 1);
    state.counters["telegraph"] = enemy && enemy->CurrentState == Korvane::EnemyState::ATTACK_DURING ? 1 : 0;
}
BENCHMARK(BM_SteadyRoomFrame)->Iterations(36000)->Unit(benchmark::kMicrosecond);

// One frame of a party member's figure graph idling (the loop most frames of a fight are in),
// through the frame's check (Update) and through the full step it stands for (UpdateFully).
void FigureIdleFrames(benchmark::State& state, void (Engine::Animator::*step)(float)) {
    Engine::Animator animator(Engine::AnimatorController::Load("Anim/Friend"));
    if (!animator.HasController()) {
        state.SkipWithError("Anim/Friend did not load");
        return;
    }
    for (auto _ : state) {
        (animator.*step)(Engine::Time::fixedStep);
        benchmark::DoNotOptimize(animator.StateTime());
    }
}
void BM_FigureIdleFrame(benchmark::State& state) { FigureIdleFrames(state, &Engine::Animator::Update); }
void BM_FigureIdleFrameFullStep(benchmark::State& state) { FigureIdleFrames(state, &Engine::Animator::UpdateFully); }
BENCHMARK(BM_FigureIdleFrame);
BENCHMARK(BM_FigureIdleFrameFullStep);

// A whole Battle room of spot 1 fought by auto mode, from its start to the map.
void BM_WholeRoomAutoMode(benchmark::State& state) {
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        scene->run.Enter(1, 5);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const auto result = scene->run.PlayRoom(Korvane::RoomType::Battle);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += result.gameSeconds;
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["real_time_ratio"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}
BENCHMARK(BM_WholeRoomAutoMode)->Unit(benchmark::kMillisecond);

} // namespace

// One resume record written as a room start writes it (fixed data, a 7x5 board of which one block
// changed since the last write), to the in-memory store of a current profile.
void BM_ResumeRecordWrite(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Preferences::SetBackend(nullptr);
    Korvane::GameSave::Reset();
    Korvane::GameSave::CreateNewProfile("Bench");
    Korvane::GameSave::ChooseProfile("Bench");
    Korvane::BattleSave save;
    save.spotID = 3;
    save.maxHp = save.curHp = 350.0f;
    save.maxShield = 40.0f;
    save.curShield = 12.5f;
    save.clearedArea = {1, 2, 4, 7};
    save.horizonCount = Korvane::BattleResumeStore::BoardColumns;
    save.verticalCount = Korvane::BattleResumeStore::BoardRows;
    save.blocks.resize(static_cast<size_t>(save.horizonCount * save.verticalCount));
    for (size_t i = 0; i < save.blocks.size(); ++i)
        save.blocks[i].blockType = static_cast<Korvane::PuzzleBlockType>(1 + static_cast<int>(i % 5));
    size_t turn = 0;
    for (auto _ : state) {
        save.blocks[turn++ % save.blocks.size()].power ^= 3; // 1 <-> 2
        if (!Korvane::BattleResumeStore::Save(save)) state.SkipWithError("the record was not written");
    }
    Korvane::GameSave::Reset();
    Engine::Preferences::SetBackend(nullptr);
}
BENCHMARK(BM_ResumeRecordWrite);

namespace {
int CountTree(const Engine::SceneObject* node, int& active) {
    int total = 1;
    if (node->ActiveInHierarchy()) ++active;
    for (size_t i = 0; i < node->ChildCount(); ++i) total += CountTree(node->Child(i), active);
    return total;
}
void BM_TreeSize(benchmark::State& state) {
    Scene scene;
    scene.run.Enter(1, 3);
    int total = 0, active = 0;
    for (const auto& root : Engine::World::Instance().Roots()) total += CountTree(root.get(), active);
    for (auto _ : state) benchmark::DoNotOptimize(total);
    state.counters["objects"] = total;
    state.counters["active"] = active;
    state.counters["roots"] = static_cast<double>(Engine::World::Instance().Roots().size());
}
BENCHMARK(BM_TreeSize)->Iterations(1);
} // namespace

BENCHMARK_MAIN();
