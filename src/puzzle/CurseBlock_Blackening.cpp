/*
 * Turns the board grey for a span of battle time. StartCurse switches the grey on and starts the
 * clock; running out and being released both pass through the timer's End, which calls OnCurseEnd
 * to switch it off.
 */
#include "puzzle/CurseBlock_Blackening.h"

#include "puzzle/PuzzleBoard.h"

namespace Korvane {

CurseBlock_Blackening::CurseBlock_Blackening(PuzzleBoard* board)
    : CurseBlock(board, PuzzleBoardCurseType::Blackening), _timer(this, PuzzleBlockType::All) {
    _InitCache();
}

void CurseBlock_Blackening::_InitCache() { _randomCache.clear(); }

void CurseBlock_Blackening::StartCurse(PuzzleBlockType, int duration) {
    // Asked before the clock starts, since afterwards it would always find a running curse for a
    // positive duration.
    if (!HasCursedBlock()) Board->GrayScaleOn();
    _timer.StartAbs(static_cast<float>(duration));
}

void CurseBlock_Blackening::OnCurseEnd(PuzzleBlockType) { Board->GrayScaleOff(true); }

bool CurseBlock_Blackening::IsCursedBlock(PuzzleBlockType) const { return _timer.RemainTime() > 0.0f; }

bool CurseBlock_Blackening::HasCursedBlock() const { return _timer.RemainTime() > 0.0f; }

void CurseBlock_Blackening::ReleaseCurse(PuzzleBlockType) { _timer.End(); }

void CurseBlock_Blackening::ReleaseCurseAnyBlock() { _timer.End(); }

} // namespace Korvane
