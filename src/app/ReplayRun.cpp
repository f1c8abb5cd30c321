/*
 * Plays one recorded expedition after the boot and reports whether it ended as recorded. Read
 * loads the replay, Arm stores it and hooks StartWhenUp to the loop's update, and that function
 * starts the session once the game has settled. The session's callback stores the outcome and
 * begins the countdown to quitting. ExitStatus and Summary read that outcome, so they are meant
 * for after the loop. These steps share the one static State.
 */
#include "ReplayRun.h"

#include <fstream>
#include <sstream>

#include "ScreenScript.h"
#include "engine/Application.h"
#include "engine/GameLoop.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "save/GameSave.h"
#include "shell/GameManager.h"
#include "shell/ReplaySession.h"

namespace {

constexpr std::int64_t BootFrames = 600;  // the boot never takes this long; the replay starts when it is up
constexpr int EndShowFrames = 120;        // the window shows the end this long before it closes
constexpr int SettleFrames = 30;

struct State {
    std::optional<Korvane::Save::ExpeditionReplay> pending;
    std::optional<Korvane::ReplaySession::Outcome> outcome;
    bool started = false;
    int upFrames = 0;
    int closeIn = -1;
    Engine::Subscription frame;
};

State& Run() {
    static State state;
    return state;
}

void StartWhenUp() {
    State& s = Run();
    // The countdown rests at -1 until the callback sets it to 120; the 120th update after that
    // quits, and at 0 it stays idle.
    if (s.closeIn > 0 && --s.closeIn == 0) Engine::Application::Quit();
    if (s.started || !s.pending) return;
    auto* game = Korvane::GameManager::Instance;
    // The boot's scenes settle first (the village scene loads a frame after the boot).
    if (!game || !game->ProfilesLoaded() || ++s.upFrames < SettleFrames) return;
    if (!Korvane::GameSave::HasCurrentProfile()) {
        Korvane::GameSave::CreateNewProfile("Replay");
        Korvane::GameSave::ChooseProfile("Replay");
    }
    // Set before the session starts, so later updates return early whether or not it began.
    s.started = true;
    const bool began = Korvane::ReplaySession::Start(std::move(*s.pending), [](const Korvane::ReplaySession::Outcome& o) {
        Run().outcome = o;
        Run().closeIn = EndShowFrames;
    });
    // A moved-from optional still counts as holding a value, so it is emptied by hand.
    s.pending.reset();
    // Without an outcome, ExitStatus returns 1 for this run.
    if (!began) Engine::Application::Quit();
}

} // namespace

std::optional<Korvane::Save::ExpeditionReplay> ReplayRun::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Engine::Log::Error("replay: cannot read the file " + path);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto replay = Korvane::Save::ExpeditionReplay::Read(text.str(), error);
    if (!replay) Engine::Log::Error("replay: " + path + " is not a whole replay, so it is not played: " + error);
    return replay;
}

void ReplayRun::Arm(Korvane::Save::ExpeditionReplay replay) {
    Run().pending = std::move(replay);
    // Recorded script steps act through the input step's choices.
    ScreenScript::ListenForChoices();
    Run().frame = Engine::GameLoop::Instance().onUpdate.SubscribeScoped(StartWhenUp);
}

// A replay of 1000 frames needs 600 + 1000 + 120 = 1720 frames plus the session's EndGrace.
std::int64_t ReplayRun::FramesNeeded(const Korvane::Save::ExpeditionReplay& replay) {
    return BootFrames + replay.frames + Korvane::ReplaySession::EndGrace + EndShowFrames;
}

int ReplayRun::ExitStatus() {
    const auto& o = Run().outcome;
    // No outcome means that the end was not reached; Playing tells a replay cut short from one
    // that did not start.
    if (!o) {
        Engine::Log::Error(Korvane::ReplaySession::Playing() ? "replay: the run stopped before the replay reached its end"
                                                             : "replay: it never started");
        return 1;
    }
    return o->matched ? 0 : 1;
}

std::string ReplayRun::Summary() {
    const auto& o = Run().outcome;
    if (!o) return Korvane::ReplaySession::Playing() ? "replay: cut short by the end of the run" : "replay: not played";
    const Korvane::Save::RunRecord& r = o->replayed;
    std::string loot;
    // Each entry brings its own leading space, as the format has none before the loot: 3 of item
    // 101 and 1 of item 7 give " 101x3 7x1".
    for (const auto& l : r.loot) loot.append(" ").append(std::to_string(l.id)).append("x").append(std::to_string(l.count));
    // A stopped replay is reported as stopped before the match is looked at; the problem text
    // shows only when it ran on and differed.
    return Engine::TextFormat::Of("replay: {0}, spot {1}, seed {2}, rooms {3}, hp {4:F1}, dealt {5:F1}, taken {6:F1}, loot{7}; {8}",
                                  Engine::EnumToString(r.result), r.spotID, r.seed, r.roomsPassed, r.hpLeft, r.damageDealt,
                                  r.damageTaken, loot.empty() ? std::string(" none") : loot,
                                  o->stopped ? std::string("stopped") : o->matched ? std::string("the recorded end")
                                                                                    : "differs: " + o->problem);
}
