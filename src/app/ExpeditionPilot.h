// Plays one expedition through the whole game headless, as a player would with the save store:
// the title starts the profile (a new one when there is none), the resume question is answered
// Yes, otherwise spot N is entered; area nodes are chosen from the seed and the room number, rooms
// are played by the board's auto mode, and every window is answered (a rebirth when offered, the
// first choice of an event, no purchase, no ad). It prints a flushed line at every start, room
// start, return to the map and leave, so a test that kills the process at any moment can check
// what the store kept; it asks the program to end once the expedition is left and paid.
#pragma once
#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "engine/SceneObject.h"
#include "puzzle/BattleState.h"

namespace Korvane {
class BattleController;
}

class ExpeditionPilot : public Engine::SceneObject {
public:
    // Frames between two answers, so windows finish opening.
    static constexpr int ActEvery = 4;
    // Frames in which nothing may change before the pilot gives up (stuck: exit status 1).
    static constexpr std::int64_t StuckFrames = 60 * 60 * 20;
    // The run's default length: two hours of game time.
    static constexpr std::int64_t FrameLimit = 60 * 60 * 120;

    static ExpeditionPilot* Start(int spotId, std::uint64_t seed);
    // 0 once the expedition was left; 1 when the pilot got stuck or never reached it.
    static int ExitStatus();

    ExpeditionPilot(int spotId, std::uint64_t seed);
    void Update() override;

private:
    void Act();
    bool AnswerWindow(const std::string& window);
    void PlayBoard();
    void ChooseNode();
    void OnBattleState(Korvane::BattleState previous, Korvane::BattleState next);
    void Finish(int status, const std::string& why);
    static void Print(const std::string& line);
    // "id:count ..." of the player's inventory, and the lines' other parts.
    static std::string PlayerLine();
    static std::string RecordLine();

    int _spotId;
    std::uint64_t _seed;
    std::int64_t _frame = 0;
    std::int64_t _lastChange = 0;
    bool _started = false; // the profile is open (its start line printed)
    bool _entered = false; // an expedition was played in this run
    bool _done = false;
    Korvane::BattleController* _followed = nullptr;
    Engine::Subscription _stateSub;
    static inline int _status = 1;
};
