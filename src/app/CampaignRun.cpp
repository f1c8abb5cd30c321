/*
 * Plays the game headless against an in-memory profile and reports how far it got and how fast.
 * Run turns the command line into a call of Play, which sets up the saves, starts the game and a
 * CampaignPlayer, then steps the game loop until the player is done or the game-time cap is
 * reached. Play changes global state (preferences backend, environment, loop, static instances)
 * and takes it down again before it returns its Outcome, which Summary and Speed only format.
 */
#include "CampaignRun.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "CommandLine.h"
#include "GameRun.h"
#include "SaveSetup.h"
#include "engine/FolderCloudStore.h"
#include "engine/GameLoop.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "framework/StaticInstance.h"
#include "shell/CampaignPlayer.h"
#include "shell/GameManager.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder under the system's temporary folder, removed when the run ends.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "korvane-campaign-XXXXXX").string();
        // mkdtemp replaces the X characters inside the buffer, so pattern holds the real name
        // afterwards. On failure _path stays empty and Play runs without a cloud store.
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        if (!_path.empty()) fs::remove_all(_path, ignored);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// Game seconds the run may take at most, whatever happens (the player's own stuck check comes first).
double GameTimeCap(int expeditions) { return (expeditions + 1) * Korvane::CampaignPlayer::StuckSeconds; }

} // namespace

CampaignRun::Outcome CampaignRun::Play(int expeditions, std::uint64_t seed,
                                       const std::function<void(const std::string&)>& print) {
    Outcome outcome;
    // The profile lives in memory only: the player's store is never opened, and no disk write
    // (each one synced) slows the run down. The cloud folder is a temporary one.
    Engine::Preferences::SetBackend(nullptr);
    TemporaryFolder folder;
    SaveSetup::Result saves;
    saves.development = true;
    if (!folder.Path().empty()) {
        auto cloud = std::make_unique<Engine::FolderCloudStore>(folder.Path() / "cloud");
        cloud->AttachToLoop();
        saves.cloud = std::move(cloud);
    }

    const auto wallStart = std::chrono::steady_clock::now();
    const double gameStart = Engine::Time::time;
    GameRun::Prepare(saves);
    Korvane::GameManager::environment.systemLanguage = false; // the same texts whatever the machine speaks
    GameRun::Start({});
    auto* player = Korvane::CampaignPlayer::CreateInstance();
    Engine::World::Instance().MarkPersistent(player);
    player->Start(expeditions, seed);

    auto& loop = Engine::GameLoop::Instance();
    size_t printed = 0;
    // Time::time may not start at zero, so the cap is relative to gameStart: 60 expeditions allow
    // 61 times StuckSeconds from here.
    const double cap = gameStart + GameTimeCap(expeditions);
    while (!player->Done() && Engine::Time::time < cap) {
        loop.Step(Engine::Time::fixedStep);
        // The index lives outside the loop, so an expedition is printed once, and several that end
        // within one step all get their line.
        for (; printed < player->Expeditions().size(); ++printed) print(player->Expeditions()[printed].Line());
    }
    outcome.expeditions = static_cast<int>(player->Expeditions().size());
    outcome.spotsCleared = player->SpotsCleared();
    // The "stuck" prefix matters: Run turns it into the exit status.
    outcome.stopReason = player->Done() ? player->StopReason() : "stuck: out of time";
    outcome.gameSeconds = Engine::Time::time - gameStart;
    outcome.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    Nuvio::StaticInstanceRegistry::DestroyAll();
    Engine::GameLoop::Instance().Reset();
    // The store was attached to the loop, so it is released after the loop's reset, and before the
    // folder's destructor deletes the directory on return.
    saves.cloud.reset();
    Engine::Preferences::SetBackend(nullptr);
    return outcome;
}

std::string CampaignRun::Summary(const Outcome& o) {
    return Engine::TextFormat::Of("campaign: {0} expeditions, {1} of 5 spots cleared, stopped ({2}), game time {3:F1} s",
                                  o.expeditions, o.spotsCleared, o.stopReason, o.gameSeconds);
}

std::string CampaignRun::Speed(const Outcome& o) {
    const double ratio = o.wallSeconds > 0.0 ? o.gameSeconds / o.wallSeconds : 0.0;
    return Engine::TextFormat::Of("speed: wall time {0:F3} s, {1:F0}x real time", o.wallSeconds, ratio);
}

int CampaignRun::Run(const CommandLine& cl) {
    Engine::Log::SetConsoleEnabled(std::getenv("KORVANE_CAMPAIGN_LOG") != nullptr);
    auto print = [](const std::string& line) {
        std::puts(line.c_str());
        std::fflush(stdout);
    };
    const Outcome outcome = Play(cl.expeditions.value_or(DefaultExpeditions), cl.seed.value_or(1), print);
    Engine::Log::SetConsoleEnabled(true);
    print(Summary(outcome));
    print(Speed(outcome));
    // rfind from position 0 can match only at the start, which makes it a prefix test.
    return outcome.stopReason.rfind("stuck", 0) == 0 ? 1 : 0;
}
