// What the board reads of whoever runs it: the room flow's state and its change event, whether an
// expedition is played, pause, the room type, the battle clock and the board's resume record. The
// battle controller is the game's host; the board sandbox and the tests use PuzzleSimpleHost.
#pragma once
#include <vector>

#include "data/RoomType.h"
#include "engine/Event.h"
#include "puzzle/BattleState.h"
#include "puzzle/BlockSave.h"

namespace Korvane {

class PuzzleBoardHost {
public:
    PuzzleBoardHost();
    virtual ~PuzzleBoardHost();
    PuzzleBoardHost(const PuzzleBoardHost&) = delete;
    PuzzleBoardHost& operator=(const PuzzleBoardHost&) = delete;

    // The host the boards follow: the one made last that still lives, or null.
    static PuzzleBoardHost* Current();

    BattleState CurBattleState = BattleState::Initialized;
    RoomType CurrentRoomType = RoomType::Battle;
    bool NowPause = false;
    // An event room whose script started a fight: the board plays it as a fight (hints, auto
    // mode) until the room ends.
    bool eventFight = false;
    // A resumed expedition: the board is rebuilt from ResumeBlocks() instead of a fresh fill.
    bool IsLoadedBattle = false;

    // (previous, new); raised while CurBattleState still holds the previous state.
    Engine::Event<BattleState, BattleState> OnBattleStateChange;
    // Frame time, fed only while a room is played, the board is free and the battle is not paused.
    Engine::Event<float> OnBattleTimeUpdate;

    // An expedition is being played.
    virtual bool NowPlaying() const = 0;
    // The saved cells to rebuild the board from, or null when there is nothing to resume.
    virtual const std::vector<BlockSave>* ResumeBlocks() const = 0;

protected:
    // One frame of battle time: raised only in PlayRoom, unpaused, with the board free and a listener.
    void FeedBattleTime(float deltaTime, bool boardBusy);
};

} // namespace Korvane
