// Korvane: the window build, or with --headless the same loop without a window.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "CommandLine.h"
#include "BattleFight.h"
#include "CampaignRun.h"
#include "BoardSandbox.h"
#include "AreaWalkRun.h"
#include "BalanceReport.h"
#include "DataCheck.h"
#include "ExpeditionPilot.h"
#include "HeadlessCheck.h"
#include "GameRun.h"
#include "HeadlessRunner.h"
#include "SaveSetup.h"
#include "PopupDemo.h"
#include "ReplayRun.h"
#include "shell/ReplaySession.h"
#include "ScreenScript.h"
#include "SoundTestPlayer.h"
#if KORVANE_WINDOW
#include "WindowRunner.h"
#endif
#include "engine/GameLoop.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "framework/PoolManager.h"
#include "framework/TimerManager.h"

namespace {

#if KORVANE_WINDOW
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}
#endif

// The script's steps from --script or --script-file; nullopt when the file cannot be read.
std::optional<std::string> ScriptText(const CommandLine& cl) {
    if (cl.scriptFile) return ScreenScript::ReadFile(*cl.scriptFile);
    return cl.script;
}

// Starts the script (when there is one) before the scene, so its log checks see the scene start.
void StartScript(const std::string& script) {
    if (!script.empty()) ScreenScript::Start(script);
}

} // namespace

int main(int argc, char** argv) {
    CommandLine cl = CommandLine::Parse(argc, argv);
    if (cl.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (!cl.errors.empty()) {
        for (const auto& e : cl.errors) std::fprintf(stderr, "korvane: %s\n", e.c_str());
        std::fputs("korvane --help lists the options\n", stderr);
        return CommandLine::UsageError;
    }
#if !KORVANE_WINDOW
    // This build links no window library: say so rather than run something else.
    if (cl.screenshot || cl.frameClock) {
        std::fputs("korvane-headless: --screenshot and --frame-clock draw a window: run korvane instead\n", stderr);
        return CommandLine::UsageError;
    }
#endif
    Engine::Assets::FindRootBesideProgram(argv[0]);
    if (cl.checkData) return DataCheck::Run();
    if (cl.walk) return AreaWalkRun::Run(*cl.spot, cl.seed);
    if (cl.simulate) {
        const unsigned cores = std::thread::hardware_concurrency();
        return BalanceReport::Run({cl.runs.value_or(50), cl.jobs.value_or(cores ? static_cast<int>(cores) : 1),
                                   cl.out.value_or("balance-report"), cl.pace.value_or(BalanceReport::DefaultPace)});
    }
    const std::optional<std::string> script = ScriptText(cl);
    if (!script) return 1;
    // A replay is read before anything starts: a damaged one plays nothing.
    std::optional<Korvane::Save::ExpeditionReplay> replay;
    if (cl.replay && !(replay = ReplayRun::Read(*cl.replay))) return 1;
    // A given seed replays a run exactly; without one every run draws its own.
    Engine::Random::SetGivenSeed(cl.seed);
    Engine::Random::SeedStreams(cl.seed ? *cl.seed : Engine::Random::ClockSeed());

    Nuvio::PoolManager::CreateInstance();
    Nuvio::TimerManager::CreateInstance();
    // The board sandbox, the popup demo, the sound test and the battle runs keep no progress: they
    // leave the player's store alone.
    const bool battleRun = cl.fight || (cl.spot && cl.autoplay && !cl.resume);
    // A replay and the campaign keep stores of their own: never the player's.
    SaveSetup::Result saves = (cl.board || cl.popupDemo || cl.soundTest || battleRun || cl.campaign || replay)
                                  ? SaveSetup::Result{}
                                  : SaveSetup::Install(cl);
    if (replay) {
        if (!cl.frames) cl.frames = ReplayRun::FramesNeeded(*replay);
        ReplayRun::Arm(std::move(*replay));
    }

#if KORVANE_WINDOW
    const bool window = !cl.headless && (HasDisplay() || cl.screenshot || cl.frameClock);
    if (!cl.headless && !window) Engine::Log::Info("No display found: running headless");
#endif

    if (cl.check) HeadlessCheck::Start();
    int code = 0;
    bool shown = false;
#if KORVANE_WINDOW
    if (window) {
        WindowRunOptions options{cl.frames, cl.screenshot, {}, ScreenScript::ProgramShouldStop};
        if (cl.board) options.buildScene = [&] {
            StartScript(*script);
            BoardSandbox::BuildScene(cl.autoplay, cl.curse, cl.select);
        };
        if (battleRun) options.buildScene = [&] {
            BattleFight::BuildScene(cl);
            StartScript(*script); // after the fight scene has added its own steps
        };
        // In the window the player answers the popups.
        if (cl.popupDemo) options.buildScene = [&] {
            StartScript(*script);
            PopupDemo::Start(/*autoAnswer=*/false);
        };
        if (cl.soundTest) options.buildScene = [] { SoundTestPlayer::Start(); };
        if (!cl.board && !cl.popupDemo && !cl.soundTest && !cl.frameClock && !battleRun) {
            GameRun::Prepare(saves);
            options.buildScene = [&] { GameRun::Start(*script); };
        }
        code = WindowRunner::Run(options);
        shown = code != WindowRunner::NoWindow;
        if (!shown && cl.frameClock) {
            Engine::Log::Error("--frame-clock: no window could open");
            code = 1;
            shown = true;
        }
        if (!shown) Engine::Log::Info("No window could open: running headless");
    }
#endif
    if (cl.campaign) {
        code = CampaignRun::Run(cl);
    } else if (!shown && cl.soundTest) {
        std::fputs(SoundTestPlayer::List().c_str(), stdout);
        code = 0;
    } else if (!shown && battleRun) {
        // One line per room on stdout; the battle's log lines stay off the console.
        Engine::Log::SetConsoleEnabled(false);
        for (const std::string& line : BattleFight::RunHeadless(cl)) std::puts(line.c_str());
        Engine::Log::SetConsoleEnabled(true);
        code = 0;
    } else if (!shown && cl.board) {
        // One summary line on stdout; the board's own log lines stay off the console, unless a
        // script runs: its steps and failures are what its reader wants to see.
        Engine::Log::SetConsoleEnabled(!script->empty());
        std::puts(BoardSandbox::PlayHeadless(cl.frames.value_or(600), cl.autoplay, cl.curse,
                                              [&] { StartScript(*script); }, ScreenScript::ProgramShouldStop)
                      .c_str());
        Engine::Log::SetConsoleEnabled(true);
        code = 0;
    } else if (!shown && cl.resume) {
        // One expedition, played through the whole game; its lines are the pilot's.
        Engine::Log::SetConsoleEnabled(false);
        GameRun::Prepare(saves);
        GameRun::Start(*script);
        ExpeditionPilot::Start(*cl.spot, cl.seed.value_or(1));
        HeadlessRunner::Run(cl.frames.value_or(ExpeditionPilot::FrameLimit), [] { return Engine::Application::QuitRequested(); });
        Engine::Log::SetConsoleEnabled(true);
        code = ExpeditionPilot::ExitStatus();
    } else if (!shown) {
        // Headless the demo answers its popups itself.
        if (cl.popupDemo) {
            StartScript(*script);
            PopupDemo::Start(/*autoAnswer=*/true);
        } else {
            GameRun::Prepare(saves);
            GameRun::Start(*script);
        }
        HeadlessResult result = HeadlessRunner::Run(cl.frames.value_or(600), ScreenScript::ProgramShouldStop);
        std::puts(HeadlessRunner::Summary(result).c_str());
        code = 0;
    }
    if (code == 0) code = ScreenScript::ExitStatus();
    if (const HeadlessCheck* check = HeadlessCheck::Current()) {
        std::puts(check->Summary().c_str());
        if (code == 0 && !check->Held()) code = 1;
    }
    if (cl.replay) {
        std::puts(ReplayRun::Summary().c_str());
        if (code == 0) code = ReplayRun::ExitStatus();
    }
    // A replay still playing (the window closed over it) gives the player's store back first.
    Korvane::ReplaySession::Drop();
    Nuvio::StaticInstanceRegistry::DestroyAll();
    // What is left in the world goes now, while the routines and events it unhooks from still exist.
    Engine::GameLoop::Instance().Reset();
    saves.cloud.reset();
    Engine::Preferences::Save();
    return code;
}
