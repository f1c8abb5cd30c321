// A board host with no battle behind it: the board sandbox and the board's tests set its state by
// hand, and it feeds battle time every frame while in PlayRoom and the board is free.
#pragma once
#include <functional>
#include <vector>

#include "engine/SceneObject.h"
#include "puzzle/PuzzleBoardHost.h"

namespace Korvane {

class PuzzleSimpleHost : public Engine::SceneObject, public PuzzleBoardHost {
public:
    PuzzleSimpleHost() : Engine::SceneObject("PuzzleSimpleHost") {}

    // Whether the board is busy (a locked board stops battle time); unset means free.
    std::function<bool()> isBoardBusy;
    // Cells to rebuild the board from when IsLoadedBattle is set.
    std::vector<BlockSave> resumeBlocks;

    void SetNowPlaying(bool playing) { _nowPlaying = playing; }
    // Raises the change event, then takes the new state; the same state again does nothing.
    void SetGameState(BattleState newState);

    bool NowPlaying() const override { return _nowPlaying; }
    const std::vector<BlockSave>* ResumeBlocks() const override;
    void Update() override;

private:
    bool _nowPlaying = false;
};

} // namespace Korvane
