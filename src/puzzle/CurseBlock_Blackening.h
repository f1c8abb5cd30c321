// The blackening of the whole board: one battle-time clock for the kind All, no counters.
#pragma once
#include "puzzle/CurseBlock.h"
#include "puzzle/CurseBlockTimer.h"

namespace Korvane {

class CurseBlock_Blackening : public CurseBlock {
public:
    // Hands itself to the timer as owner, so the timer's end comes back through OnCurseEnd.
    explicit CurseBlock_Blackening(PuzzleBoard* board);

    void _InitCache() override;
    PuzzleBlockType GetCurseTargetType() override { return PuzzleBlockType::All; }
    // Ignores the kind and reads the duration as seconds, not turns; a shorter one never cuts a
    // running curse.
    void StartCurse(PuzzleBlockType selectedType, int duration) override;
    void OnCurseEnd(PuzzleBlockType blockType) override;
    bool IsCursedBlock(PuzzleBlockType blockType) const override;
    bool HasCursedBlock() const override;
    int GetCureseRemainTurn(PuzzleBlockType) const override { return 0; }
    void ReleaseCurse(PuzzleBlockType blockType) override;
    void ReleaseCurseAnyBlock() override;
    // Turn-based shortening and turn updates do nothing, as only battle time moves this curse.
    void DecreaseCurseTime(PuzzleBlockType, int) override {}
    void _OnTurnUpdated() override {}

    const CurseBlockTimer& Timer() const { return _timer; }

private:
    CurseBlockTimer _timer;
};

} // namespace Korvane
