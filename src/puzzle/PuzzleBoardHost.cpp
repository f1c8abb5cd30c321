/*
 * Keeps the list of living hosts, which each host joins when built and leaves when destroyed, and
 * gates the battle clock on the current state, pause and a busy board.
 */
#include "puzzle/PuzzleBoardHost.h"

#include <algorithm>

namespace Korvane {

namespace {
// Hosts alive, oldest first; boards follow the newest.
std::vector<PuzzleBoardHost*>& Hosts() {
    // Built on first call, so even a host constructed during static initialisation finds a ready
    // list.
    static std::vector<PuzzleBoardHost*> hosts;
    return hosts;
}
} // namespace

PuzzleBoardHost::PuzzleBoardHost() { Hosts().push_back(this); }

PuzzleBoardHost::~PuzzleBoardHost() {
    auto& hosts = Hosts();
    // Removal is by value, so hosts may die in any order.
    hosts.erase(std::remove(hosts.begin(), hosts.end(), this), hosts.end());
}

PuzzleBoardHost* PuzzleBoardHost::Current() { return Hosts().empty() ? nullptr : Hosts().back(); }

void PuzzleBoardHost::FeedBattleTime(float deltaTime, bool boardBusy) {
    if (CurBattleState != BattleState::PlayRoom || boardBusy) return;
    if (NowPause || OnBattleTimeUpdate.Empty()) return;
    OnBattleTimeUpdate.Raise(deltaTime);
}

} // namespace Korvane
