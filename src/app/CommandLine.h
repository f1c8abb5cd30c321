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
    bool popupDemo = false;                // shows a popup of each type, Korean then English
    bool soundTest = false;                // plays every clip in turn (headless: lists them)
    std::optional<int> spot;               // with --walk: the spot whose area is walked
    bool walk = false;                     // builds a spot's area and walks it to the end, prints the path
    std::optional<std::int64_t> frames;   // frames to run; headless default 600, window: until closed
    std::optional<std::uint64_t> seed;     // overrides the game's own seeding
    std::optional<std::string> screenshot;
    bool frameClock = false;               // the window's stand-in scene instead of the game
    std::string script;                    // scripted steps over the game (ScreenScript) // window build: PNG of the canvas after the last frame
    std::vector<std::string> errors;

    static CommandLine Parse(int argc, char** argv);
    static std::string Usage();
};
