/*
 * Gathers matched blocks into one group without repeats and tells whether another set of blocks
 * equals or shares a block with it. Effective count and power are computed together on first
 * request and kept until Reset, so add all blocks before asking for either.
 */
#include "puzzle/PuzzleMatchGroup.h"

#include <algorithm>

#include "puzzle/PuzzleBlock.h"

namespace Korvane {

PuzzleBlockType PuzzleMatchGroup::BlockType() const {
    return blocks.empty() ? PuzzleBlockType::None : blocks.front()->BlockType;
}

void PuzzleMatchGroup::CountEffective() {
    // An empty group leaves the flag unset, so blocks added later still get counted.
    if (_effectiveCounted || blocks.empty()) return;
    _effectiveCounted = true;
    _effectiveBlockCount = 0;
    _totalPower = 0;
    for (const PuzzleBlock* block : blocks) {
        if (block->BlockStatus == PuzzleBlockStatus::Paralysis || block->BlockStatus == PuzzleBlockStatus::Pollution)
            continue;
        ++_effectiveBlockCount;
        _totalPower += block->Power;
    }
}

int PuzzleMatchGroup::EffectiveBlockCount() {
    CountEffective();
    return _effectiveBlockCount;
}

int PuzzleMatchGroup::TotalPower() {
    CountEffective();
    return _totalPower;
}

bool PuzzleMatchGroup::Contains(const PuzzleBlock* block) const {
    return std::find(blocks.begin(), blocks.end(), block) != blocks.end();
}

void PuzzleMatchGroup::AddMatchBlock(PuzzleBlock* block) {
    isEmpty = false;
    if (!Contains(block)) blocks.push_back(block);
}

void PuzzleMatchGroup::SetGrade(MatchGrade value) {
    // Grades only rise: Rect (2) after Match4 (3) leaves Match4.
    if (static_cast<int>(value) > static_cast<int>(grade)) grade = value;
}

bool PuzzleMatchGroup::IsSameMatch(MatchType type, const std::vector<PuzzleBlock*>& compareBlocks) const {
    if (matchType != type || blocks.size() != compareBlocks.size()) return false;
    // Order is ignored: {A, B, C} equals {C, A, B}. Equal sizes make this one-way check enough,
    // provided compareBlocks repeats no block.
    return std::all_of(compareBlocks.begin(), compareBlocks.end(), [&](PuzzleBlock* b) { return Contains(b); });
}

bool PuzzleMatchGroup::IsLinkedMatch(const std::vector<PuzzleBlock*>& otherBlocks, PuzzleBlock** linkedBlock) const {
    for (PuzzleBlock* block : blocks) {
        if (std::find(otherBlocks.begin(), otherBlocks.end(), block) == otherBlocks.end()) continue;
        // Yields the first shared block in this group's order; without one, the caller's pointer
        // stays untouched.
        if (linkedBlock) *linkedBlock = block;
        return true;
    }
    return false;
}

void PuzzleMatchGroup::Reset() {
    isEmpty = true;
    // Clearing keeps the reserved capacity for the next fill.
    blocks.clear();
    grade = MatchGrade::None;
    matchType = MatchType::None;
    _effectiveBlockCount = 0;
    _totalPower = 0;
    _effectiveCounted = false;
}

} // namespace Korvane
