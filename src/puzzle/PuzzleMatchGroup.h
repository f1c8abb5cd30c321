// One group of a match record: blocks of one kind that matched together (lines crossing, squares
// joining), with the best grade reached and the lazily counted effective block count and power.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/EnumNames.h"

namespace Korvane {

class PuzzleBlock;
enum class PuzzleBlockType : int;

enum class MatchType : int { None = 0, Horizon = 1, Vertical = 2, Rect = 3, Bomb = 4 };
// Ordered: a square outranks a line of three but not a line of four or five.
enum class MatchGrade : int { None = 0, Match3 = 1, Rect = 2, Match4 = 3, Match5 = 4 };

class PuzzleMatchGroup {
public:
    // Room for `room` blocks (a board's cells: lines that cross and squares that join can take in
    // the whole board), so a reused group never grows during play.
    explicit PuzzleMatchGroup(size_t room = 16) { blocks.reserve(room); }

    bool isEmpty = true;
    std::vector<PuzzleBlock*> blocks;
    MatchGrade grade = MatchGrade::None;
    MatchType matchType = MatchType::None;

    // The kind of the first block; None for an empty group.
    PuzzleBlockType BlockType() const;
    // Blocks that are neither paralysed nor polluted, and their power; counted once per group fill.
    int EffectiveBlockCount();
    int TotalPower();

    void AddMatchBlock(PuzzleBlock* block);
    void SetGrade(MatchGrade value);
    bool IsSameMatch(MatchType type, const std::vector<PuzzleBlock*>& compareBlocks) const;
    bool IsLinkedMatch(const std::vector<PuzzleBlock*>& otherBlocks, PuzzleBlock** linkedBlock = nullptr) const;
    bool Contains(const PuzzleBlock* block) const;
    void Reset();

private:
    void CountEffective();
    int _effectiveBlockCount = 0;
    int _totalPower = 0;
    // "Counted and found 0" differs from "not counted yet".
    bool _effectiveCounted = false;
};

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::MatchType, {"None", Korvane::MatchType::None}, {"Horizon", Korvane::MatchType::Horizon},
                   {"Vertical", Korvane::MatchType::Vertical}, {"Rect", Korvane::MatchType::Rect},
                   {"Bomb", Korvane::MatchType::Bomb})
KORVANE_ENUM_NAMES(Korvane::MatchGrade, {"None", Korvane::MatchGrade::None}, {"Match3", Korvane::MatchGrade::Match3},
                   {"Rect", Korvane::MatchGrade::Rect}, {"Match4", Korvane::MatchGrade::Match4},
                   {"Match5", Korvane::MatchGrade::Match5})
