// The board's three curses by type, following the battle's state so that curses without end are
// lifted when a room stops being played.
#pragma once
#include <array>
#include <memory>

#include "data/BlockTypes.h"
#include "engine/Event.h"
#include "puzzle/CurseBlock.h"
#include "puzzle/PuzzleBoardCurseType.h"

namespace Korvane {

class PuzzleBoard;

class CurseBlockManager {
public:
    explicit CurseBlockManager(PuzzleBoard* board);
    ~CurseBlockManager();
    CurseBlockManager(const CurseBlockManager&) = delete;
    CurseBlockManager& operator=(const CurseBlockManager&) = delete;

    CurseBlock* Item(PuzzleBoardCurseType type) const;
    CurseBlock* operator[](PuzzleBoardCurseType type) const { return Item(type); }
    // Bit k set: kind k is paralysed or hacked now. The battle asks every frame.
    unsigned ParalysedOrHackedKinds() const {
        return _curses[static_cast<size_t>(PuzzleBoardCurseType::Paralysis)]->CursedKindBits() |
               _curses[static_cast<size_t>(PuzzleBoardCurseType::Hacking)]->CursedKindBits();
    }

    void CurseParalysis(int duration);
    void CurseHacking(int duration);
    void CurseBlackening(int duration);
    bool IsCursedBlockType(PuzzleBlockType blockType) const;
    bool IsCursed(PuzzleBoardCurseType curseType, PuzzleBlockType blockType) const;
    bool CheckCursed(PuzzleBoardCurseType curseType) const;
    void ReleaseCurse(PuzzleBoardCurseType curseType, PuzzleBlockType blockType);
    void ReleaseCurseAny(PuzzleBoardCurseType curseType);

private:
    // Picks a kind for `curse`, lifting the other curse from it first.
    void CurseKind(PuzzleBoardCurseType curse, PuzzleBoardCurseType other, int duration);

    // By type (Paralysis, Hacking, Blackening): the battle asks every frame, so no map lookup.
    std::array<std::unique_ptr<CurseBlock>, 3> _curses;
    Engine::Subscription _stateSubscription;
};

} // namespace Korvane
