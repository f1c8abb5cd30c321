// The puzzle window: holds the board of a battle screen and tells the battle whether it is busy.
#pragma once
#include "framework/ui/BaseUI.h"

namespace Korvane {

class PuzzleBoard;

class PuzzleUI : public Nuvio::BaseUI {
public:
    PuzzleUI() : Nuvio::BaseUI("PuzzleUI") {}

    // Looks for the board among the window's children once the opener has had its say.
    void OnOpenStart() override;

    // The board found on opening, while it lives.
    PuzzleBoard* Board() const;
    // The board's IsBusy; a window without a board is busy too, so no battle time passes.
    bool IsBusy() const;

private:
    int _boardId = 0; // instance id: a board destroyed on its own is not read again
};

} // namespace Korvane
