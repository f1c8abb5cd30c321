// The board alone: a battle in play around one board, to try it in a window or let it play itself
// headless and report what happened in one line.
#pragma once
#include <functional>
#include <cstdint>
#include <map>
#include <string>

#include "engine/SceneObject.h"

namespace Korvane {
class PuzzleBoard;
class PuzzleSimpleHost;
} // namespace Korvane

class BoardSandboxCurses;

class BoardSandbox : public Engine::SceneObject {
public:
    // Canvas point where the board's centre sits.
    static constexpr float BoardCentreX = 360.0f;
    static constexpr float BoardCentreY = 700.0f;
    // Stands in for the mastery value a battle would set, so the maximum-power look shows.
    static constexpr int SandboxMaxPower = 5;

    // Builds the scene: a battle stand-in in play, the puzzle window holding the
    // board with combo labels, started, and pointer input routed to it. Needs the pool and timer
    // managers; opens the window manager when there is none.
    // With `curse` (a name BoardSandboxCurses takes), that curse is cast every few turns; with
    // `select`, the board opens in select mode, as a reward does, and the picked block gains 1 power.
    static BoardSandbox* BuildScene(bool autoplay, const std::string& curse = {}, bool select = false);
    // Builds the scene, runs `afterBuild` (a script over its window), plays `frames` fixed steps,
    // fewer when `stop` says so (default: when the program is asked to end), and returns the
    // summary line (with a curse, its counts follow the usual figures).
    static std::string PlayHeadless(std::int64_t frames, bool autoplay, const std::string& curse = {},
                                    const std::function<void()>& afterBuild = {}, const std::function<bool()>& stop = {});

    BoardSandbox() : Engine::SceneObject("BoardSandbox") {}

    Korvane::PuzzleBoard* Board() const { return _board; }
    // The curse caster; none without --curse.
    BoardSandboxCurses* Curses() const { return _curses; }
    // The battle stand-in the board follows.
    Korvane::PuzzleSimpleHost* Host() const { return _host; }

    // The run so far, as the window shows it.
    struct Figures {
        int turns = 0, combo = 0, shuffles = 0, broken = 0;
    };
    Figures CurrentFigures() const;
    // "turns T, matches Match3 a Rect b Match4 c Match5 d, highest combo C, shuffles S, blocks broken B"
    std::string Summary() const;

private:
    int MatchesOfGrade(int grade) const;

    Korvane::PuzzleBoard* _board = nullptr;
    BoardSandboxCurses* _curses = nullptr;
    Korvane::PuzzleSimpleHost* _host = nullptr;
    std::map<int, int> _matchesByGrade;
    int _highestCombo = 0;
    int _broken = 0;
};
