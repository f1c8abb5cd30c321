/*
 * Drives a BattleController and a PuzzleBoard through rooms by stepping the game loop at the fixed
 * time step, with the board playing itself. Enter has to succeed first: it sets up both, seeds the
 * rules stream and enters the battle. PlaySpot then calls PlayRoom for one room after another
 * while the battle stands on the map, and PlayRoom repeats StepFrame until the room ends. A
 * rebirth offer reaches StepFrame through _rebirthWanted, set by a callback that captures this
 * object, so the runner must live as long as the battle can call it.
 */
#include "battle/BattleAutoRun.h"

#include "battle/BattleController.h"
#include "battle/BattleSave.h"
#include "battle/GuanacoSystem.h"
#include "data/DataManager.h"
#include "data/RoomTypeRewardListData.h"
#include "data/SpotListData.h"
#include "engine/GameLoop.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzleComboHud.h"

namespace Korvane {

std::string BattleAutoRun::RoomResult::Line() const {
    return Engine::TextFormat::Of("room {0} {1}: {2} in {3:F1} s, HP {4:F0}/{5:F0}, dealt {6:F0}, taken {7:F0}, "
                                  "attacks {8} launched {9} cancelled, fever {10}",
                                  room, Engine::EnumToString(kind), result, gameSeconds, hpLeft, maxHp, dealt, taken,
                                  launched, cancelled, fevers);
}

bool BattleAutoRun::Enter(int spotId, std::uint64_t seed, std::shared_ptr<BattleSave> resume) {
    DataManager* data = DataManager::CreateInstance();
    const SpotListData* spots = data->GetSpotListData();
    const SpotData* spot = spots ? spots->GetSpotData(spotId) : nullptr;
    if (!spot) {
        Engine::Log::Error(Engine::TextFormat::Of("스팟 {0}이(가) 없습니다.", spotId));
        return false;
    }
    _spotId = spotId;
    _battle = BattleController::CreateInstance();
    _board = Engine::World::Instance().Create<PuzzleBoard>();
    // Combos are counted (and the fever reached) as in the puzzle window.
    _board->comboHud = PuzzleComboHud::CreateDefault(_board);
    _board->UseStandardSounds(); // as the window's board, so a seed fights the same in both
    _battle->board = _board;
    // The auto player answers for the player: a rebirth when one is offered.
    _battle->openFailWindow = [this](bool canRebirth) {
        // Only noted here: StepFrame acts on it when it sees GameOver, and without the flag that
        // state ends the room as a defeat.
        if (canRebirth) _rebirthWanted = true;
    };
    auto info = std::make_shared<BattleInfo>();
    info->spotData = *spot;
    // A missing reward table or spot entry is no error; the battle then starts with the default
    // reward data.
    if (auto rewards = RoomTypeRewardListData::Load())
        if (const RoomTypeRewardList* list = rewards->GetSpotRewardList(spotId)) info->spotRewardData = *list;
    // Seeded before the board starts and the battle is entered, so rules draws made from there on
    // follow from the seed. DrawKind takes from the same stream, so one extra draw anywhere shifts
    // the later room kinds.
    Engine::Random::Rules().Seed(seed);
    if (resume) {
        // The board is built from the record, so the battle must say so before it starts.
        _battle->IsLoadedBattle = true;
        // Copied, not moved, because EnterBattle below still needs the same record.
        _battle->battleSave = resume;
    }
    _board->Start();
    _battle->EnterBattle(info, std::move(resume), seed);
    _board->AutoPlay();
    return _battle->NowPlaying();
}

// Zero without a battle or its info, and DrawKind then answers Boss for any room from 0 up.
int BattleAutoRun::MaxRoom() const { return _battle && _battle->battleInfo ? _battle->battleInfo->MaxRoomCount() : 0; }

RoomType BattleAutoRun::DrawKind(int room) const {
    // Tested before the first-room rule, so in a spot of one room that room is the boss. Neither
    // fixed answer uses up a random draw.
    if (room >= MaxRoom()) return RoomType::Boss;
    // Repeats act as weights: Battle fills three of the ten entries, each other kind one. Changing
    // the order or length changes the route a seed gives.
    static constexpr RoomType kinds[] = {RoomType::Battle, RoomType::Battle, RoomType::Battle, RoomType::Elite,
                                         RoomType::Chest,  RoomType::Ore,    RoomType::Food,   RoomType::Event,
                                         RoomType::Shop,   RoomType::Bonfire};
    if (room == 1) return RoomType::Battle;
    return kinds[Engine::Random::Rules().Range(0, static_cast<int>(std::size(kinds)))];
}

bool BattleAutoRun::StepFrame(RoomResult& result, double start) {
    Engine::GameLoop::Instance().Step(Engine::Time::fixedStep);
    ++result.frames;
    const BattleState state = _battle->CurBattleState;
    // The first outcome seen is kept, while the room runs on until the map returns.
    if (state == BattleState::ClearRoom && result.result.empty()) result.result = "Clear";
    if (state == BattleState::SkipRoom && result.result.empty()) result.result = "Skip";
    if (state == BattleState::GameOver) {
        if (!_rebirthWanted) {
            result.result = "GameOver";
            return false;
        }
        // Cleared before the rebirth is chosen, so a later defeat needs a new offer to go on.
        _rebirthWanted = false;
        ++result.rebirths;
        _battle->ChooseRebirth();
    }
    if (state == BattleState::Map || state == BattleState::SpotClear || !_battle->NowPlaying()) return false;
    // Checked after the map test, so a room that gets back to the map on this very frame keeps its
    // outcome. With a start at 100 s the room is called off once the clock passes 1000 s.
    if (Engine::Time::time - start > RoomTimeLimit) {
        result.result = "Timeout";
        return false;
    }
    return true;
}

BattleAutoRun::RoomResult BattleAutoRun::PlayRoom(RoomType kind, int room) {
    RoomResult result;
    result.kind = kind;
    if (!_battle || !_battle->NowPlaying()) {
        result.result = "NoBattle";
        return result;
    }
    // Set one below the wanted room, as the start of a room moves the number on: for room 5 it
    // becomes 4. With 0 the number stays, and the next room in turn is played.
    if (room > 0) _battle->CurrentRoomNumber = room - 1;
    // Damage taken and fevers are running totals, so the room's share is the difference: 120
    // before and 150 after give 30 taken.
    const float takenBefore = _battle->expeditionInfo ? _battle->expeditionInfo->damageTaken : 0.0f;
    const int feversBefore = GuanacoSystem::Instance ? GuanacoSystem::Instance->FeverCount() : 0;
    _battle->StartRoom(kind);
    result.room = _battle->CurrentRoomNumber;
    float dealt = 0.0f;
    int launched = 0, cancelled = 0;
    const double start = Engine::Time::time;
    // The enemy goes when the map comes back; its figures are read on the way.
    for (bool running = true; running;) {
        // The avatar can be gone by the last frames; the locals then keep the figures last read.
        if (const EnemyBase* live = _battle->enemyInfo.EnemyAvatar) {
            dealt = live->damageTaken;
            launched = live->attacksLaunched;
            cancelled = live->attacksCancelled;
        }
        running = StepFrame(result, start);
    }
    result.gameSeconds = Engine::Time::time - start;
    // The room ended with neither a clear, a defeat nor a timeout seen; PlaySpot counts this as
    // passed.
    if (result.result.empty()) result.result = "Skip";
    result.dealt = dealt;
    result.launched = launched;
    result.cancelled = cancelled;
    if (_battle->expeditionInfo) {
        result.hpLeft = _battle->expeditionInfo->HpLeft();
        result.maxHp = _battle->expeditionInfo->maxHp;
        result.taken = _battle->expeditionInfo->damageTaken - takenBefore;
    }
    result.fevers = (GuanacoSystem::Instance ? GuanacoSystem::Instance->FeverCount() : 0) - feversBefore;
    return result;
}

std::vector<std::string> BattleAutoRun::PlaySpot(const std::vector<RoomType>& route) {
    std::vector<std::string> lines;
    int cleared = 0;
    double seconds = 0.0;
    bool alive = true;
    const size_t rooms = route.empty() ? static_cast<size_t>(MaxRoom()) : route.size();
    while (alive && _battle && _battle->CurBattleState == BattleState::Map &&
           static_cast<size_t>(_battle->CurrentRoomNumber) < rooms) {
        const int next = _battle->CurrentRoomNumber + 1;
        // Rooms count from 1 and the route from 0, so room 1 takes route[0]. The loop's test
        // against `rooms` keeps the index inside the route.
        const RoomResult result = PlayRoom(route.empty() ? DrawKind(next) : route[static_cast<size_t>(next - 1)]);
        lines.push_back(result.Line());
        seconds += result.gameSeconds;
        // GameOver, Timeout and NoBattle end the run after their line is added.
        alive = result.result == "Clear" || result.result == "Skip";
        if (alive) ++cleared;
    }
    // Passing the last planned room also counts as cleared, since a given route may end before the
    // battle itself reports SpotClear.
    const bool spotClear = _battle && (_battle->CurBattleState == BattleState::SpotClear ||
                                       (alive && static_cast<size_t>(_battle->CurrentRoomNumber) >= rooms));
    lines.push_back(Engine::TextFormat::Of("spot {0}: {1}, {2} rooms passed in {3:F1} s, HP {4:F0}", _spotId,
                                           spotClear ? "cleared" : "not cleared", cleared, seconds,
                                           _battle && _battle->expeditionInfo ? _battle->expeditionInfo->HpLeft() : 0.0f));
    return lines;
}

void BattleAutoRun::Leave() {
    if (_battle) _battle->LeaveBattle();
}

} // namespace Korvane
