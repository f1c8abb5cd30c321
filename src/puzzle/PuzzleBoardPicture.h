// Builds a board from a picture, rows of letters with the top row first, and reads one back:
// A Attack1, B Attack2, S Shield, P Pickax, G Grape, # Stone, . empty cell.
#pragma once
#include <string>
#include <vector>

#include "data/BlockTypes.h"

namespace Korvane {

class PuzzleBoard;

class PuzzleBoardPicture {
public:
    // A new board sized to the picture, initialised and filled with it (not started).
    static PuzzleBoard* Create(const std::vector<std::string>& rows);
    // Replaces every block of an initialised board of the picture's size. An unknown letter is
    // logged and gets a random base kind, so the grid stays full.
    static bool Fill(PuzzleBoard& board, const std::vector<std::string>& rows);
    static std::vector<std::string> Read(const PuzzleBoard& board);

    static bool LetterToType(char letter, PuzzleBlockType& type);
    static char TypeToLetter(PuzzleBlockType type);
};

} // namespace Korvane
