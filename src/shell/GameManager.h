// The game's long-lived root: starts the platform services, creates every singleton in its fixed
// order, loads the profile list, and asks before the game ends.
#pragma once
#include "engine/services/RewardedVideo.h"
#include "framework/StaticInstance.h"
#include "shell/GameEnvironment.h"
#include "shell/GameServiceStatus.h"
#include "shell/ShellPopups.h"

namespace Korvane {

class BattleController;
class IBattleAreaMap;

class GameManager : public Nuvio::StaticInstance<GameManager> {
public:
    static constexpr const char* ProductName = "Korvane";

    static inline GameEnvironment environment;

    GameManager() : Nuvio::StaticInstance<GameManager>("GameManager") {}

    // The start-up sequence, run once right after the manager is created.
    void StartUp();
    // Steps the game's sponsor screen (the rewarded videos) with the frame.
    void Update() override;

    static bool Load();
    static bool Save();
    // The exit question; Yes ends the game.
    void ExitGame();
    bool QuitRequested() const { return _quitRequested; }
    bool ProfilesLoaded() const { return _profilesLoaded; }

    ShellPopups& Popups() { return _popups; }
    const GameServiceStatus& ServiceStatus() const { return _services; }
    Engine::ICloudStore* CloudStore() const { return environment.cloud; }

private:
    void StartCrashReporter();
    void StartAnalytics();
    void SignInGameServices();
    void CreateSingletons();
    static void StartAchievements();
    static void ConnectTextParameters();
    // The battle's way to its area map window (BattleController::openAreaMap).
    static IBattleAreaMap* OpenAreaMap();
    static Engine::SponsorScreen& SponsorScreen();
    // Meetings, kills and sizes from the battle into the current play data's monster book.
    static void ConnectMonsterBook(BattleController& battle);
    static void RestoreLanguage();
    void Quit();

    ShellPopups _popups;
    GameServiceStatus _services;
    bool _quitRequested = false;
    bool _profilesLoaded = false;
};

} // namespace Korvane
