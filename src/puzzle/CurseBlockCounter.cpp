/*
 * Counts down one cursed kind in turns and keeps the blocks that show it. Start and StartAbs set
 * the count and mark the kind's blocks through MarkTargets; each turn then goes through
 * DecreaseCount to _UpdateCurse, which refreshes the numbers on the blocks or calls Stop. The
 * owner's cursed bits mirror the count and the endless flag, so _NoteCount follows each change of
 * either.
 */
#include "puzzle/CurseBlockCounter.h"

#include <algorithm>

#include "puzzle/CurseBlock.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

CurseBlockCounter::CurseBlockCounter(CurseBlock* owner, PuzzleBlockType blockType)
    : _owner(owner), _blockType(blockType) {}

void CurseBlockCounter::Start(int duration) {
    // An endless start leaves RemainCount as it is; DecreaseCount then ignores turns until Stop
    // clears both. Otherwise counts add up: 3 left and a duration of 2 give 5, where StartAbs
    // would keep 3.
    if (duration < 0) _isInfinite = true;
    else RemainCount = RemainCount <= 0 ? duration : RemainCount + duration;
    _NoteCount();
    MarkTargets();
}

void CurseBlockCounter::StartAbs(int duration) {
    if (duration < 0) _isInfinite = true;
    else RemainCount = RemainCount <= 0 ? duration : std::max(RemainCount, duration);
    _NoteCount();
    MarkTargets();
}

void CurseBlockCounter::MarkBlock(PuzzleBlock* block) {
    block->SetCurse(_owner->CurseType, _isInfinite ? -1 : RemainCount);
}

// A target that is no longer of the kind (a cursed block turned to stone) still shows the curse:
// it stays a target, so the curse's end releases it too.
void CurseBlockCounter::MarkTargets() {
    const PuzzleBlockStatus shown =
        _owner->CurseType == PuzzleBoardCurseType::Hacking ? PuzzleBlockStatus::Hacking : PuzzleBlockStatus::Paralysis;
    // Blocks of the kind are dropped here because the loop below adds them again, which keeps each
    // block in the list once. A block that left the grid or shows another status is dropped for
    // good.
    _targets.erase(std::remove_if(_targets.begin(), _targets.end(),
                                  [&](const PuzzleBlock* b) {
                                      return !b->IsSpawned || b->BlockType == _blockType || b->BlockStatus != shown;
                                  }),
                   _targets.end());
    for (PuzzleBlock* block : _owner->Board->GetTypeMatchedBlocks(_blockType)) {
        MarkBlock(block);
        _targets.push_back(block);
    }
}

void CurseBlockCounter::AddTarget(PuzzleBlock* block) {
    MarkBlock(block);
    if (std::find(_targets.begin(), _targets.end(), block) == _targets.end()) _targets.push_back(block);
}

void CurseBlockCounter::RemoveTarget(PuzzleBlock* block) {
    _targets.erase(std::remove(_targets.begin(), _targets.end(), block), _targets.end());
}

void CurseBlockCounter::Stop() {
    RemainCount = 0;
    _isInfinite = false;
    _NoteCount();
    _owner->OnCurseEnd(_blockType);
    const PuzzleBlockStatus shown =
        _owner->CurseType == PuzzleBoardCurseType::Hacking ? PuzzleBlockStatus::Hacking : PuzzleBlockStatus::Paralysis;
    for (PuzzleBlock* block : _targets)
        if (block->IsSpawned && block->BlockStatus == shown) block->ReleaseBlockStatus();
    _targets.clear();
}

void CurseBlockCounter::ClearInfinite() {
    if (_isInfinite) Stop();
}

void CurseBlockCounter::DecreaseCount(int decrease) {
    if (RemainCount == 0 || _isInfinite) return;
    // The result may fall below zero, as 2 less 3 gives -1; _UpdateCurse treats that as run out
    // and Stop sets it to 0.
    RemainCount -= decrease;
    _NoteCount();
    _UpdateCurse();
}

void CurseBlockCounter::OnTurnUpdated() { DecreaseCount(1); }

void CurseBlockCounter::_NoteCount() { _owner->_NoteCursed(_blockType, IsCursed()); }

void CurseBlockCounter::_UpdateCurse() {
    _owner->OnCurseTurnUpdate(_blockType, RemainCount);
    if (RemainCount <= 0) {
        Stop();
        return;
    }
    for (PuzzleBlock* block : _targets)
        if (block->IsSpawned && block->BlockType == _blockType) block->OnCountdownUpdate(RemainCount);
}

} // namespace Korvane
