// The puzzle window: holds the board of a battle screen and tells the battle whether it is busy.
#pragma once
#include "engine/Event.h"
#include "framework/ui/BaseUI.h"

namespace Korvane {

class PuzzleBoard;

class PuzzleUI : public Nuvio::BaseUI {
public:
    PuzzleUI() : Nuvio::BaseUI("PuzzleUI") {}
    ~PuzzleUI() override;

    // The puzzle window that is open now, or null: held, so the battle can ask it every frame
    // without looking it up.
    static PuzzleUI* Current() { return _current; }

    // Looks for the board among the window's children once the opener has had its say.
    void OnOpenStart() override;
    void OnCloseStart() override;

    // The board found on opening, while it lives.
    PuzzleBoard* Board() const { return _board; }
    // The board's IsBusy; a window without a board is busy too, so no battle time passes.
    bool IsBusy() const;
    // The direction and confirm keys move the board's cursor.
    bool TakesMenuKeys() const override { return false; }

private:
    static inline PuzzleUI* _current = nullptr;
    PuzzleBoard* _board = nullptr;
    Engine::Subscription _boardGone; // a board destroyed on its own is not read again
};

} // namespace Korvane
