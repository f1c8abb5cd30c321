// The testers' auto player: once a second of game time it answers the expedition's screens as a
// player's finger would, through the open windows (the clear window's exits and block pick, the
// event window's buttons and block pick, the shop's exit, a next room on the area map), and
// otherwise turns the board's auto mode on. Outside an expedition it does nothing.
//
// The next room is drawn among ALL the current node's successors: the rule as first written drew
// only among the first count - 1 of them, so the last way out of a node (often the only way to a
// shop or an elite) was never taken by the auto player.
#pragma once
#include <cstdint>
#include <string>

#include "engine/Random.h"
#include "framework/StaticInstance.h"

namespace Korvane {

class PuzzleBoard;

class AutoPlayer : public Nuvio::StaticInstance<AutoPlayer> {
public:
    static constexpr float StepSeconds = 1.0f; // between two looks at the screens
    static constexpr float PickWait = 1.0f;    // the block pick is shown this long before the tap

    AutoPlayer() : Nuvio::StaticInstance<AutoPlayer>("AutoPlayer") {}

    // Notes the topmost window and starts the loop (a second start restarts it).
    void StartAutoPlay();
    // Stops the loop and, during an expedition, switches the board's auto mode off.
    void StopAutoPlay();
    bool NowPlaying() const { return _autoRoutine.IsRunning(); }
    const std::string& LastOpenedUI() const { return _lastOpendUI; }

    // The stream the auto player's own choices (rooms, event answers, picks) draw from; seeded
    // from the run's seed so a replay chooses the same, and apart from the rules stream.
    void Seed(std::uint64_t seed) { _random.Seed(seed); }

    // One look at the screens; what it did ("" for nothing): "exit", "pick", "skip-pick",
    // "choice", "next", "event-pick", "shop-exit", "room", "auto".
    std::string Step();

    // The index of the next room among `count` successors (0 when there is at most one).
    static int DrawNextSpotIndex(Engine::Random& random, int count);

private:
    Engine::Routine Loop();
    std::string ClearWindowStep(PuzzleBoard* board);
    std::string EventWindowStep(PuzzleBoard* board);
    std::string AreaMapStep();

    std::string _lastOpendUI;
    Engine::RoutineHandle _autoRoutine;
    Engine::Random _random{1};
    double _pickSeenAt = -1.0; // game time the clear window's block pick was first seen
};

} // namespace Korvane
