// The count of one cursed kind: remaining turns (or without end) and the blocks showing the curse.
#pragma once
#include <vector>

#include "data/BlockTypes.h"

namespace Korvane {

class CurseBlock;
class PuzzleBlock;

class CurseBlockCounter {
public:
    CurseBlockCounter(CurseBlock* owner, PuzzleBlockType blockType);

    // Change it only through the methods below: they keep the owner's cursed kinds in step.
    int RemainCount = 0;

    bool IsStop() const { return RemainCount == 0 && !_isInfinite; }
    bool IsInfinite() const { return _isInfinite; }
    bool IsCursed() const { return RemainCount != 0 || _isInfinite; }
    PuzzleBlockType BlockType() const { return _blockType; }
    const std::vector<PuzzleBlock*>& Targets() const { return _targets; }

    // Adds to a running count (or sets it); a negative duration runs without end.
    void Start(int duration);
    // Keeps the larger of the running count and the duration (or sets it).
    void StartAbs(int duration);
    void Stop();
    void ClearInfinite();
    void DecreaseCount(int decrease);
    void OnTurnUpdated();
    void AddTarget(PuzzleBlock* block);
    void RemoveTarget(PuzzleBlock* block);
    // Every block of the kind on the grid shows the curse and becomes a target.
    void MarkTargets();

private:
    void MarkBlock(PuzzleBlock* block);
    void _UpdateCurse();
    // Tells the owner whether the kind is cursed: call right after every change of the count
    // or the endless flag.
    void _NoteCount();

    CurseBlock* _owner;
    PuzzleBlockType _blockType;
    bool _isInfinite = false;
    std::vector<PuzzleBlock*> _targets;
};

} // namespace Korvane
