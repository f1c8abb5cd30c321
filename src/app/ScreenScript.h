// Scripted steps over the running program's windows, for screenshots, tools and tests: press
// widgets by name, type into fields, switch language or text size, press back, drag, wait, and
// check what the screen shows. Steps are separated by ";" or new lines ('#' starts a comment line)
// and run a few frames apart so windows finish opening:
//   "lang English; click CreateNewButton; type inputField 홍길동; click CreateButton; wait 30"
// A step that fails (an unknown step, a missing widget, a bad number, an unknown language, a check
// that does not hold) stops the script and asks the program to end, so a script can be a test: the
// program's exit status says whether it held. tests/scripts/README.md lists every step.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneObject.h"

class ScreenScript : public Engine::SceneObject {
public:
    // Frames between two steps.
    static constexpr int StepFrames = 8;

    // How the last script started went; kept after the script object is gone.
    struct Outcome {
        bool started = false, finished = false, failed = false;
        size_t stepsLeft = 0;
        size_t step = 0; // the step running (from 1), named when its choice fails
    };

    explicit ScreenScript(std::vector<std::string> steps);
    // Starts the steps; call it before the scene is built, so `expect log` sees the start-up too.
    static ScreenScript* Start(const std::string& script);
    // The steps of a script text: ';' and new lines separate them, blank and '#' lines are skipped.
    static std::vector<std::string> Split(const std::string& script);
    // The script file's text; nullopt (logged) when it cannot be read.
    static std::optional<std::string> ReadFile(const std::string& path);
    static const Outcome& LastOutcome() { return Current(); }
    // Whether the program should stop now: it was asked to end (the game's exit question, a
    // `quit` step, a failed step) and no script is still running; a script that made the game
    // quit runs its remaining checks first.
    static bool ProgramShouldStop();
    // The exit status the script asks for (0 also when no script ran), logging why it is not 0.
    static int ExitStatus();

    // Runs one step now: an empty string when it held, otherwise why it failed. `expect` checks
    // and instant steps are complete on return; `drag` and `wait` set what Run() waits for.
    std::string RunStep(const std::string& step);
    // Performs a step that acts on the game (click, type, lang, endroom...): what a script's
    // choice does when the input step hands it out. Empty when it held, otherwise why not.
    static std::string Act(const std::string& step);
    // Makes the input step's choices act (a replay needs it as much as a script does).
    static void ListenForChoices();
    // Steps a scene adds for its own screenshots (the fight's "defeat"), by verb.
    static inline std::map<std::string, std::function<void(const std::string&)>> sceneSteps;

private:
    Engine::Routine Run();
    Engine::Routine Drag(float deltaX);
    std::string Expect(const std::string& what);
    static bool IsChoice(const std::string& verb);

    std::vector<std::string> _steps;
    int _waitFrames = 0;
    std::optional<float> _dragDelta;
    bool _choicePending = false;
    // Everything logged since the script started, for `expect log`.
    std::unique_ptr<Engine::LogCapture> _log;
    static Outcome& Current();
};
