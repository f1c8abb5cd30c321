// The program's command-line options.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool help = false;
    bool headless = false;
    bool checkData = false;                // check every table and graph under assets/, then exit
    bool devSave = false;                  // saves as plain files in "GameSave" (also KORVANE_DEV_SAVE)
    bool board = false;    // the board alone
    bool autoplay = false; // the game plays itself
    bool select = false;   // with --board: open in select mode, as a reward does
    std::string curse;     // with --board: a board curse cast every few turns ("all": each in turn)
    bool fight = false;                    // one room of a spot (--spot, --room, --kind)
    std::optional<int> spot;               // with --fight, --walk or headless --autoplay: the spot to play
    std::optional<int> room;               // with --fight: the room number (default 1)
    std::optional<std::string> kind;       // with --fight: the room kind (default Battle, the last room Boss)
    bool walk = false;                     // builds a spot's area and walks it to the end, prints the path
    bool popupDemo = false;                // shows a popup of each type, Korean then English
    std::optional<std::int64_t> frames;   // frames to run; headless default 600, window: until closed
    std::optional<std::uint64_t> seed;     // overrides the game's own seeding
    std::optional<std::string> screenshot;
    bool frameClock = false;               // the window's stand-in scene instead of the game
    std::string script;                    // scripted steps over the game (ScreenScript) // window build: PNG of the canvas after the last frame
    std::vector<std::string> errors;

    static CommandLine Parse(int argc, char** argv);
    static std::string Usage();
};
