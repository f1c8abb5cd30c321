#include "battle/BattleController.h"

#include "battle/IBattleAreaMap.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"

namespace Korvane {

BattleController::BattleController() : Nuvio::StaticInstance<BattleController>("BattleController") {}

const std::vector<BlockSave>* BattleController::ResumeBlocks() const {
    return IsLoadedBattle && battleSave ? &battleSave->blocks : nullptr;
}

void BattleController::EnterBattle(std::shared_ptr<BattleInfo> battle, std::shared_ptr<BattleSave> save) {
    // Every expedition draws its rules from a seed of its own, kept with its record.
    const std::uint64_t seed = Engine::Random::ExpeditionSeed();
    Engine::Random::Rules().Seed(seed);
    CurrentRoomNumber = 0;
    battleInfo = std::move(battle);
    IsLoadedBattle = save != nullptr;
    battleSave = save ? std::move(save) : std::make_shared<BattleSave>();
    battleSave->seed = seed;
    SetNowPlaying(true);
    SetGameState(BattleState::WaitLoad);
    if (battleInfo) battleInfo->InitBattle();
    _areaMap = openAreaMap ? openAreaMap() : nullptr;
    if (_areaMap && battleInfo) _areaMap->LoadArea(battleInfo->spotData.id);
    SetGameState(BattleState::Map);
    if (_areaMap && IsLoadedBattle) _areaMap->SetLoadedClearArea();
}

void BattleController::StartRoom(RoomType roomType) { _StartRoom(CurrentRoomNumber + 1, roomType); }

void BattleController::_StartRoom(int roomNumber, RoomType roomType) {
    CurrentRoomNumber = roomNumber;
    CurrentRoomType = roomType;
    if (battleInfo && !battleInfo->GetRoomInfo(roomNumber))
        Engine::Log::Error(Engine::TextFormat::Of("{0}번에 해당하는 방 정보가 없습니다.", roomNumber));
    SetGameState(BattleState::Ready);
}

void BattleController::Pause(bool pause) {
    if (!NowPlaying()) return;
    NowPause = pause;
}

void BattleController::LeaveBattle() {
    NowPause = false;
    if (_areaMap) _areaMap->Close();
    _areaMap = nullptr;
    battleInfo.reset();
    SetNowPlaying(false);
}

void BattleController::SetGameState(BattleState newState) {
    if (newState == CurBattleState) return;
    const BattleState previous = CurBattleState;
    if (newState == BattleState::Map && _areaMap) {
        _areaMap->Open();
        _areaMap->SetSpotClear(true, previous == BattleState::WaitLoad);
    }
    if (newState == BattleState::Ready && _areaMap) _areaMap->Close();
    OnBattleStateChange.Raise(previous, newState);
    Engine::Log::Info(Engine::TextFormat::Of("게임 스테이트 변경 {0}({1}) - {2} => {3}", CurrentRoomNumber,
                                             Engine::EnumToString(CurrentRoomType), Engine::EnumToString(previous),
                                             Engine::EnumToString(newState)));
    CurBattleState = newState;
}

void BattleController::Update() {
    if (CurBattleState != BattleState::PlayRoom) return;
    FeedBattleTime(Engine::Time::deltaTime, isPuzzleBusy && isPuzzleBusy());
}

} // namespace Korvane
