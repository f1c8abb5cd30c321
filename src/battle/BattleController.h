// The battle: the room flow's state machine and the expedition's entry points (enter, start a room,
// pause, leave). It is the board's host, so the board follows its state, pause and clock.
#pragma once
#include <functional>
#include <memory>

#include "battle/BattleInfo.h"
#include "battle/BattleSave.h"
#include "data/RoomType.h"
#include "engine/Event.h"
#include "framework/StaticInstance.h"
#include "puzzle/PuzzleBoardHost.h"

namespace Korvane {

class IBattleAreaMap;

class BattleController : public Nuvio::StaticInstance<BattleController>, public PuzzleBoardHost {
public:
    using BattleState = Korvane::BattleState;

    BattleController();

    int CurrentRoomNumber = 0;
    // The spot being played; null when no expedition runs.
    std::shared_ptr<BattleInfo> battleInfo;
    // The resume record of this expedition; with IsLoadedBattle the board is rebuilt from it.
    std::shared_ptr<BattleSave> battleSave;

    // The puzzle window's IsBusy (a locked board stops battle time); unset means free.
    std::function<bool()> isPuzzleBusy;
    // Opens the area map window; installed by the layer that owns it. Null: no map (tests, sandbox).
    std::function<IBattleAreaMap*()> openAreaMap;

    bool NowPlaying() const override { return _nowPlaying; }
    void SetNowPlaying(bool playing) { _nowPlaying = playing; }
    const std::vector<BlockSave>* ResumeBlocks() const override;

    // Starts an expedition; battleSave is null for a new one.
    void EnterBattle(std::shared_ptr<BattleInfo> battle, std::shared_ptr<BattleSave> battleSave);
    // Starts the next room, number CurrentRoomNumber + 1.
    void StartRoom(RoomType roomType);
    void Pause(bool pause);
    void LeaveBattle();

    // The only way to change state.
    void SetGameState(BattleState newState);

    IBattleAreaMap* AreaMap() const { return _areaMap; }

    void Update() override;

private:
    void _StartRoom(int roomNumber, RoomType roomType);

    bool _nowPlaying = false;
    IBattleAreaMap* _areaMap = nullptr;
};

} // namespace Korvane
