/*
 * Gathers figures while the game loop runs and turns them into text at the end. Start makes the
 * object that Current hands back, Update adds to the counters and pool peaks, and Held and Summary
 * only read them. A problem found here is recorded and does not stop the run.
 */
#include "HeadlessCheck.h"

#include <algorithm>

#include "battle/BattleController.h"
#include "engine/TextFormat.h"
#include "engine/World.h"
#include "framework/BasePool.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzleBoardCheck.h"

namespace {
HeadlessCheck*& Live() {
    static HeadlessCheck* live = nullptr;
    return live;
}
} // namespace

HeadlessCheck* HeadlessCheck::Start() {
    auto* check = Engine::World::Instance().Create<HeadlessCheck>();
    Engine::World::Instance().MarkPersistent(check);
    Live() = check;
    return check;
}

HeadlessCheck* HeadlessCheck::Current() { return Live(); }

void HeadlessCheck::Update() {
    ++_frames;
    const Korvane::BattleController* battle = Korvane::BattleController::Instance;
    // Frames without a battle or board still count as frames, so the number of board checks can be
    // lower than the number of frames.
    if (const Korvane::PuzzleBoard* board = battle ? battle->board : nullptr) {
        ++_boardChecks;
        for (const std::string& problem : Korvane::PuzzleBoardCheck::Problems(*board)) {
            ++_problemCount;
            // The count goes on after the list is full: with 25 problems, Summary reports 25 but
            // prints the first 10.
            if (_problems.size() < KeptProblems) _problems.push_back("frame " + std::to_string(_frames) + ": " + problem);
        }
    }
    if (_frames % PoolEvery == 0)
        for (const auto& root : Engine::World::Instance().Roots()) LookAtPools(*root);
}

void HeadlessCheck::LookAtPools(const Engine::SceneObject& node) {
    if (const auto* pool = dynamic_cast<const Nuvio::BasePool*>(&node)) {
        // A new name starts at 0, and pools with the same name share one peak: sizes 4 and then 7
        // leave 7.
        int& peak = _poolPeaks[pool->Name()];
        peak = std::max(peak, pool->PoolCount());
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) LookAtPools(*node.Child(i));
}

std::string HeadlessCheck::Summary() const {
    std::string pools;
    for (const auto& [name, peak] : _poolPeaks) pools += (pools.empty() ? "" : ", ") + name + " " + std::to_string(peak);
    std::string text = Engine::TextFormat::Of("check: {0} frames, {1} board checks, {2} problems; pool peaks: {3}", _frames, _boardChecks,
                                              _problemCount, pools.empty() ? std::string("-") : pools);
    for (const std::string& problem : _problems) text += "\ncheck problem: " + problem;
    return text;
}
