// The states of a battle's room flow. The board follows them, so the enum lives with the board and
// the battle controller names it as its own (BattleController::BattleState).
#pragma once
#include "engine/EnumNames.h"

namespace Korvane {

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

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::BattleState, {"Initialized", Korvane::BattleState::Initialized},
                   {"WaitLoad", Korvane::BattleState::WaitLoad}, {"Map", Korvane::BattleState::Map},
                   {"Ready", Korvane::BattleState::Ready}, {"PlayRoom", Korvane::BattleState::PlayRoom},
                   {"ClearRoom", Korvane::BattleState::ClearRoom}, {"SkipRoom", Korvane::BattleState::SkipRoom},
                   {"GameOver", Korvane::BattleState::GameOver}, {"SpotClear", Korvane::BattleState::SpotClear},
                   {"Rebirth", Korvane::BattleState::Rebirth})
