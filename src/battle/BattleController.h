// The battle's state clock: the room state machine's state and its change event, the play and pause
// flags, the room type and the per-frame battle time that the board and its curses follow.
#pragma once
#include <functional>
#include <memory>

#include "battle/BattleSave.h"
#include "data/RoomType.h"
#include "engine/Event.h"
#include "framework/StaticInstance.h"

namespace Korvane {

class BattleController : public Nuvio::StaticInstance<BattleController> {
public:
    enum class BattleState : int {
        Initialized = 0,
        WaitLoad = 1,
        Map = 2,
        Ready = 3,
        PlayRoom = 4,
        ClearRoom = 5,
        SkipRoom = 6,
        GameOver = 7,
        SpotClear = 8,
        Rebirth = 9,
    };

    BattleController();

    int CurrentRoomNumber = 0;
    RoomType CurrentRoomType = RoomType::Battle;
    BattleState CurBattleState = BattleState::Initialized;
    bool NowPause = false;
    bool IsLoadedBattle = false;
    // The resume record of this expedition; with IsLoadedBattle the board is rebuilt from it.
    std::shared_ptr<BattleSave> battleSave;

    // (previous, new); raised while CurBattleState still holds the previous state.
    Engine::Event<BattleState, BattleState> OnBattleStateChange;
    // Frame time, fed only while a room is played, the board is free and the battle is not paused.
    Engine::Event<float> OnBattleTimeUpdate;
    // The puzzle window's IsBusy (a locked board stops battle time); unset means free.
    std::function<bool()> isPuzzleBusy;

    // An expedition is being played.
    bool NowPlaying() const { return _nowPlaying; }
    void SetNowPlaying(bool playing) { _nowPlaying = playing; }

    // The only way to change state.
    void SetGameState(BattleState newState);

    void Update() override;

private:
    bool _nowPlaying = false;
};

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::BattleController::BattleState,
                   {"Initialized", Korvane::BattleController::BattleState::Initialized},
                   {"WaitLoad", Korvane::BattleController::BattleState::WaitLoad},
                   {"Map", Korvane::BattleController::BattleState::Map},
                   {"Ready", Korvane::BattleController::BattleState::Ready},
                   {"PlayRoom", Korvane::BattleController::BattleState::PlayRoom},
                   {"ClearRoom", Korvane::BattleController::BattleState::ClearRoom},
                   {"SkipRoom", Korvane::BattleController::BattleState::SkipRoom},
                   {"GameOver", Korvane::BattleController::BattleState::GameOver},
                   {"SpotClear", Korvane::BattleController::BattleState::SpotClear},
                   {"Rebirth", Korvane::BattleController::BattleState::Rebirth})
