/*
 * Brings the game up and wires its parts together. StartUp starts the services, creates the
 * managers, restores the language and text size and then loads the profiles. Much of the rest is
 * callbacks through which the battle and the text parameters reach the play data; they look it up
 * when they run, not when they are installed, so they follow a change of profile and must cope
 * with there being none. Once running, Update steps the sponsor screen, and ExitGame asks before
 * Quit stops the program.
 */
#include "shell/GameManager.h"

#include <algorithm>

#include "battle/BattleController.h"
#include "battle/BattleScreen.h"
#include "expedition/AreaUI.h"
#include "expedition/BattleEventRoom.h"
#include "expedition/BattleEventUI.h"
#include "expedition/BattleShopUI.h"
#include "data/DataManager.h"
#include "shell/ExpeditionReturn.h"
#include "shell/ExpeditionRecording.h"
#include "shell/KeyHelpHotkey.h"
#include "shell/tutorial/TutorialHooks.h"
#include "battle/BattleReports.h"
#include "progression/AchievementsManager.h"
#include "data/LocalizedText.h"
#include "data/NpcListData.h"
#include "data/SpotListData.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/services/Analytics.h"
#include "engine/services/CrashReporter.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Localization.h"
#include "framework/PoolManager.h"
#include "framework/TimerManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/localization/KorvaneLocalization.h"
#include "framework/scene/SceneController.h"
#include "framework/ui/PopupUI.h"
#include "framework/ui/UIManager.h"
#include "save/GameSave.h"
#include "save/OptionSettings.h"

namespace Korvane {

using Engine::Log;

void GameManager::StartUp() {
    Log::Info(std::string(ProductName) + " 시작");
    StartCrashReporter();
    StartAnalytics();
    SignInGameServices();
    Engine::World::Instance().MarkPersistent(this);
    // The frame rate is the loop's own: a fixed 1/60 s step headless, capped real time in the window.
    CreateSingletons();
    // Follows CreateSingletons, which creates the localization layer. Language, text size and
    // motion are then in place before the profiles load.
    RestoreLanguage();
    Engine::Localization::SetLargeText(Save::OptionSettings::LoadFontLarge());
    Save::OptionSettings::ApplyMotion();
    Load();
    _profilesLoaded = true;
}

void GameManager::StartCrashReporter() {
    Engine::CrashReporter::Instance().CheckDependencies([](Engine::DependencyStatus status) {
        if (status != Engine::DependencyStatus::Available) {
            Log::Error(std::string("Crash reporter를 사용할 수 없습니다 : ") + Engine::ToString(status));
            return;
        }
        if (!environment.serviceFolder.empty())
            Engine::CrashReporter::Instance().Start(environment.serviceFolder / "crash");
        Log::Info("Crash reporter 사용 가능");
    });
}

void GameManager::StartAnalytics() {
    // The log file is set before the first event, so that game_start can go into it. With an empty
    // folder no file is set, but the event is still raised.
    if (!environment.serviceFolder.empty())
        Engine::Analytics::Instance().SetLogFile(environment.serviceFolder / "analytics.jsonl");
    Engine::Analytics::Instance().LogEvent("game_start");
}

void GameManager::SignInGameServices() {
    auto& services = Engine::GameServices::Instance();
    if (!services.IsAvailable()) {
        Log::Info("GameService 사용 못함.");
        return;
    }
    if (services.IsSignedIn()) {
        Log::Info("이미 GameService에 로그인 되어 있음.");
        return;
    }
    services.SignIn([](bool success, const std::string& error) {
        if (!success) {
            Log::Info("GameService 로그인 실패. error " + error);
            return;
        }
        Log::Info("GameService 로그인 성공.");
        Log::Info("유저 정보 : " + Engine::GameServices::Instance().LocalUserDescription());
        StartAchievements();
    });
}

// Makes the manager at most once: a later call finds Instance set and returns. The function is
// static, so the game manager's own Instance serves as the owner. The reporters are connected
// after LoadAchievements, so no report reaches the manager before that call.
void GameManager::StartAchievements() {
    // Only a signed-in player has achievements; the reporters stay empty otherwise.
    if (AchievementsManager::Instance) return;
    auto* manager = AchievementsManager::CreateInstance(Instance);
    manager->LoadAchievements();
    UserPlayData::reportBlockLevel = [](int level, PuzzleBlockType type) { AchievementsManager::BlockLevel(level, type); };
    BattleReports::combo = [](int combo) { AchievementsManager::Combo(combo); };
    BattleReports::blockPower = [](int power, PuzzleBlockType type) { AchievementsManager::BlockPower(power, type); };
    BattleReports::monsterKilled = [](NpcType type) { AchievementsManager::MonsterBook(type); };
    BattleReports::spotClear = [](int spot, unsigned days) { AchievementsManager::SpotClear(spot, days); };
}

// The order carries dependencies. The battle controller must exist before the screen, the event
// room and the two expedition services are installed on it, and the event room before the event
// window and shop that take it.
void GameManager::CreateSingletons() {
    DataManager::CreateInstance(this);
    Nuvio::PoolManager::CreateInstance(this);
    Nuvio::SceneController::CreateInstance(this);
    Nuvio::KorvaneLocalization::CreateInstance(this);
    ConnectTextParameters();
    // Load may return null; then no exit hook is set, and OpenAreaMap has its own check for a
    // missing manager.
    if (auto* ui = Nuvio::UIManager::Load(this)) ui->CallExitGameUI = [] {
        if (Instance) Instance->ExitGame();
    };
    Nuvio::SoundManager::Load(this);
    BattleController* battle = BattleController::CreateInstance(this);
    battle->openAreaMap = OpenAreaMap;
    ConnectMonsterBook(*battle);
    BattleScreen::Install(*battle);
    BattleEventRoom& eventRoom = BattleEventRoom::Install(*battle);
    BattleEventUI::Follow(eventRoom);
    BattleShopUI::Install(eventRoom);
    Tutorial::TutorialHooks::Install();
    KeyHelpHotkey::Install();
    Nuvio::TimerManager::CreateInstance(this);
    // The rewarded videos: the game's own sponsor screen.
    if (BattleController::Instance) ExpeditionReturn::Install(*BattleController::Instance, &SponsorScreen());
    // Every expedition is recorded and kept in the run history with its replay.
    if (BattleController::Instance) ExpeditionRecording::Install(*BattleController::Instance);
}

// A function-local static: it is built on the first call and lives until the program ends, so the
// address given to ExpeditionReturn stays valid. Update steps this same screen.
Engine::SponsorScreen& GameManager::SponsorScreen() {
    static Engine::SponsorScreen screen;
    return screen;
}

void GameManager::Update() { SponsorScreen().Step(Engine::Time::deltaTime); }

void GameManager::ConnectMonsterBook(BattleController& battle) {
    // The battle tells who it met and who fell; the book keeps it with the play data.
    battle.onEnemyMet = [](int npcId) {
        if (GameSave::CurrentPlayData) GameSave::CurrentPlayData->monsterBook.RecordMonsterMeetCount(npcId);
    };
    // Each kill records the size and then makes exactly one of the two kill calls. The save comes
    // before the achievement report, so the book is written by the time the report goes out.
    battle.onEnemyKilled = [](int npcId, bool perfect, float size) {
        if (!GameSave::CurrentPlayData) return;
        MonsterRecordBook::MonsterBook& book = GameSave::CurrentPlayData->monsterBook;
        book.RecordMonsterSize(npcId, size);
        if (perfect) book.RecordMonsterPerfectKill(npcId);
        else book.RecordMonsterKill(npcId);
        GameSave::SaveCurrentUserPlayData();
        // The kill is in the book: its kind's book achievement may be complete now.
        if (BattleReports::monsterKilled && NpcListData::LoadedData)
            if (const NpcData* npc = NpcListData::LoadedData->GetNpcData(npcId)) BattleReports::monsterKilled(npc->npcType);
    };
}

// The battle calls this through its openAreaMap hook. The result is null when there is no UI
// manager, so the caller has to manage without a map window.
IBattleAreaMap* GameManager::OpenAreaMap() {
    auto* ui = Nuvio::UIManager::Instance;
    if (!ui) return nullptr;
    // One map window per expedition: a hidden one is the expedition's own, shown again.
    if (auto* open = ui->GetUI<AreaUI>()) return open;
    return ui->ShowUI<AreaUI>();
}

// An empty optional means there is no value to show, as when no play data is loaded. The spot's
// name also needs the data manager, its spot list and an entry for the current spot; any of them
// missing gives the same empty result.
void GameManager::ConnectTextParameters() {
    auto& sources = Nuvio::KorvaneLocalization::sources;
    sources.lastPlayedProfileName = []() -> std::optional<std::string> {
        return GameSave::UserProfile.lastPlayedProfile;
    };
    sources.playSpotNameKey = []() -> std::optional<std::string> {
        if (!GameSave::CurrentPlayData || !DataManager::Instance) return std::nullopt;
        auto* spots = DataManager::Instance->GetSpotListData();
        const SpotData* spot = spots ? spots->GetSpotData(GameSave::CurrentPlayData->PlaySpot()) : nullptr;
        if (!spot) return std::nullopt;
        return spot->name;
    };
    sources.playDate = []() -> std::optional<std::uint32_t> {
        if (!GameSave::CurrentPlayData) return std::nullopt;
        return static_cast<std::uint32_t>(GameSave::CurrentPlayData->playDate);
    };
}

// The system language goes first, so that a stored choice can still replace it.
void GameManager::RestoreLanguage() {
    // The language chosen in the options, as the localization layer stored it: its tables may
    // have been read with their first language already.
    // With no stored choice the program starts in the system's language.
    if (environment.systemLanguage) Engine::Localization::UseSystemLanguage();
    const std::string stored = Engine::Preferences::GetString(Engine::Localization::Prefs_Language);
    const auto& languages = Engine::Localization::Languages();
    // A choice that is already current needs no second switch. One that is not among the offered
    // languages is ignored below, which leaves the current language in use.
    if (stored.empty() || stored == Engine::Localization::CurrentLanguage()) return;
    if (std::find(languages.begin(), languages.end(), stored) != languages.end()) Engine::Localization::SetLanguage(stored);
}

bool GameManager::Load() { return GameSave::LoadProfile(); }

bool GameManager::Save() { return GameSave::SaveProfile(); }

// The popup answers later through its callback, which therefore looks Instance up again instead of
// holding on to this object. Anything but a yes leaves the game running.
void GameManager::ExitGame() {
    _popups.ShowYesNo("System/GameExit", {}, [](bool yes) {
        if (!yes || !Instance) return;
        Log::Info("게임 종료");
        Instance->Quit();
    });
}

// Saves nothing itself: whatever has to be kept must be saved before this call.
void GameManager::Quit() {
    _quitRequested = true;
    Engine::Application::Quit(); // the runner stops after this frame
}

} // namespace Korvane
