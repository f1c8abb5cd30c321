/*
 * Turns the argument words into a CommandLine and gathers a message for each thing it refuses,
 * without throwing or exiting. Parse walks the words once, stores values that pass their range
 * check, and lets options with a value take the following word. When all words are read,
 * RefuseWhatDoesNotCombine checks the finished set, so the order of options on the command line
 * does not matter for the combination rules. The caller is left to look at errors; fields may be
 * partly filled when it is not empty.
 */
#include "CommandLine.h"

#include "BoardSandboxCurses.h"

#include <charconv>
#include <string_view>

namespace {

// Succeeds only when the number takes up the whole text: "12" passes, while "12x", an empty word
// and a value too large for T fail. On "12x" from_chars has already written 12 to out, so callers
// must use out only after a true result.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// "--x" or "-x": what the shell handed us is another option, not a value (a negative number is
// no value of ours either).
bool LooksLikeOption(std::string_view text) { return text.size() > 1 && text.front() == '-'; }

} // namespace

// Reading starts at 1 because argv[0] is the program's own name. A faulty word adds an error and
// the loop goes on, so one run can report several mistakes.
CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // `--screenshot --headless` once wrote a file called "--headless": the next word is the
        // value only when it is not an option itself.
        auto value = [&](std::string_view name) -> std::optional<std::string_view> {
            // The bounds test comes first, so argv[i + 1] is not read past the last word. A
            // refused word is not consumed: "--seed -5" first reports that --seed needs a value,
            // then the loop reads "-5" by itself and reports an unknown option. A lone "-" is
            // accepted as a value, as LooksLikeOption wants more than one character.
            if (i + 1 >= argc || LooksLikeOption(argv[i + 1])) {
                cl.errors.push_back(std::string(name) + " needs a value" +
                                    (i + 1 < argc ? " (found the option '" + std::string(argv[i + 1]) + "' instead)" : ""));
                return std::nullopt;
            }
            // Moving i here consumes the value, so the loop's own increment goes on to the word
            // after it. Call this at most once per option, or it eats a second word.
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") cl.help = true;
        else if (arg == "--headless") cl.headless = true;
        else if (arg == "--check-data") cl.checkData = true;
        else if (arg == "--dev-save") cl.devSave = true;
        else if (arg == "--board") cl.board = true;
        else if (arg == "--autoplay") cl.autoplay = true;
        else if (arg == "--select") cl.select = true;
        else if (arg == "--popup-demo") cl.popupDemo = true;
        else if (arg == "--sound-test") cl.soundTest = true;
        else if (arg == "--frame-clock") cl.frameClock = true;
        else if (arg == "--fight") cl.fight = true;
        else if (arg == "--walk") cl.walk = true;
        // The balance report's options.
        else if (arg == "--simulate") cl.simulate = true;
        else if (arg == "--runs" || arg == "--jobs") {
            // An empty result was already reported by value(), so there is no else branch here or
            // at the other value options.
            if (auto v = value(arg)) {
                int n = 0;
                // The conditional yields the field itself, not a copy, so the assignment lands in
                // runs or jobs. "--runs 0" parses but fails the range check and leaves the field
                // unset.
                if (ParseNumber(*v, n) && n >= 1) (arg == "--runs" ? cl.runs : cl.jobs) = n;
                else cl.errors.push_back(std::string(arg) + " takes a number from 1, not '" + std::string(*v) + "'");
            }
        } else if (arg == "--out") {
            // Taken as it stands; whether the folder can be used is not checked here.
            if (auto v = value(arg)) cl.out = std::string(*v);
        } else if (arg == "--pace") {
            if (auto v = value(arg)) {
                float seconds = 0;
                // Both ends are included, so 0.1 and 10 are accepted. Text such as "nan" can parse
                // as a float, but it fails the comparisons and is refused like any other bad
                // value.
                if (ParseNumber(*v, seconds) && seconds >= 0.1f && seconds <= 10.0f) cl.pace = seconds;
                else cl.errors.push_back("--pace takes the seconds between moves, 0.1 to 10, not '" + std::string(*v) + "'");
            }
        }
        else if (arg == "--spot" || arg == "--room") {
            if (auto v = value(arg)) {
                int n = 0;
                // The lower limit is the only one checked here; whether the spot or room exists is
                // not known at this point.
                if (ParseNumber(*v, n) && n >= 1) (arg == "--spot" ? cl.spot : cl.room) = n;
                else cl.errors.push_back(std::string(arg) + " takes a number from 1, not '" + std::string(*v) + "'");
            }
        } else if (arg == "--kind") {
            // The word is kept unchecked, so a misspelt room kind raises no error in Parse.
            if (auto v = value(arg)) cl.kind = std::string(*v);
        }
        else if (arg == "--frames") {
            if (auto v = value(arg)) {
                std::int64_t n = 0;
                // Zero is a valid count by itself; it is refused later only together with
                // --screenshot.
                if (ParseNumber(*v, n) && n >= 0) cl.frames = n;
                else cl.errors.push_back("--frames takes a whole number of frames, not '" + std::string(*v) + "'");
            }
        } else if (arg == "--seed") {
            if (auto v = value(arg)) {
                std::uint64_t n = 0;
                // The full unsigned 64-bit range is allowed, zero included. A number above it
                // overflows, fails to parse and gets the message below.
                if (ParseNumber(*v, n)) cl.seed = n;
                else cl.errors.push_back("--seed takes a non-negative whole number, not '" + std::string(*v) + "'");
            }
        } else if (arg == "--campaign") {
            cl.campaign = true;
        } else if (arg == "--expeditions") {
            if (auto v = value(arg)) {
                int n = 0;
                if (ParseNumber(*v, n) && n >= 1) cl.expeditions = n;
                else cl.errors.push_back("--expeditions takes a number from 1, not '" + std::string(*v) + "'");
            }
        } else if (arg == "--curse") {
            if (auto v = value(arg)) {
                // Stored before it is checked, so an unknown curse still counts as given: without
                // --board the user gets both this error and the one about the missing board.
                cl.curse = std::string(*v);
                if (!BoardSandboxCurses::Parse(cl.curse))
                    cl.errors.push_back("--curse takes " + std::string(BoardSandboxCurses::Names()) + ", not '" +
                                        cl.curse + "'");
            }
        } else if (arg == "--script") {
            // script is a plain string, so an empty value is the same as no script for
            // HasScript(). scriptFile is an optional, where an empty name still counts as given.
            if (auto v = value(arg)) cl.script = std::string(*v);
        } else if (arg == "--script-file") {
            if (auto v = value(arg)) cl.scriptFile = std::string(*v);
        } else if (arg == "--replay") {
            if (auto v = value(arg)) cl.replay = std::string(*v);
        } else if (arg == "--screenshot") {
            if (auto v = value(arg)) cl.screenshot = std::string(*v);
        } else {
            cl.errors.push_back("unknown option '" + std::string(arg) + "'");
        }
    }
    // Has to follow the loop, since a rule may depend on a word that comes last. It also runs
    // after bad values: "--walk --spot x" reports the bad number and then that --walk needs a
    // spot, because spot stayed unset.
    cl.RefuseWhatDoesNotCombine();
    return cl;
}

// The rules are independent and do not stop at the first hit, so one command line can collect
// several messages. A new option that excludes others needs its rule here and its text in Usage.
void CommandLine::RefuseWhatDoesNotCombine() {
    auto refuse = [this](bool both, const char* message) {
        if (both) errors.emplace_back(message);
    };
    // Each flag adds 0 or 1, so --board with --fight gives 2 and is refused below. campaign and
    // replay are left out of the sum and have rules of their own further down; a new mode that
    // must stand alone belongs in this sum.
    const int modes =
        int(board) + int(popupDemo) + int(frameClock) + int(checkData) + int(walk) + int(fight) + int(soundTest) + int(simulate);
    refuse(modes > 1, "--board, --popup-demo, --frame-clock, --check-data, --walk, --fight, --sound-test and --simulate each "
                      "run on their own: choose one");
    // An optional used as a condition tells whether it was given, not whether its value is
    // nonzero.
    refuse((runs || jobs || out || pace) && !simulate, "--runs, --jobs, --out and --pace go with --simulate");
    refuse(simulate && (spot || autoplay || HasScript() || screenshot), "--simulate plays every spot itself: it takes "
                                                                        "no --spot, --autoplay, script or screenshot");
    refuse(!curse.empty() && !board, "--curse goes with --board");
    refuse(select && !board, "--select goes with --board");
    refuse(walk && !spot, "--walk needs --spot N");
    refuse(fight && !spot, "--fight needs --spot N");
    refuse(room.has_value() && !fight, "--room only goes with --fight");
    refuse(kind.has_value() && !fight, "--kind only goes with --fight");
    // A spot number alone does not say what to do with it: "--spot 2" is refused, "--spot 2
    // --autoplay" passes this rule.
    refuse(spot && !walk && !fight && !autoplay, "--spot goes with --walk, --fight or --autoplay");
    refuse(HasScript() && walk, "--walk prints a path and exits: it runs no script");
    refuse(screenshot && headless, "--screenshot draws the window: leave out --headless");
    // An unset optional does not equal 0, so a screenshot without --frames passes and only an
    // explicit "--frames 0" is refused.
    refuse(screenshot && frames == 0, "--screenshot needs at least one frame (--frames 1 or more)");
    refuse(frameClock && headless, "--frame-clock is a window scene: leave out --headless");
    // Autoplay changes how something is played, so it needs one of these four to act on.
    refuse(autoplay && !board && !fight && !spot && !campaign, "--autoplay works with --board, --fight, --spot or --campaign");
    refuse(!script.empty() && scriptFile, "--script and --script-file: give the steps one way");
    refuse(HasScript() && frameClock, "--script presses widgets of windows, and --frame-clock shows none");
    refuse(HasScript() && checkData, "--check-data reads the assets and exits: it runs no script");
    refuse(screenshot && checkData, "--check-data opens no window: it takes no --screenshot");
    // headless, frames and screenshot are not listed, so they stay allowed beside a replay.
    refuse(replay && (modes > 0 || campaign || autoplay || spot || HasScript() || seed),
           "--replay plays its recording on its own: it takes no other mode, --autoplay, --spot, --script or --seed");
    // The campaign: the whole game by itself, headless only.
    refuse(campaign && (!headless || !autoplay), "--campaign runs as --headless --autoplay --campaign");
    // The rule on modes above lets one mode through, so "--campaign --fight" needs this test of
    // its own; here a single mode is already too many.
    refuse(campaign && (modes > 0 || spot), "--campaign plays the whole game: leave out the other modes and --spot");
    refuse(campaign && HasScript(), "--campaign presses the windows itself: it runs no script");
    refuse(expeditions.has_value() && !campaign, "--expeditions goes with --campaign");
}

// The adjacent literals join into one string. The defaults and limits in it are typed by hand, so
// they must be changed together with the code: the 60 expeditions repeat
// CampaignRun::DefaultExpeditions, and the exit status 2 repeats UsageError.
std::string CommandLine::Usage() {
    return "Usage: korvane [options]\n"
           "  --help           show this text\n"
           "  --headless       run without a window or sound, at a fixed 1/60 s step, as fast as possible\n"
           "  --check-data     report every fault of the tables, graphs and layouts under assets/ and of\n"
           "                   the art and sounds they name; exit status 1 when there is a problem\n"
           "                   (warnings are listed and marked, and do not fail the check)\n"
           "  --frames N       stop after N frames (headless default: 600; window: until closed)\n"
           "  --screenshot F   write the canvas as a PNG file F after the last frame (default: frame 1);\n"
           "                   draws offscreen when there is no display\n"
           "  --seed N         seed the game's random streams with N, so a run can be replayed\n"
           "  --dev-save       keep saves as plain files in the GameSave folder beside assets/\n"
           "                   (or set KORVANE_DEV_SAVE=1, or KORVANE_DEV_SAVE=/absolute/folder)\n"
           "  --spot N --walk  build spot N's area for a fresh profile, choose rooms by the seeded\n"
           "                   random stream (--seed) to the end and print the path\n"
           "  --popup-demo     show a popup of each type in Korean and English (headless: answered by itself)\n"
           "  --sound-test     play every sound and music clip in turn with its name on screen\n"
           "                   (headless: list them with their kind and length)\n"
           "  --script S       run steps over the windows, e.g. \"lang English; click StartButton; wait 30\";\n"
           "                   works with the game, --board and --popup-demo, in the window and headless.\n"
           "                   Steps: click W, type FIELD TEXT, text TEXT (typed), lang L, large on|off, back, drag DX,\n"
           "                   wait FRAMES, quit, endroom (the room entered from the area map ends at once),\n"
           "                   enterroom (the first room the area map offers is entered), clearroom (it is won and its\n"
           "                   clear window follows), spotclear (the spot is cleared at once), ending (the\n"
           "                   ending), and the checks expect text W TEXT, expect shown|hidden W,\n"
           "                   expect enabled|disabled W, expect log TEXT, expect window NAME.\n"
           "                   A step that fails ends the run with exit status 1 (tests/scripts/README.md)\n"
           "  --script-file F  the same steps read from a file, one a line ('#' starts a comment)\n"
           "  --replay F       play the recorded expedition F (a replay of the run history) in the window,\n"
           "                   or with --headless as fast as possible; prints how it ended; exit status 1\n"
           "                   when the file is damaged or the end is not the recorded one\n"
           "  --frame-clock    the window's stand-in scene: a backdrop and the frame clock\n"
           "  --board          the match-3 board alone, in play, with hints, combos and shuffles\n"
           "  --autoplay       the game plays itself (with --board: the board's auto mode)\n"
           "  --curse KIND     with --board: cast a board curse every few turns (stone, stonebomb, lock,\n"
           "                   pollution, bedbug, paralysis, hacking, blackening, or all in turn); a headless\n"
           "                   run adds the count of each status applied, burst and cleansed to its summary\n"
           "  --select         with --board: open in select mode; the block picked gains 1 power\n"
           "  --fight          one room: --spot N --room R [--kind Battle|Elite|Boss|Chest|Ore|Food|...];\n"
           "                   headless with --autoplay it prints one line about the room\n"
           "  --spot N         headless with --autoplay (no --fight): the whole spot, a line per room\n"
           "  --campaign       headless with --autoplay: the whole game from a new profile (in a temporary\n"
           "                   store), a line per expedition, a summary and the speed\n"
           "  --expeditions N  with --campaign: stop after N expeditions (default 60)\n"
           "  --simulate       the balance report: every spot played by the auto mode for each profile of\n"
           "                   the upgrade ladder; --runs N runs of each (default 50), --jobs J worker\n"
           "                   processes (default: the cores), --out DIR (default balance-report) gets\n"
           "                   runs.csv and index.html; --pace S plays a move every S seconds (default 1,\n"
           "                   about a typical player's damage; 0.5 is the auto mode's own pace)\n"
           "Options that do not combine are refused with exit status 2.\n";
}
