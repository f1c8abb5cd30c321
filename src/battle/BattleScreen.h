// The fight on screen: the board in its puzzle window, the battle HUD with its pause button, the
// stage with the party and the enemy, and the fail window of a game over. The shell installs it
// on the controller, so an expedition entered from the world map opens it and leaving closes it.
#pragma once

namespace Korvane {

class BattleController;
class PuzzleBoard;

class BattleScreen {
public:
    static constexpr float BoardCentreX = 360.0f;
    static constexpr float BoardCentreY = 900.0f;

    // Sets the controller's screen hooks (nothing opens until an expedition is entered).
    static void Install(BattleController& battle);
    // Builds the screen around a new board (or `board` when given) and returns the board; null
    // without a window manager.
    static PuzzleBoard* Open(BattleController& battle, PuzzleBoard* board = nullptr);
    static void Close();
};

} // namespace Korvane
