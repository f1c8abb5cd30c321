// The battle without the village: one room of a spot (--fight) or the whole spot (--spot with
// --autoplay), headless with a line per room, or one room in the window.
#pragma once
#include <string>
#include <vector>

struct CommandLine;

class BattleFight {
public:
    // The summary lines of the headless run the options ask for.
    static std::vector<std::string> RunHeadless(const CommandLine& cl);
    // Builds one room in play for the window (the board in its puzzle window, the battle HUD).
    static void BuildScene(const CommandLine& cl);
};
