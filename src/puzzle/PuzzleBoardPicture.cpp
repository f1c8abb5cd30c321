/*
 * Translates between rows of letters and board cells through one table used in both directions.
 * Create sizes a new board from the rows, initialises it and passes it to Fill, which places
 * blocks cell by cell; Read walks the grid back into rows. Text runs from the top row down while v
 * counts from the bottom up, so both Fill and Read reverse the row order.
 */
#include "puzzle/PuzzleBoardPicture.h"

#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/World.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {
namespace {

struct Letter {
    char letter;
    PuzzleBlockType type;
};

constexpr Letter Letters[] = {
    {'A', PuzzleBlockType::Attack1}, {'B', PuzzleBlockType::Attack2}, {'S', PuzzleBlockType::Shield},
    {'P', PuzzleBlockType::Pickax},  {'G', PuzzleBlockType::Grape},   {'#', PuzzleBlockType::Stone},
    {'.', PuzzleBlockType::None},
};

} // namespace

// Leaves type untouched when the letter is not in the table, so the caller must check the result.
bool PuzzleBoardPicture::LetterToType(char letter, PuzzleBlockType& type) {
    for (const Letter& l : Letters)
        if (l.letter == letter) {
            type = l.type;
            return true;
        }
    return false;
}

char PuzzleBoardPicture::TypeToLetter(PuzzleBlockType type) {
    for (const Letter& l : Letters)
        if (l.type == type) return l.letter;
    // A kind outside the table reads as '?', which Fill does not know either, so such a block does
    // not survive a round trip.
    return '?';
}

PuzzleBoard* PuzzleBoardPicture::Create(const std::vector<std::string>& rows) {
    auto* board = Engine::World::Instance().Create<PuzzleBoard>();
    // The counts go in before Initialize. The first row alone sets the width: letters beyond it in
    // later rows are ignored.
    board->verticalCount = static_cast<int>(rows.size());
    board->horizonCount = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    board->Initialize();
    Fill(*board, rows);
    return board;
}

bool PuzzleBoardPicture::Fill(PuzzleBoard& board, const std::vector<std::string>& rows) {
    // A wrong row count is refused before the grid is touched.
    if (static_cast<int>(rows.size()) != board.verticalCount) {
        Engine::Log::Error(Engine::TextFormat::Of("보드 그림의 줄 수가 맞지 않습니다. : {0} / {1}", rows.size(),
                                                  board.verticalCount));
        return false;
    }
    board.PrepareGrid();
    bool clean = true;
    for (int v = 0; v < board.verticalCount; ++v) {
        // With three rows, v = 0 takes rows[2], the last line of the picture.
        const std::string& row = rows[static_cast<size_t>(board.verticalCount - 1 - v)];
        for (int h = 0; h < board.horizonCount; ++h) {
            // A row that is too short yields '?' for its lacking cells, which then count as
            // unknown letters.
            const char letter = h < static_cast<int>(row.size()) ? row[static_cast<size_t>(h)] : '?';
            PuzzleBlockType type = PuzzleBlockType::None;
            if (!LetterToType(letter, type)) {
                Engine::Log::Error(Engine::TextFormat::Of("보드 그림에 모르는 글자가 있습니다. : '{0}' [{1},{2}]",
                                                          std::string(1, letter), h, v));
                // The fill carries on, so false can also mean a complete board with substituted
                // blocks.
                clean = false;
                type = PuzzleBlock::GetRandomSpawnBlock();
            }
            if (type == PuzzleBlockType::None) continue;
            PuzzleBlock* block = board.CreateBlock(h, v);
            if (!block) continue;
            block->SetBlockType(type);
            board.SetCell(h, v, block);
        }
    }
    return clean;
}

std::vector<std::string> PuzzleBoardPicture::Read(const PuzzleBoard& board) {
    std::vector<std::string> rows;
    for (int v = board.verticalCount - 1; v >= 0; --v) {
        std::string row;
        for (int h = 0; h < board.horizonCount; ++h) {
            const PuzzleBlock* block = board.GetBlock(h, v);
            row += block ? TypeToLetter(block->BlockType) : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace Korvane
