/*
 * Plays a campaign by pressing the game's own widgets until the last spot is cleared, the
 * expedition limit is reached or progress stalls. Start loads the level-up tracks, hooks the
 * battle controller and starts the auto player and Loop. Loop answers open windows first, leaves a
 * running battle to the auto player, and starts a VillageVisit once the village is the top window.
 * The visit spends what was gathered and sets out again. OnStateChange and NoteLeave turn battle
 * events into Expedition records, whose count drives both the limit and the next seed.
 */
#include "shell/CampaignPlayer.h"

#include <algorithm>
#include <climits>

#include "battle/BattleFailUI.h"
#include "battle/BattleSave.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "expedition/AutoPlayer.h"
#include "expedition/EndingUI.h"
#include "data/DataManager.h"
#include "data/SpotListData.h"
#include "expedition/WorldMap.h"
#include "expedition/WorldMapSpotButton.h"
#include "expedition/WorldMapUI.h"
#include "framework/ui/PopupUI.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIProbe.h"
#include "progression/LevelUpTrack.h"
#include "progression/MasteryTree.h"
#include "save/GameSave.h"
#include "save/UserPlayData.h"
#include "shell/DoubleRewardUI.h"
#include "shell/TitleUI.h"
#include "shell/VillageUI.h"
#include "shell/tutorial/TutorialUI.h"

namespace Korvane {

namespace {

// The policy's orders (docs/campaign.md): hitting first, then staying alive, then gathering.
const LevelUpTrack LevelUpOrder[] = {
    LevelUpTrack::ForBlock(PuzzleBlockType::Attack1), LevelUpTrack::ForBlock(PuzzleBlockType::Attack2),
    LevelUpTrack::ForMaxHp(),                         LevelUpTrack::ForBlock(PuzzleBlockType::Shield),
    LevelUpTrack::ForMaxShield(),                     LevelUpTrack::ForBlock(PuzzleBlockType::Pickax),
    LevelUpTrack::ForBlock(PuzzleBlockType::Grape)};
// An earlier entry wins only between masteries of equal level, because NextMastery compares levels
// first.
constexpr MasteryType MasteryOrder[] = {
    MasteryType::BlockMaxPower, MasteryType::ItemSlot,    MasteryType::ShieldStartRatio,
    MasteryType::DecreaseCancelCount, MasteryType::ShieldKeepRaio, MasteryType::IncreaseOre,
    MasteryType::IncreaseFood,  MasteryType::IncreaseCoin, MasteryType::IncreaseCoinSell};
// The village shop's products, the rare one first.
constexpr const char* ShopProducts[] = {"rareProduct", "highRankOreProduct", "highRankFoodProduct"};
// Loop guards: no visit presses for ever when a press changes nothing.
constexpr int MaxBuysPerVisit = 200;

// Null also for a window that exists but is not both activated and showing, so the result doubles
// as the test for an open window.
template <typename T>
T* OpenWindow() {
    auto* ui = Nuvio::UIManager::Instance;
    T* window = ui ? ui->GetUI<T>() : nullptr;
    return window && window->IsActivated() && window->IsShowing() ? window : nullptr;
}

bool Press(Engine::Widget* widget) { return Nuvio::UIProbe::Press(widget); }

// The widget of that name in the topmost open window that has one, pressed if it can be.
bool Press(std::string_view name) { return Press(Nuvio::UIProbe::Find(name)); }

// Searches one window only, unlike Press by name, which takes the topmost window that has the
// widget; shared names such as CloseButton need this.
template <typename T>
bool PressIn(std::string_view name) {
    T* window = OpenWindow<T>();
    return window && Press(window->FindByName(name));
}

UserPlayData* Player() { return GameSave::CurrentPlayData.get(); }

} // namespace

std::string CampaignPlayer::Expedition::Line() const {
    std::string items;
    // Each entry brings its own leading space, because the format puts the list straight after the
    // word loot: item 3 held twice gives "loot 3x2".
    for (const auto& [id, count] : loot) items += Engine::TextFormat::Of(" {0}x{1}", id, count);
    return Engine::TextFormat::Of("expedition {0}: spot {1} {2}, rooms {3}, {4:F1} s, HP {5:F0}/{6:F0}, loot{7}", number,
                                  spot, result, rooms, gameSeconds, hpLeft, maxHp, items.empty() ? " none" : items);
}

// Picks the lowest level among the tracks that can be raised now. The strict comparison keeps the
// earlier track on a tie: levels 3, 2, 2 give the second. The name returned completes
// "LevelUpEntry_" in VillageVisit, and an empty one ends the buying there.
std::string CampaignPlayer::NextLevelUp() const {
    const UserPlayData* player = Player();
    if (!player) return {};
    std::string best;
    int bestLevel = INT_MAX;
    for (const LevelUpTrack& track : _tracks) {
        if (track.Check(*player) != LevelUpRefusal::None) continue;
        if (const int level = track.CurrentLevel(*player); level < bestLevel) {
            bestLevel = level;
            best = track.KeyName();
        }
    }
    return best;
}

std::string CampaignPlayer::NextMastery() const {
    const UserPlayData* player = Player();
    const MasteryTree* tree = _masteryTree.get();
    if (!player || !tree) return {};
    std::string best;
    int bestLevel = INT_MAX;
    for (MasteryType type : MasteryOrder) {
        if (!tree->Check(type, *player).Allowed()) continue;
        if (const int level = player->mastery.GetMasteryLevel(type); level < bestLevel) {
            bestLevel = level;
            // The enum's name completes "MasteryNode_" in VillageVisit, so the widget names have
            // to match it.
            best = Engine::EnumToString(type);
        }
    }
    return best;
}

int CampaignPlayer::ChooseSpot() const {
    const UserPlayData* player = Player();
    // spotProgress is one ahead of the spots cleared: 4 means 3 cleared and spot 4 next. A play
    // data not yet started holds 0, which the clamp turns from -1 into 0, giving spot 1.
    const int cleared = player ? std::clamp(static_cast<int>(player->spotProgress) - 1, 0, LastSpot) : 0;
    const int next = std::min(cleared + 1, LastSpot);
    const SpotListData* spots = DataManager::Instance ? DataManager::Instance->GetSpotListData() : nullptr;
    if (!player || !spots) return next;
    // The track the level-ups would raise next: the lowest level, ties in the policy's order.
    const BaseLevel* row = nullptr;
    int lowest = INT_MAX;
    for (const LevelUpTrack& track : _tracks) {
        // Asks only for a next row, not for Check as NextLevelUp does, because the items of this
        // track may still be short and the search below is for them.
        if (!track.GetNextLevelInfo(*player)) continue;
        if (const int level = track.CurrentLevel(*player); level < lowest) {
            lowest = level;
            row = track.GetBaseLevelInfo(*player);
        }
    }
    if (!row) return next;
    const auto ids = row->LevelUpItems();
    const auto counts = row->LevelUpItemCounts();
    for (size_t i = 0; i < ids.size(); ++i) {
        // Skips empty slots, coins, which are not looked up in the ore and food columns, and items
        // already held in full. Holding 3 of 5 goes on to the search.
        if (ids[i] <= 0 || ids[i] == Inventory::Item_Coin || player->GetItemCount(ids[i]) >= counts[i]) continue;
        // The short ore or food: the spot where it is common, else where it is the uncommon find.
        for (bool common : {true, false})
            for (int spot = 1; spot < next; ++spot)
                if (const SpotData* data = spots->GetSpotData(spot)) {
                    // The common pass covers every spot below next before the uncommon pass
                    // begins, so a common find at spot 4 beats an uncommon one at spot 2. Within a
                    // pass the lowest spot wins.
                    const int ore = common ? data->ore_common : data->ore_uncommon;
                    const int food = common ? data->food_common : data->food_uncommon;
                    if (ids[i] == ore || ids[i] == food) return spot;
                }
    }
    // Also reached when only coins are short or no spot below next yields the missing item.
    return next;
}

// Has to agree with the count in ChooseSpot; Loop compares it with LastSpot to recognise the
// ending.
int CampaignPlayer::SpotsCleared() const {
    const UserPlayData* player = Player();
    return player ? std::clamp(static_cast<int>(player->spotProgress) - 1, 0, LastSpot) : 0;
}

void CampaignPlayer::Start(int expeditions, std::uint64_t seed) {
    _limit = expeditions;
    _seed = seed;
    // Everything drawn before the first expedition (the village shop's stock) comes from the seed
    // too, whatever ran before in this program.
    Engine::Random::SeedStreams(seed);
    // Each track is loaded as a copy, and one that fails to load is left out. The rest keep their
    // order, which settles ties later.
    _tracks.clear();
    for (LevelUpTrack track : LevelUpOrder)
        if (track.Load()) _tracks.push_back(std::move(track));
    _masteryTree = MasteryTree::Load();
    _done = false;
    _lastProgressAt = Engine::Time::time;
    if (BattleController* battle = BattleController::Instance) {
        // The subscription lasts as long as its handle, so it is kept in a member and released in
        // OnDestroy.
        _stateSub = battle->OnBattleStateChange.SubscribeScoped([this](BattleState p, BattleState n) { OnStateChange(p, n); });
        // The loot is read as the expedition ends, before the village takes it in.
        _previousLeave = battle->onLeave;
        battle->onLeave = [this] {
            NoteLeave();
            if (_previousLeave) _previousLeave();
        };
    }
    AutoPlayer* autoPlayer = AutoPlayer::CreateInstance(this);
    autoPlayer->Seed(seed);
    autoPlayer->StartAutoPlay();
    _loop = StartRoutine(Loop());
}

void CampaignPlayer::OnDestroy() {
    if (BattleController* battle = BattleController::Instance; battle && _previousLeave) battle->onLeave = _previousLeave;
    _stateSub = {};
}

// Only marks the end and halts the auto player; a call from outside Loop ends that routine at its
// next step.
void CampaignPlayer::Stop(std::string reason) {
    _done = true;
    _stopReason = std::move(reason);
    if (AutoPlayer::Instance) AutoPlayer::Instance->StopAutoPlay();
}

void CampaignPlayer::OnStateChange(BattleState previous, BattleState next) {
    BattleController* battle = BattleController::Instance;
    // Loading starts a fresh record and clears the outcome flags, so nothing carries over from the
    // expedition before. Numbers start at 1: with three records stored, this one is 4.
    if (next == BattleState::WaitLoad) {
        _current = Expedition();
        _current.number = static_cast<int>(_expeditions.size()) + 1;
        _current.spot = battle && battle->battleInfo ? battle->battleInfo->spotData.id : 0;
        _startedAt = Engine::Time::time;
        _inExpedition = true;
        _cleared = _defeated = false;
    }
    if (!_inExpedition || !battle) return;
    if (next == BattleState::SpotClear) _cleared = true;
    if (next == BattleState::GameOver) _defeated = true;
    // A rebirth takes back the defeat, so leaving afterwards counts as "left" unless the spot is
    // cleared or the party falls again.
    if (next == BattleState::Rebirth) _defeated = false;
    if (next == BattleState::Ready && previous != BattleState::Rebirth) _current.rooms = battle->CurrentRoomNumber;
    // Refreshed at each state change, so the record ends with the last reading before NoteLeave.
    if (battle->expeditionInfo) {
        _current.hpLeft = battle->expeditionInfo->HpLeft();
        _current.maxHp = battle->expeditionInfo->maxHp;
    }
}

void CampaignPlayer::NoteLeave() {
    BattleController* battle = BattleController::Instance;
    if (!_inExpedition) return;
    // Cleared first, so a second leave call cannot store the same expedition twice.
    _inExpedition = false;
    // A clear outranks a defeat, and with neither flag set the party simply left.
    _current.result = _cleared ? "cleared" : _defeated ? "defeated" : "left";
    _current.gameSeconds = Engine::Time::time - _startedAt;
    if (battle && battle->battleSave)
        for (const auto& [id, count] : battle->battleSave->battleInventory.items) _current.loot[id] = count.Get();
    _expeditions.push_back(_current);
    // Apart from Start, only a finished expedition resets this clock, so StuckSeconds has to cover
    // a village visit and a whole expedition together.
    _lastProgressAt = Engine::Time::time;
}

// The windows that hold up a village visit. AfterPress waits for them to go, while Loop closes
// them through AnswerWindows.
bool CampaignPlayer::InterruptOpen() const {
    return OpenWindow<Tutorial::TutorialUI>() || OpenWindow<Nuvio::PopupUI>() || OpenWindow<DoubleRewardUI>() ||
           OpenWindow<BattleFailUI>() || OpenWindow<EndingUI>();
}

// Makes at most one successful press per call and returns whether it did. The order is the
// priority: an open tutorial is answered before a popup, and if its button cannot be pressed yet,
// the result is false without trying the windows below.
bool CampaignPlayer::AnswerWindows() {
    if (OpenWindow<Tutorial::TutorialUI>()) return PressIn<Tutorial::TutorialUI>("TutorialButton");
    if (OpenWindow<Nuvio::PopupUI>())
        return PressIn<Nuvio::PopupUI>("OKButton") || PressIn<Nuvio::PopupUI>("YesButton");
    // Only while the party is down: the window may still be closing after a rebirth.
    const BattleController* battle = BattleController::Instance;
    if (OpenWindow<BattleFailUI>() && battle && battle->CurBattleState == BattleState::GameOver)
        return PressIn<BattleFailUI>("RebirthButton") || PressIn<BattleFailUI>("VillageButton");
    // The sponsor clip is not watched: the loot comes home as it is.
    if (OpenWindow<DoubleRewardUI>()) return PressIn<DoubleRewardUI>("CollectButton");
    if (OpenWindow<EndingUI>()) return PressIn<EndingUI>("ReturnButton");
    if (auto* title = OpenWindow<TitleUI>()) {
        // While the creation panel is visible a profile has to be made first; StartButton is
        // pressed on a later step, once the panel is gone.
        if (auto* create = title->FindByName("objectCreateNewProfileUI"); create && create->IsVisible()) {
            if (auto* field = title->FindByName<Engine::InputField>("inputField")) field->SetText(ProfileName);
            return Press(title->FindByName("CreateButton"));
        }
        return Press(title->FindByName("StartButton"));
    }
    return false;
}

Engine::Routine CampaignPlayer::Loop() {
    for (;;) {
        co_await Engine::Seconds(StepSeconds);
        if (_done) co_return;
        // Checked before windows and battles, so one that never ends is caught as well.
        if (Engine::Time::time - _lastProgressAt > StuckSeconds) {
            Stop("stuck: " + Nuvio::UIProbe::TopWindowName());
            co_return;
        }
        // After a press the step ends, giving the window time to react before anything else is
        // judged.
        if (AnswerWindows()) continue;
        const BattleController* battle = BattleController::Instance;
        if (battle && battle->NowPlaying()) continue; // the auto player's
        // A profile that already has every spot cleared still plays one expedition before the
        // campaign ends.
        if (SpotsCleared() >= LastSpot && !_expeditions.empty()) {
            Stop("ending");
            co_return;
        }
        if (static_cast<int>(_expeditions.size()) >= _limit) {
            Stop("limit");
            co_return;
        }
        // The village has to be the top window and no visit may be running; otherwise two visits
        // would press the same widgets in turn.
        if (!_visit.IsRunning() && OpenWindow<VillageUI>() && Nuvio::UIProbe::TopWindowName() == "VillageUI")
            _visit = StartRoutine(VillageVisit());
    }
}

// The fixed wait comes first so that a window opened by the press has time to show; checking at
// once could miss it. Loop must keep running meanwhile, since it does the answering.
Engine::Routine CampaignPlayer::AfterPress() {
    co_await Engine::Seconds(ClickSeconds);
    co_await Engine::Until([this] { return !InterruptOpen(); });
}

// One visit: missions, level-ups, masteries, the shop, then the world map's next spot. Every press
// is followed by a pause for the window to answer and for any tutorial or popup to be read.
Engine::Routine CampaignPlayer::VillageVisit() {
    auto pause = [this] { return Engine::WaitFor(StartRoutine(AfterPress())); };

    if (Press("MissionButton")) {
        co_await pause();
        for (int slot = 1; slot <= 3; ++slot) {
            // A slot that cannot be pressed is skipped without a pause.
            if (!Press("missionSlot" + std::to_string(slot))) continue;
            co_await pause();
            if (Press("completeButton")) {
                co_await pause();
            }
        }
        Press("CloseButton");
        co_await pause();
    }
    if (Press("LevelUpButton")) {
        co_await pause();
        for (int n = 0; n < MaxBuysPerVisit; ++n) {
            // Asked again each round, because a purchase changes both levels and items: from
            // levels 1 and 1, the first track goes to 2 and the second is next.
            const std::string next = NextLevelUp();
            if (next.empty() || !Press("LevelUpEntry_" + next)) break;
            co_await pause();
            if (!Press("levelUpButton")) break;
            co_await pause();
        }
        Press("CloseButton");
        co_await pause();
    }
    if (Press("MasteryButton")) {
        co_await pause();
        for (int n = 0; n < MaxBuysPerVisit; ++n) {
            const std::string next = NextMastery();
            if (next.empty() || !Press("MasteryNode_" + next)) break;
            co_await pause();
            // The result is kept until the info window is closed, so that breaking off leaves the
            // mastery window itself for the CloseButton below.
            const bool learned = Press("learnButton");
            co_await pause();
            Press(Nuvio::UIProbe::Find("MasteryInfoUI", "CloseButton"));
            co_await pause();
            if (!learned) break;
        }
        Press("CloseButton");
        co_await pause();
    }
    if (Press("ShopButton")) {
        co_await pause();
        // One of each product that the coins left after the levels can pay for.
        for (const char* product : ShopProducts) {
            Engine::Widget* group = Nuvio::UIProbe::Find(product);
            auto* count = group ? group->FindByName<Engine::Slider>("buyCount") : nullptr;
            if (!count || !count->IsVisible() || !count->interactable) continue;
            count->SetValue(1.0f);
            if (Press(group->FindByName("buyButton"))) {
                co_await pause();
            }
        }
        Press("CloseButton");
        co_await pause();
    }
    if (Press("WorldMapButton")) {
        co_await pause();
        // Each expedition gets its own seed, whatever the visit drew before: with seed 100 and two
        // records stored, the third runs on 103.
        Engine::Random::SetGivenSeed(_seed + _expeditions.size() + 1);
        // The map opens on its next target; a spot to farm is chosen as a finger's tap does.
        auto* map = OpenWindow<WorldMapUI>();
        // ChooseSpot runs after the purchases, so it judges shortages by what is left. Its spot
        // number serves directly as the button type.
        if (WorldMap* world = map ? map->worldMap : nullptr)
            if (WorldMapSpotButton* button = world->Button(static_cast<WorldMapButtonType>(ChooseSpot())))
                world->Select(button, false);
        // A spot chosen by a tap wants a second one to set out; the next target only one.
        for (int tap = 0; tap < 2 && OpenWindow<WorldMapUI>(); ++tap) {
            PressIn<WorldMapUI>("SpotNameButton");
            co_await pause();
        }
        // Does nothing when the party has set out; otherwise it closes the map so that Loop can
        // start another visit.
        PressIn<WorldMapUI>("CloseButton");
    }
}

} // namespace Korvane
