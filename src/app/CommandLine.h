// The program's command-line options. Parsing refuses what the program cannot do: a value option
// never takes the next option as its value, and options that do not combine are named.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    // The exit status of a refused command line.
    static constexpr int UsageError = 2;

    bool help = false;
    bool headless = false;
    bool checkData = false;                // check every table, graph and layout under assets/, then exit
    bool devSave = false;                  // saves as plain files in "GameSave" (also KORVANE_DEV_SAVE)
    bool board = false;                    // the board alone
    bool autoplay = false;                 // the game plays itself (with --board: the board's auto mode)
    bool select = false;                   // with --board: open in select mode, as a reward does
    std::string curse;                     // with --board: a board curse cast every few turns ("all": each in turn)
    bool fight = false;                    // one room of a spot (--spot, --room, --kind)
    std::optional<int> spot;               // with --fight, --walk or headless --autoplay: the spot to play
    std::optional<int> room;               // with --fight: the room number (default 1)
    std::optional<std::string> kind;       // with --fight: the room kind (default Battle, the last room Boss)
    bool soundTest = false;                // plays every clip in turn (headless: lists them)
    bool walk = false;                     // builds a spot's area and walks it to the end, prints the path
    bool popupDemo = false;                // shows a popup of each type, Korean then English
    std::optional<std::int64_t> frames;    // frames to run; headless default 600, window: until closed
    std::optional<std::uint64_t> seed;     // overrides the game's own seeding
    std::optional<std::string> screenshot; // PNG of the canvas after the last frame
    bool frameClock = false;               // the window's stand-in scene instead of the game
    std::string script;                    // scripted steps over the windows (ScreenScript)
    std::optional<std::string> scriptFile; // the same, read from a file
    std::optional<std::string> replay;     // a recorded expedition to play back (ReplayRun)
    // The whole game played by itself (headless --autoplay --campaign), up to a number of expeditions.
    bool campaign = false;
    std::optional<int> expeditions;
    // The balance report: --simulate --runs N --jobs J [--out DIR].
    bool simulate = false;
    std::optional<int> runs;               // seeded expeditions per spot and rung
    std::optional<int> jobs;               // worker processes
    std::optional<std::string> out;        // the report folder
    std::optional<float> pace;             // seconds between the auto mode's moves
    std::vector<std::string> errors;

    static CommandLine Parse(int argc, char** argv);
    static std::string Usage();

    bool HasScript() const { return !script.empty() || scriptFile.has_value(); }

private:
    void RefuseWhatDoesNotCombine();
};
