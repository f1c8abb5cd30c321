/*
 * Runs an expedition by turning requests and frame time into state changes. EnterBattle prepares
 * the party, board hooks, map and resume data, then StartRoom builds a room and moves it to Ready.
 * Update counts down the ready and rebirth delays, steps the clear sequence and drives the party
 * and enemy, while timer and turn callbacks ask for a skip. These paths meet in SetGameState,
 * whose enter actions do the work of the new state. The room flags and waits are shared between
 * enter actions and Update, so EndRoom, _StartRoom and LeaveBattle must leave them reset.
 */
#include "battle/BattleController.h"

#include <algorithm>
#include <limits>
#include <random>

#include "battle/BattleTutorials.h"
#include "battle/BoardTargetHud.h"
#include "battle/BattleRecorder.h"
#include "battle/BattleResumeStore.h"
#include "battle/GuanacoSystem.h"
#include "battle/IBattleAreaMap.h"
#include "battle/PlayerManager.h"
#include "data/BalanceData.h"
#include "data/DataManager.h"
#include "data/NpcListData.h"
#include "data/RoomTypeUtil.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "engine/services/Analytics.h"
#include "engine/Time.h"
#include "framework/TimerManager.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"
#include "save/GameSave.h"
#include "save/UserPlayData.h"

namespace Korvane {

namespace {
constexpr const char* BrokenDataPopup = "Battle/Popup_BrokenData";
}

BattleController::BattleController() : Nuvio::StaticInstance<BattleController>("BattleController") {}

// The timer and turn callbacks capture this, so both are dropped first. The enemy goes before
// expeditionInfo because it was spawned with a raw pointer to it.
BattleController::~BattleController() {
    ReleaseRoomTimer();
    _turnSubscription = {};
    enemyInfo.DespawnEnemy();
    expeditionInfo.reset();
}

// The pointer reaches into battleSave, so it is good only while that record is held. A new
// expedition gets null even though it has a record of its own.
const std::vector<BlockSave>* BattleController::ResumeBlocks() const {
    return IsLoadedBattle && battleSave ? &battleSave->blocks : nullptr;
}

// ---- Entering -------------------------------------------------------------------------------

void BattleController::EnterBattle(std::shared_ptr<BattleInfo> battle, std::shared_ptr<BattleSave> save,
                                   std::optional<std::uint64_t> seed) {
    // Every expedition draws its rules from a seed of its own, kept with its record.
    const std::uint64_t expeditionSeed = seed ? *seed : Engine::Random::ExpeditionSeed();
    // Seeding comes before anything else in the expedition is set up, so whatever later draws from
    // the rules stream depends on this seed. A resumed expedition is also reseeded, with the
    // caller's seed or a fresh one, and the record then takes that value.
    Engine::Random::Rules().Seed(expeditionSeed);
    CurrentRoomNumber = 0;
    _replayedRoom = -1;
    _leftForBrokenData = false;
    battleInfo = std::move(battle);
    IsLoadedBattle = save != nullptr;
    battleSave = save ? std::move(save) : std::make_shared<BattleSave>();
    if (!IsLoadedBattle && battleInfo) battleSave->SetSpotData(battleInfo->spotData);
    battleSave->seed = expeditionSeed;
    // This must be read before the next line hands out an id, since a loaded record with id 0 is
    // the only sign that it predates the count mark. FirstCount uses the result for the re-entered
    // room.
    _replayWithoutMark = IsLoadedBattle && battleSave->expeditionId == 0;
    if (battleSave->expeditionId == 0) battleSave->expeditionId = NewExpeditionId();
    SetGameState(BattleState::WaitLoad);
    // The state is already WaitLoad here, so LeaveBattle does not take its early return, even when
    // battleInfo is null. Nothing below may run without a room table.
    if (!battleInfo || !battleInfo->InitBattle()) {
        EndExpeditionWithPopup("the spot's room table is missing or empty");
        return;
    }
    if (!NpcListData::LoadedData) NpcListData::Load();
    // A board supplied beforehand is kept and no screen is opened. _screenBoard records which case
    // applies, so that LeaveBattle clears the pointer only for a board that came with the screen.
    if (!board && openBattleScreen) {
        board = openBattleScreen();
        _screenBoard = board != nullptr;
    }
    // The stats are taken before WireBoard and expeditionInfo->Init, which both read them. A
    // blockMaxPower of 0 or less leaves PuzzleBlock::MaxPower as it was.
    partyStats = PartyStats::FromPlayer(GameSave::CurrentPlayData.get());
    if (partyStats.blockMaxPower > 0) PuzzleBlock::MaxPower = partyStats.blockMaxPower;

    BattleRecorder* recorder = BattleRecorder::CreateInstance();
    items.recordUse = [](ItemBlockType itemType) {
        // The recorder is looked up on each use instead of being captured, because LeaveBattle
        // destroys it while this hook stays installed.
        if (BattleRecorder::Instance) BattleRecorder::Instance->RecordItemUse(itemType);
    };
    PlayerManager::CreateInstance()->LoadParty();
    GuanacoSystem* guanaco = GuanacoSystem::CreateInstance();
    guanaco->Follow(*this);
    if (board) recorder->ListenTo(*board);
    // GuanacoSystem has to exist by now: WireBoard returns without installing anything when there
    // is no instance. The board must be known too, or its fever hook is left out.
    WireBoard();

    _areaMap = openAreaMap ? openAreaMap() : nullptr;
    if (_areaMap) _areaMap->LoadArea(battleInfo->spotData.id);
    expeditionInfo = std::make_unique<BattleExpeditionInfo>();
    if (DataManager::Instance) {
        expeditionInfo->hackingRatio = DataManager::Instance->CommonValue().hackingRatio;
        expeditionInfo->animationPlayHitRatio = DataManager::Instance->CommonValue().animationPlayHitRatio;
    }
    expeditionInfo->Init(board, partyStats, battleInfo->spotData.id, IsLoadedBattle, battleSave->curHp,
                         battleSave->maxHp, battleSave->curShield, battleSave->maxShield);
    // Entered from WaitLoad, the map leaves the record's last selections alone, and the resume
    // code below depends on that.
    SetGameState(BattleState::Map);
    if (!IsLoadedBattle) return;
    if (_areaMap) _areaMap->SetLoadedClearArea();
    // A lastSelectedArea other than -1 means the game stopped inside a room. The number is set one
    // lower because StartRoom adds one: with a saved roomNumber of 4, CurrentRoomNumber becomes 3
    // and the next StartRoom plays room 4 again. Without a selected area the saved room is
    // finished, so 4 stays 4 and the next room is 5.
    if (battleSave->lastSelectedArea != -1) {
        _replayedRoom = battleSave->roomNumber;
        CurrentRoomNumber = battleSave->roomNumber - 1;
        if (_areaMap) _areaMap->EnterLastSelected();
    } else {
        CurrentRoomNumber = battleSave->roomNumber;
    }
}

// Joins two 32-bit draws into one 64-bit id. Zero is drawn again because EnterBattle reads an id
// of 0 as a record that has none.
std::uint64_t BattleController::NewExpeditionId() {
    // Not from the rules stream: naming the expedition must not change what a seed plays.
    std::random_device device;
    std::uint64_t id = 0;
    while (id == 0) id = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return id;
}

// Decides whether a meeting or kill may be reported, so that replaying a room after a restart does
// not count it twice. In the re-entered room of a record without a mark, Meet is refused and Kill
// allowed. Otherwise the profile's mark is asked with expedition id, room number and kind of
// count. Asking makes a claim, so call it only when the event is about to be reported.
bool BattleController::FirstCount(BattleCountMark::Count count) {
    // A record from before the mark: its re-entered room had met its enemy already.
    if (_replayWithoutMark && CurrentRoomNumber == _replayedRoom) return count == BattleCountMark::Count::Kill;
    UserPlayData* player = GameSave::CurrentPlayData.get();
    if (!player || !battleSave) return true;
    return player->battleCountMark.Claim(battleSave->expeditionId, CurrentRoomNumber, count);
}

// Copies the balance ratios and party stats into GuanacoSystem and installs its callbacks. The
// callbacks check expeditionInfo, the recorder and the board when they run, since each of these
// can be gone by then. Without a DataManager the ratios are the defaults of CommonValues.
void BattleController::WireBoard() {
    GuanacoSystem* guanaco = GuanacoSystem::Instance;
    if (!guanaco) return;
    const CommonValues common = DataManager::Instance ? DataManager::Instance->CommonValue() : CommonValues{};
    guanaco->cancelBlockRatio_Random = common.cancelBlockRatio_Random;
    guanaco->cancelBlockRatio_Specific = common.cancelBlockRatio_Specific;
    guanaco->cancelBlockRatio_Anything = common.cancelBlockRatio_Anything;
    guanaco->decreaseCancelCount = partyStats.decreaseCancelCount;
    guanaco->enhanceBlock = [this](PuzzleBlockType type, bool on) {
        if (expeditionInfo) expeditionInfo->EnhanceBlock(type, on);
    };
    guanaco->recordFeverTime = [](float seconds) {
        if (BattleRecorder::Instance) BattleRecorder::Instance->RecordFeverTime(seconds);
    };
    guanaco->resetCombo = [this] {
        if (board) board->ResetCombo();
    };
    // The Chest module stands for both displays: if it is registered, the pair is not registered
    // again. The two HUD models are static, so they outlive the GuanacoSystem instance that
    // LeaveBattle destroys, and a later expedition registers the same objects with a new one.
    if (!guanaco->Module(TargetBlockModuleType::Chest)) {
        // The model of the two displays (the HUD draws them); they mark the board's blocks too.
        static BoardTargetHud chestHud, cancelHud;
        guanaco->RegistBattleHud(TargetBlockModuleType::Chest, &chestHud);
        guanaco->RegistBattleHud(TargetBlockModuleType::AttackCancel, &cancelHud);
    }
    guanaco->RegistEnhanceHud();
    if (board)
        board->startFever = [] {
            if (GuanacoSystem::Instance) GuanacoSystem::Instance->StartFever();
        };
}

// ---- Rooms ------------------------------------------------------------------------------------

void BattleController::StartRoom(RoomType roomType) { _StartRoom(CurrentRoomNumber + 1, roomType); }

// Clears what the previous room left behind before building the new one. The number is written to
// the record before Ready is entered, because EnterReady saves that record. A failed build still
// goes to Ready, where _brokenRoom turns the room into a timed skip.
void BattleController::_StartRoom(int roomNumber, RoomType roomType) {
    CurrentRoomNumber = roomNumber;
    CurrentRoomType = roomType;
    _brokenRoom = _passThrough = _skipOnPlay = false;
    _roomCaption.clear();
    if (roomType == RoomType::Chest || roomType == RoomType::Ore || roomType == RoomType::Food)
        _roomCaption = "Room/" + Engine::EnumToString(roomType);
    if (battleSave) battleSave->roomNumber = roomNumber;
    if (!BuildRoom(roomType)) SkipBrokenRoom();
    SetGameState(BattleState::Ready);
}

// Looks up the room by CurrentRoomNumber, then its balance row, then spawns what the room type
// calls for. It returns false when the room entry, the row or the needed enemy is missing. Room
// types that are neither resource nor combat rooms need no enemy and succeed once the row is
// found.
bool BattleController::BuildRoom(RoomType roomType) {
    currentRoomInfo = battleInfo ? battleInfo->GetRoomInfo(CurrentRoomNumber) : nullptr;
    if (!currentRoomInfo) {
        Engine::Log::Error(Engine::TextFormat::Of("{0}번에 해당하는 방 정보가 없습니다.", CurrentRoomNumber));
        return false;
    }
    const BalanceData* balances = DataManager::Instance ? DataManager::Instance->GetBalanceData() : nullptr;
    const Balance* row = balances ? balances->GetBalance(currentRoomInfo->balanceId) : nullptr;
    if (!row) {
        Engine::Log::Error("balance 정보가 없습니다.");
        return false;
    }
    // The row is copied, and GuanacoSystem and the spawned enemy are given a pointer to the copy.
    // The optional lives inside the controller, so that address stays the same from room to room.
    // LeaveBattle despawns the enemy and destroys GuanacoSystem before it resets the value.
    balanceInfo = *row;
    if (GuanacoSystem::Instance) GuanacoSystem::Instance->balance = &*balanceInfo;
    if (expeditionInfo) expeditionInfo->OnRoomStart(balanceInfo->staminaSpentSpeed);
    _earnedBlockResources.clear();
    if (RoomTypeUtil::IsResourceCollectRoom(roomType))
        return enemyInfo.SpawnResourceCollectEnemy(roomType, &*balanceInfo, expeditionInfo.get());
    if (RoomTypeUtil::IsCombatRoom(roomType)) {
        if (roomType == RoomType::Elite) {
            SpawnEliteEnemy();
        } else {
            SpawnEnemy();
        }
        // The room a resume record re-enters may have met its enemy before the game stopped.
        if (enemyInfo.EnemyAvatar && onEnemyMet && FirstCount(BattleCountMark::Count::Meet))
            onEnemyMet(enemyInfo.EnemyAvatar->npcId);
        return enemyInfo.EnemyAvatar != nullptr;
    }
    return true;
}

void BattleController::SpawnEnemy() {
    if (!currentRoomInfo || !balanceInfo || !battleSave) return;
    enemyInfo.SpawnEnemy(currentRoomInfo->npcList, battleSave->lastSelectedEnemy, &*balanceInfo, expeditionInfo.get());
}

void BattleController::SpawnEliteEnemy() {
    if (!currentRoomInfo || !balanceInfo || !battleSave) return;
    enemyInfo.SpawnEnemy(currentRoomInfo->eliteList, battleSave->lastSelectedEnemy, &*balanceInfo, expeditionInfo.get());
}

void BattleController::SkipBrokenRoom() {
    // The room cannot be built: it is played as an empty room that skips itself, so the spot goes on.
    Engine::Log::Error(Engine::TextFormat::Of("{0}번 방을 만들 수 없어 건너뜁니다.", CurrentRoomNumber));
    enemyInfo.DespawnEnemy();
    _brokenRoom = true;
}

// With an area map, the map alone decides. Without one the room table does: with MaxRoomCount 5,
// room 4 has a next room and room 5 has none.
bool BattleController::HasNextRoom() const {
    if (_areaMap) return _areaMap->HasNextSpot();
    return battleInfo && CurrentRoomNumber < battleInfo->MaxRoomCount();
}

// Puts the spot in the hundreds and the room below it: spot 7, room 4 gives 704. The ids stay
// distinct between spots only while room numbers are under 100.
int BattleController::GetCurrentStageID() const {
    return battleInfo ? battleInfo->spotData.id * 100 + CurrentRoomNumber : CurrentRoomNumber;
}

float BattleController::ChestTimeLeft() const { return _timer ? _timer->RemainTime() - _timer->PlayTime() : -1.0f; }

// ---- The state machine ------------------------------------------------------------------------

void BattleController::SetGameState(BattleState newState) {
    // A request made from an enter action or a listener is only queued here and the call returns
    // at once, so the caller must not expect the new state yet. The outer call runs the queue in
    // order before it returns.
    if (_changingState) {
        _pendingStates.push_back(newState);
        return;
    }
    _changingState = true;
    BattleState target = newState;
    for (bool more = true; more;) {
        if (target != CurBattleState) {
            const BattleState previous = CurBattleState;
            // The check is made when the request is handled, not when it is queued. EnterPlayRoom
            // can therefore ask for SkipRoom: by the time that request is taken, CurBattleState is
            // PlayRoom. Requests that fail the check are dropped with a warning, and the rest of
            // the queue still runs.
            if ((target == BattleState::ClearRoom || target == BattleState::SkipRoom) && previous != BattleState::PlayRoom) {
                Engine::Log::Warning(Engine::TextFormat::Of("{0}은(는) 방을 플레이하는 중에만 들어갈 수 있습니다 ({1})",
                                                            Engine::EnumToString(target), Engine::EnumToString(previous)));
            } else {
                // The enter action and the listeners run while CurBattleState still holds the
                // previous state, so they must use the arguments to learn the new one.
                // EnterRebirth is the exception and runs after the assignment.
                RunEnterAction(previous, target);
                OnBattleStateChange.Raise(previous, target);
                Engine::Log::Info(Engine::TextFormat::Of("게임 스테이트 변경 {0}({1}) - {2} => {3}", CurrentRoomNumber,
                                                         Engine::EnumToString(CurrentRoomType),
                                                         Engine::EnumToString(previous), Engine::EnumToString(target)));
                CurBattleState = target;
                if (target == BattleState::Rebirth) EnterRebirth();
            }
        }
        more = !_pendingStates.empty();
        if (more) {
            target = _pendingStates.front();
            _pendingStates.pop_front();
        }
    }
    _changingState = false;
}

void BattleController::RunEnterAction(BattleState previous, BattleState next) {
    switch (next) {
    case BattleState::Map: EnterMap(previous); break;
    case BattleState::Ready: EnterReady(); break;
    case BattleState::PlayRoom: EnterPlayRoom(); break;
    case BattleState::ClearRoom:
    case BattleState::SkipRoom: EndRoom(next); break;
    case BattleState::GameOver: EnterGameOver(); break;
    case BattleState::SpotClear:
        Engine::Analytics::Instance().LogEvent(
            Engine::TextFormat::Of("spot_clear_{0}", battleInfo ? battleInfo->spotData.id : 0), "day",
            GameSave::CurrentPlayData ? static_cast<std::int64_t>(static_cast<unsigned>(GameSave::CurrentPlayData->playDate)) : std::int64_t{0});
        break;
    case BattleState::Rebirth:
        // The party rises: the fail window goes (opening it again without its rebirth button left
        // "back to the village" over a fight in progress).
        if (closeFailWindow) closeFailWindow();
        Engine::Log::Info(Engine::TextFormat::Of("{0}번째 방에서 부활", CurrentRoomNumber));
        Engine::Analytics::Instance().LogEvent("stage_rebirth", "stage_id", static_cast<std::int64_t>(GetCurrentStageID()));
        break;
    default: break;
    }
}

void BattleController::EnterMap(BattleState previous) {
    eventFight = false;
    if (_areaMap) {
        _areaMap->Open();
        // After loading the map only shows itself (isInit); after a room it marks that node cleared.
        _areaMap->SetSpotClear(true, previous == BattleState::WaitLoad);
    }
    // A finished room's selections are cleared before the record is written, so a restart resumes
    // on the map and does not re-enter that room. When coming from WaitLoad they are kept, because
    // EnterBattle still has to read them.
    if (previous != BattleState::WaitLoad && battleSave) {
        battleSave->lastSelectedEnemy = -1;
        battleSave->lastSelectedArea = -1;
        battleSave->lastSelectedEvent = EventRoomType::Count;
        if (battleInfo) BattleResumeStore::Write(*this, true); // the map is a place to resume at
    }
    enemyInfo.DespawnEnemy();
    if (board) board->Lock(false);
    if (PlayerManager::Instance) PlayerManager::Instance->ShowExpedition(false);
    _roomCaption.clear();
}

void BattleController::EnterReady() {
    if (_areaMap) _areaMap->Close();
    eventFight = false;
    if (board) board->Lock(true);
    _readyLeft = -1.0f;
    const bool eventLike = RoomTypeUtil::IsEventRoom(CurrentRoomType);
    if (_brokenRoom || eventLike) {
        if (eventLike && !_brokenRoom && board) board->Lock(false);
        // If the window opens, _readyLeft stays at -1 and Update does not leave Ready by itself;
        // whoever drives the window must move the state on. If none opens, the room waits 1.6
        // seconds, enters PlayRoom and is skipped from there, as SkipRoom cannot be entered
        // directly from Ready.
        const bool opened = !_brokenRoom && openRoomWindow && openRoomWindow(CurrentRoomType);
        // No window yet (or no room to build): after the ready time the room passes through its
        // own skip, unless whoever drives the room ends it first.
        if (!opened) {
            _passThrough = true;
            _readyLeft = ReadyTime;
        }
    } else {
        std::vector<PuzzleBlockType> chestTargets;
        if (CurrentRoomType == RoomType::Chest && GuanacoSystem::Instance) {
            GuanacoSystem::Instance->ShowTargetBlockModule(TargetBlockModuleType::Chest);
            chestTargets = GuanacoSystem::Instance->GetTargetBlockType(TargetBlockModuleType::Chest);
        }
        if (PlayerManager::Instance) PlayerManager::Instance->ShowExpedition(true, CurrentRoomType, chestTargets);
        _readyLeft = ReadyTime;
        if (CurrentRoomType == RoomType::Chest && balanceInfo) {
            // A timer left from before must go first, or its callback could end this room early.
            ReleaseRoomTimer();
            _timeLimitShown = true;
            _timer = Nuvio::TimerManager::CreateInstance()->Spawn(
                balanceInfo->chestTime, [this] { _OnTImeEnd(); },
                [this](float remain, float played) { _OnTimeUpdateChest(remain, played); });
            if (_timer) _timer->Stop(true); // held until play begins
        }
        if ((CurrentRoomType == RoomType::Ore || CurrentRoomType == RoomType::Food) && balanceInfo) {
            _turnLimitShown = true;
            _remainTurn = balanceInfo->resourceCollectTurn;
            if (board) _turnSubscription = board->OnTurnUpdated.SubscribeScoped([this] { _OnTurnUpdate(); });
        }
    }
    // Health and shield are recorded before InitShield runs. A resumed room calls InitShield
    // again, so it has to start from the values the party brought to the door.
    if (battleSave && expeditionInfo) {
        battleSave->curHp = expeditionInfo->CurHp;
        battleSave->maxHp = expeditionInfo->maxHp;
        battleSave->curShield = expeditionInfo->CurShield;
        battleSave->maxShield = expeditionInfo->MaxShield;
    }
    if (expeditionInfo) expeditionInfo->InitShield(CurrentRoomNumber, RoomTypeUtil::IsCombatRoom(CurrentRoomType));
    if (BattleRecorder::Instance) BattleRecorder::Instance->RecordRoomPlay(CurrentRoomType);
    if (battleInfo) BattleResumeStore::Write(*this, false); // the room just started is where a restart resumes
}

// Also reached after a rebirth, so OnBattleStart can run more than once for the same enemy. The
// timer stays held if the game is paused; Pause lets it go later.
void BattleController::EnterPlayRoom() {
    if (board) board->Lock(false);
    if (_timer && !NowPause) _timer->Stop(false);
    EnemyBase* enemy = enemyInfo.EnemyAvatar;
    if (enemy) enemy->OnBattleStart();
    // What ended the room while it was not played takes effect now that play resumes.
    if (_skipOnPlay || _remainTurn == 0) {
        _skipOnPlay = false;
        SetGameState(BattleState::SkipRoom);
    } else if (enemy && enemy->DeathFinished()) {
        SetGameState(BattleState::ClearRoom);
    } else if (CurrentRoomType == RoomType::Chest && GuanacoSystem::Instance &&
               GuanacoSystem::Instance->IsClear(TargetBlockModuleType::Chest)) {
        SetGameState(BattleState::ClearRoom);
    }
}

void BattleController::EndRoom(BattleState next) {
    ReleaseRoomTimer();
    _turnSubscription = {};
    _turnLimitShown = false;
    // Back to -1, not 0: EnterPlayRoom would take a leftover 0 as a used-up limit and skip the
    // next room.
    _remainTurn = -1;
    if (next == BattleState::ClearRoom && BattleRecorder::Instance) BattleRecorder::Instance->RecordRoomClear(CurrentRoomType);
    _clearWithEnemy = enemyInfo.EnemyAvatar != nullptr && !_brokenRoom;
    const EnemyBase* enemy = enemyInfo.EnemyAvatar;
    // FirstCount stands last because it claims the kill. Placed earlier, it could use up the claim
    // for a kill that is then not reported. A skipped room does not report one.
    if (next == BattleState::ClearRoom && enemy && enemy->IsCombatEnemy() && enemy->IsDead() && onEnemyKilled && expeditionInfo &&
        FirstCount(BattleCountMark::Count::Kill))
        onEnemyKilled(enemy->npcId, expeditionInfo->EnemyStateCancelFailCount == 0 && expeditionInfo->HpHitCount == 0,
                      enemy->Size);
    if (_clearWithEnemy && board) board->Lock(true);
    _noticedStable = false;
    // Starts the clear sequence. With an enemy or resource object the first look at the board
    // comes after one second; otherwise 0 lets the next StepClearSequence call move on.
    _clearWait = _clearWithEnemy ? StableWait : 0.0f;
    Engine::Analytics::Instance().LogEvent(Engine::TextFormat::Of("stage_clear_{0}", GetCurrentStageID()));
}

void BattleController::EnterGameOver() {
    // The room's limits and objectives are held, not ended: a rebirth can still finish the room.
    if (_timer) _timer->Stop(true);
    if (openFailWindow) openFailWindow(CanRebirth());
    Engine::Log::Info(Engine::TextFormat::Of("{0}번째 방에서 패배", CurrentRoomNumber));
    auto& analytics = Engine::Analytics::Instance();
    analytics.LogEvent("stage_fail", "stage_id", static_cast<std::int64_t>(GetCurrentStageID()));
    const EnemyBase* enemy = enemyInfo.EnemyAvatar;
    analytics.LogEvent("stage_fail_monster", "monster_id",
                       static_cast<std::int64_t>(enemy && enemy->IsCombatEnemy() ? enemy->npcId : -1));
}

// Marks the room as used for rebirth, which makes CanRebirth false if the party falls here again.
// The delay set at the end is counted down by Update, which then re-enters PlayRoom.
void BattleController::EnterRebirth() {
    if (battleSave) battleSave->lastRebirthRoom = CurrentRoomNumber;
    if (expeditionInfo) expeditionInfo->Rebirth();
    _rebirthLeft = RebirthDelay;
}

bool BattleController::CanRebirth() const { return !battleSave || CurrentRoomNumber != battleSave->lastRebirthRoom; }

// A second press does nothing, since the state has left GameOver by then.
void BattleController::ChooseRebirth() {
    if (CurBattleState == BattleState::GameOver && CanRebirth()) SetGameState(BattleState::Rebirth);
}

void BattleController::ReleaseRoomTimer() {
    if (_timer && Nuvio::TimerManager::Instance) Nuvio::TimerManager::Instance->Despawn(_timer);
    _timer = nullptr;
    _timeLimitShown = false;
}

// The pointer is cleared before the skip is requested, so that ReleaseRoomTimer in EndRoom does
// not despawn a timer the manager has already taken back.
void BattleController::_OnTImeEnd() {
    _timeLimitShown = false;
    _timer = nullptr; // the manager takes an ended timer back itself
    if (CurBattleState == BattleState::PlayRoom) SetGameState(BattleState::SkipRoom);
}

void BattleController::_OnTimeUpdateChest(float, float) {}

// Counts one finished turn. With a limit of 3 the value goes 2, 1, 0 and the third turn skips the
// room. If that turn ends outside PlayRoom, the 0 is left standing for EnterPlayRoom to act on.
void BattleController::_OnTurnUpdate() {
    if (_remainTurn <= 0) return;
    _remainTurn -= 1;
    if (_remainTurn > 0 || CurBattleState != BattleState::PlayRoom) return; // outside play the skip waits
    _turnSubscription = {};
    _turnLimitShown = false;
    _remainTurn = -1;
    SetGameState(BattleState::SkipRoom);
}

// ---- The clear sequence -------------------------------------------------------------------

void BattleController::StepClearSequence(float dt) {
    if (_clearWait < 0.0f) return;
    if (CurBattleState != BattleState::ClearRoom && CurBattleState != BattleState::SkipRoom) {
        _clearWait = -1.0f;
        return;
    }
    // A room without an enemy goes straight back to the map and shows no clear window, unless it
    // was the last one.
    if (!_clearWithEnemy) {
        _clearWait = -1.0f; // one frame later
        if (HasNextRoom()) {
            SetGameState(BattleState::Map);
        } else {
            FinishClearSequence();
        }
        return;
    }
    _clearWait -= dt;
    if (_clearWait > 0.0f) return;
    const bool stable = !board || board->IsStableBoard();
    if (_noticedStable) {
        _clearWait = -1.0f;
        FinishClearSequence();
        return;
    }
    _noticedStable = stable;
    _clearWait = StableWait;
}

// When a clear window is installed, the state stays at ClearRoom or SkipRoom, and the window's
// side has to request the next one.
void BattleController::FinishClearSequence() {
    const bool hasNext = HasNextRoom();
    if (openClearWindow) {
        openClearWindow(CurrentRoomType, hasNext);
        return;
    }
    SetGameState(hasNext ? BattleState::Map : BattleState::SpotClear);
}

// ---- Pause, leaving, the frame ------------------------------------------------------------

void BattleController::Pause(bool pause) {
    if (!NowPlaying()) return;
    NowPause = pause;
    // Unpausing outside PlayRoom keeps the timer held, so the chest time does not run during the
    // ready overlay or after a defeat.
    if (_timer) _timer->Stop(pause || CurBattleState != BattleState::PlayRoom);
    if (EnemyBase* enemy = enemyInfo.EnemyAvatar) enemy->Pause(pause, true);
    if (PlayerManager::Instance) PlayerManager::Instance->StopExpeditionAnimation(pause);
    if (board) board->SetPause(pause);
}

// Takes the expedition down in a fixed order. OnLeaving is raised while everything still exists,
// and the missions are updated before the recorder is destroyed. Initialized is requested while
// battleInfo is still set, and onLeave is called last, when the controller is free for a new
// expedition. A repeated call returns at once.
void BattleController::LeaveBattle() {
    if (!NowPlaying() && CurBattleState == BattleState::Initialized) return;
    OnLeaving.Raise();
    Pause(false);
    // Set directly as well, because Pause returns without touching it when nothing is being
    // played.
    NowPause = false;
    ReleaseRoomTimer();
    _turnSubscription = {};
    _remainTurn = -1;
    _readyLeft = _rebirthLeft = _clearWait = -1.0f;
    _passThrough = _skipOnPlay = false;
    _pendingStates.clear();
    enemyInfo.DespawnEnemy();
    if (expeditionInfo) expeditionInfo->Clear();
    expeditionInfo.reset();
    ClearEarnedBlock();
    if (_areaMap) _areaMap->Close();
    _areaMap = nullptr;
    // The missions hear of the expedition before the leave hook's hand-over saves the profile.
    if (BattleRecorder::Instance && battleInfo) BattleRecorder::Instance->UpdateMissions(battleInfo->spotData.id);
    // The record holds the loot: the hand-over clears it once the loot is saved in the profile, so
    // a crash in between loses nothing. Without a hand-over it goes here, never offered again.
    if (battleInfo && !onLeave) BattleResumeStore::ClearSaveData();
    SetGameState(BattleState::Initialized);
    GuanacoSystem::DestroyInstance();
    PlayerManager::DestroyInstance();
    BattleRecorder::DestroyInstance();
    if (board) board->startFever = nullptr;
    if (closeBattleScreen) closeBattleScreen();
    if (_screenBoard) board = nullptr;
    _screenBoard = false;
    battleInfo.reset();
    _nowPlaying = false;
    balanceInfo.reset();
    currentRoomInfo = nullptr;
    if (onLeave) onLeave();
}

void BattleController::EndExpeditionWithPopup(const std::string& reason) {
    Engine::Log::Error("원정을 계속할 수 없어 마을로 돌아갑니다: " + reason);
    // The flag is set before LeaveBattle, so OnLeaving listeners and onLeave can already read it.
    _leftForBrokenData = true;
    if (showPopup) showPopup(BrokenDataPopup);
    LeaveBattle();
}

void BattleController::FollowBoard() {
    if (!board) return;
    const bool shuffling = board->NowShuffling();
    // Acts only when the shuffle starts or ends, so the enemy gets one pause call per change and
    // not one per frame.
    if (shuffling != _boardShuffling) {
        _boardShuffling = shuffling;
        if (EnemyBase* enemy = enemyInfo.EnemyAvatar) enemy->Pause(shuffling, false);
    }
    PlayerManager* party = PlayerManager::Instance;
    if (!party) return;
    const unsigned cursedNow = board->ParalysedOrHackedKinds();
    // Only the low five bits, one per base kind, are compared. If the board reports kinds 0 and 2
    // (binary 00101) and kind 0 was already known (00001), the loop leaves kind 0 alone, flips bit
    // 2 and locks that member. The bit is flipped even when the kind has no member, so the
    // difference is not found again next frame.
    if ((cursedNow & 0x1Fu) == (_cursedKinds & 0x1Fu)) return;
    for (int kind = 0; kind < 5; ++kind) {
        const auto type = static_cast<PuzzleBlockType>(kind);
        const unsigned bit = 1u << kind;
        const bool cursed = (cursedNow & bit) != 0;
        if (cursed == ((_cursedKinds & bit) != 0)) continue;
        _cursedKinds ^= bit;
        if (FriendAvatar* member = party->Member(type)) cursed ? member->PlayLock() : member->EndLock();
    }
}

// A hacked gatherer takes from the tally; it may fall to 0, never below, and never overflows.
void BattleController::EarnedBlock(PuzzleBlockType blockType, int count) {
    int& tally = _earnedBlockResources[blockType];
    const long long next = static_cast<long long>(tally) + count;
    // A tally of 3 with a count of -5 gives -2 and is stored as 0. The sum is made in long long,
    // so a large gain is clamped before it could wrap an int.
    tally = static_cast<int>(std::clamp<long long>(next, 0, std::numeric_limits<int>::max()));
}

bool BattleController::IsUsedEventRoom(EventRoomType type) const {
    if (!battleSave) return false;
    for (EventRoomType used : battleSave->usedEvents)
        if (used == type) return true;
    return false;
}

void BattleController::AddToUsedEventRoom(EventRoomType type) {
    if (battleSave) battleSave->usedEvents.push_back(type);
}

void BattleController::Update() {
    const float dt = Engine::Time::deltaTime;
    // The time is subtracted inside the condition, so it runs down only in Ready and the body runs
    // once, on the frame it reaches zero. A value of -1 means no countdown.
    if (CurBattleState == BattleState::Ready && _readyLeft > 0.0f && (_readyLeft -= dt) <= 0.0f) {
        _readyLeft = -1.0f;
        _skipOnPlay = _passThrough;
        _passThrough = false;
        // The room start's tutorial, when one is due, holds the room until it starts closing.
        const int self = InstanceId();
        // The callback may run after this frame, so it holds the instance id and not this. It
        // looks the controller up again and enters PlayRoom only if it is the same one and still
        // in Ready; leaving the battle during a tutorial therefore does not start play.
        BattleTutorials::OnRoomReady(CurrentRoomType, items.itemSlot.HasSlotItem(), [self] {
            auto* battle = Instance;
            if (battle && battle->InstanceId() == self && battle->CurBattleState == BattleState::Ready)
                battle->SetGameState(BattleState::PlayRoom);
        });
    }
    if (CurBattleState == BattleState::Rebirth && _rebirthLeft > 0.0f && (_rebirthLeft -= dt) <= 0.0f) {
        _rebirthLeft = -1.0f;
        SetGameState(BattleState::PlayRoom);
    }
    StepClearSequence(dt);
    FollowBoard();
    const bool boardBusy = isPuzzleBusy ? isPuzzleBusy() : (board && board->IsBusy());
    // Party time stands still while blocks are moving, during a pause and outside PlayRoom. Ore
    // and Food rooms pass false as the second argument.
    if (CurBattleState == BattleState::PlayRoom && expeditionInfo && !boardBusy && !NowPause)
        expeditionInfo->OnUpdate(dt, CurrentRoomType != RoomType::Ore && CurrentRoomType != RoomType::Food);
    if (CurBattleState == BattleState::PlayRoom) FeedBattleTime(dt, boardBusy);
    // Queued actions and the enemy are stepped in other states too, so an attack or death under
    // way when play stops can still run to its end. EnterPlayRoom picks up a death that finished
    // in the meantime.
    if (expeditionInfo) expeditionInfo->StepActions();
    if (EnemyBase* enemy = enemyInfo.EnemyAvatar) enemy->Step(dt);
    if (NowPlaying()) items.Update(dt);
}

} // namespace Korvane
