/*
 * Runs a recorded expedition in place of the player's game and then puts that game back. Start
 * builds the single session in _current; its constructor sets aside the player's state, swaps in a
 * store in memory and begins the playback, which calls Enter to load the recorded data and enter
 * the expedition. OnEnded and OnFrame only mark the session as ended; OnFrame then calls Finish,
 * which gives everything back, destroys the session and reports the outcome. Drop takes a shorter
 * way out, with GiveBack but no report.
 */
#include "shell/ReplaySession.h"

#include <algorithm>

#include "battle/BattleController.h"
#include "battle/BattleResumeStore.h"
#include "engine/GameLoop.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Localization.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "framework/ui/Korvane_Layer.h"
#include "engine/ui/Text.h"
#include "expedition/EndingUI.h"
#include "expedition/WorldMapSpotEntry.h"
#include "framework/ui/UIManager.h"
#include "save/GameSave.h"
#include "shell/DoubleRewardUI.h"
#include "shell/ExpeditionRecording.h"

namespace Korvane {

namespace {
// "Replay · Esc stops it" over everything while a replay plays. It is no window: it takes no
// touch or key and the window stack never sees it, so it cannot change what the replay does.
Engine::Widget* ShowBanner() {
    // A canvas of its own on the top layer, outside the window stack and kept over scene loads:
    // above the fight's screens, whatever opens later.
    auto* canvas = Engine::World::Instance().Create<Engine::Canvas>("ReplayBanner");
    Engine::World::Instance().MarkPersistent(canvas);
    canvas->renderLayer = Nuvio::Korvane_Layer::RenderLayer_UITop;
    canvas->Stretch();
    auto* plate = canvas->AddChild<Engine::Panel>("ReplayBannerPlate");
    plate->raycastTarget = false;
    plate->color = Engine::Color{18, 16, 28, 210};
    plate->radius = 20.0f;
    plate->Place({0.5f, 0.0f}, {0.0f, 150.0f}, {420.0f, 56.0f});
    auto* text = plate->AddChild<Engine::Text>("textReplayBanner");
    text->Stretch(12, 4, 12, 4);
    text->fontSize = 26.0f;
    text->bold = true;
    text->bestFit = true;
    text->minFontSize = 14.0f;
    text->SetLocalKey("RunHistory/ReplayBanner");
    return canvas;
}

void UseTextSettings(const std::string& language, bool large) {
    // An empty language keeps the current one. LocalizeAll comes last, so the texts it refreshes
    // see both settings.
    if (!language.empty()) Engine::Localization::SetLanguage(language);
    Engine::Localization::SetLargeText(large);
    Engine::Localization::LocalizeAll();
}
} // namespace

// When the text cannot be read, the result is false and onEnded is not called.
bool ReplaySession::StartText(const std::string& text, std::function<void(const Outcome&)> onEnded) {
    std::string error;
    auto replay = Save::ExpeditionReplay::Read(text, error);
    if (!replay) {
        Engine::Log::Error("리플레이를 읽을 수 없습니다: " + error);
        return false;
    }
    return Start(std::move(*replay), std::move(onEnded));
}

bool ReplaySession::Start(Save::ExpeditionReplay replay, std::function<void(const Outcome&)> onEnded) {
    auto* battle = BattleController::Instance;
    // These checks protect what follows: the constructor uses ExpeditionRecording::Instance
    // unchecked, and Enter needs a current profile whose file names it can write under.
    if (_current || !battle || battle->NowPlaying() || !ExpeditionRecording::Instance || !GameSave::HasCurrentProfile()) {
        Engine::Log::Error("리플레이를 시작할 수 없습니다: a replay or an expedition runs, or no game is up");
        return false;
    }
    _current.reset(new ReplaySession(std::move(replay), std::move(onEnded)));
    return true;
}

// _playback is built from the _replay member, since the parameter has been moved from by then.
// This relies on _replay being declared before _playback in the class.
ReplaySession::ReplaySession(Save::ExpeditionReplay replay, std::function<void(const Outcome&)> onEnded)
    : _replay(std::move(replay)), _onEnded(std::move(onEnded)),
      _playback(_replay.Records(), _replay.startFrame, _replay.startTime) {
    Engine::Log::Info("리플레이 시작: spot " + std::to_string(_replay.spotID) + ", seed " + std::to_string(_replay.seed));
    // Everything GiveBack restores is read here, before the store is exchanged and the playback
    // begins, so that none of it is already the replay's.
    _language = Engine::Localization::CurrentLanguage();
    _largeText = Engine::Localization::IsLargeText();
    _givenSeed = Engine::Random::GivenSeed();
    _time = Engine::Time::time;
    _frame = Engine::Time::frameCount;
    _playerData = GameSave::CurrentPlayData;
    // From here on, preference writes go to memory, and the player's own store waits in
    // _playerStore.
    _playerStore = Engine::Preferences::ExchangeBackend(std::make_unique<Engine::MemoryPreferenceBackend>());
    // The same way in as the game's own: the records as the store gives them back.
    GameSave::SaveProfile();
    // The callback captures this object, so GiveBack clears it before the session is destroyed.
    ExpeditionRecording::Instance->onReplayEnded = [this](const Save::RunRecord& run) { OnEnded(run); };
    _frameSub = Engine::GameLoop::Instance().onUpdate.SubscribeScoped([this] { OnFrame(); });
    _playback.Begin([this] { Enter(); });
    _banner = ShowBanner();
}

ReplaySession::~ReplaySession() = default;

void ReplaySession::Enter() {
    ProfileInfo* profile = GameSave::CurrentUserProfile();
    if (!profile) return;
    // The recorded texts are stored under the current profile's file names, so the ordinary
    // loading code picks them up from the memory store. An empty resume record means the
    // expedition starts fresh, with a null resume.
    Engine::Preferences::SetString(profile->GetPlayDataFileName(), _replay.playData);
    Engine::Preferences::SetString(profile->GetBattleDataFileName(), _replay.resumeRecord);
    GameSave::LoadCurrentUserPlayData();
    std::shared_ptr<BattleSave> resume = _replay.resumeRecord.empty() ? nullptr : BattleResumeStore::Load();
    UseTextSettings(_replay.language, _replay.largeText);
    // Language, text size and seed are in place before the expedition is entered, so it begins
    // under the recorded conditions.
    Engine::Random::SetGivenSeed(_replay.seed);
    if (!WorldMapSpotEntry::Enter(_replay.spotID, std::move(resume))) {
        // Only marks the end. Calling Finish here would destroy _playback while it is still
        // running this callback; the next OnFrame does it instead.
        _outcome.problem = "its expedition could not be entered";
        _ended = true;
    }
}

void ReplaySession::OnEnded(const Save::RunRecord& run) {
    _ended = true;
    _outcome.replayed = run;
    // A stopped run is kept in the outcome but not compared, as it cannot be expected to reach the
    // recorded end.
    if (_outcome.stopped) return;
    // Differences gives a text, and an empty one means that the two ends match.
    _outcome.problem = _replay.end.Differences(run);
    _outcome.matched = _outcome.problem.empty();
}

void ReplaySession::OnFrame() {
    auto* battle = BattleController::Instance;
    // _leaving makes this happen once, however many frames the leaving takes. _outcome.stopped is
    // set before LeaveBattle, so OnEnded already sees it if the call ends the run at once.
    if (!_ended && _playback.StopAsked() && battle && battle->NowPlaying() && !_leaving) {
        _leaving = true;
        _outcome.stopped = true;
        battle->LeaveBattle();
    }
    // With 3000 recorded frames the limit is 3000 + 600 = 3600: frame 3600 still passes, and frame
    // 3601 counts as lost.
    if (!_ended && _playback.Frame() > _replay.frames + EndGrace) {
        _outcome.problem = "it did not reach its end in " + std::to_string(_replay.frames + EndGrace) + " frames";
        _ended = true;
        if (battle && battle->NowPlaying()) battle->LeaveBattle();
    }
    if (_ended) Finish();
}

// Leaves the onEnded callback uncalled and logs nothing. With no replay playing it does nothing.
void ReplaySession::Drop() {
    if (!_current) return;
    _current->GiveBack();
    _current.reset();
}

void ReplaySession::Finish() {
    // What its end opened (the double reward, the ending) belongs to the replay.
    if (auto* ui = Nuvio::UIManager::Instance) {
        ui->CloseUI<DoubleRewardUI>();
        ui->CloseUI<EndingUI>();
    }
    GiveBack();
    if (_outcome.stopped) Engine::Log::Info("리플레이를 멈췄습니다");
    else if (_outcome.matched) Engine::Log::Info("replay: the end is the recorded one");
    else Engine::Log::Error("replay: the end differs from the recorded one: " + _outcome.problem);
    // The outcome and the callback move to locals because the reset destroys the members. The
    // callback runs last, when the player's state is back and _current is empty, so it can start
    // another replay.
    const Outcome outcome = _outcome;
    auto onEnded = std::move(_onEnded);
    _current.reset(); // this object goes here
    if (onEnded) onEnded(outcome);
}

void ReplaySession::GiveBack() {
    // Playback and frame updates stop first, so no recorded input or OnFrame call reaches the
    // player's restored game.
    _playback.End();
    _frameSub.Reset();
    if (_banner) _banner->Destroy();
    _banner = nullptr;
    if (ExpeditionRecording::Instance) ExpeditionRecording::Instance->onReplayEnded = nullptr;
    // Without a store set aside there is nothing further to restore.
    if (!_playerStore) return;
    Engine::Preferences::ExchangeBackend(std::move(_playerStore));
    GameSave::CurrentPlayData = _playerData;
    UseTextSettings(_language, _largeText);
    Engine::Random::SetGivenSeed(_givenSeed);
    // The clock never runs back for the player's own game.
    const double played = Engine::Time::time - _replay.startTime;
    // Takes the later of the current clock and the player's old clock plus the time played. If the
    // replay ran from 1000 to 1120 and the player's clock stood at 5000, the result is 5120; had
    // it stood at 50, the clock would stay at 1120 rather than drop to 170. The frame count
    // follows the same rule.
    Engine::Time::time = std::max(Engine::Time::time, _time + played);
    Engine::Time::frameCount = std::max(Engine::Time::frameCount, _frame + _playback.Frame());
}

} // namespace Korvane
