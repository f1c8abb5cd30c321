// One curse of the board by kind (paralysis or hacking): a counter per kind ever cursed, in creation
// order, and the kinds it may still pick.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "data/BlockTypes.h"
#include "engine/Event.h"
#include "puzzle/CurseBlockCounter.h"
#include "puzzle/PuzzleBoardCurseType.h"

namespace Korvane {

class PuzzleBoard;
class PuzzleBlock;

class CurseBlock {
public:
    CurseBlock(PuzzleBoard* board, PuzzleBoardCurseType curseType);
    virtual ~CurseBlock();
    CurseBlock(const CurseBlock&) = delete;
    CurseBlock& operator=(const CurseBlock&) = delete;

    PuzzleBoard* Board;
    PuzzleBoardCurseType CurseType;

    virtual void _InitCache();
    virtual PuzzleBlockType GetCurseTargetType();
    virtual void StartCurse(PuzzleBlockType selectedType, int duration);
    virtual void OnCurseEnd(PuzzleBlockType blockType);
    virtual void OnCurseTurnUpdate(PuzzleBlockType blockType, int remainCount);
    virtual void OnCurseTimeUpdate(float remainTime);
    virtual bool IsCursedBlock(PuzzleBlockType blockType) const;
    // Bit k set: kind k is cursed now (IsCursedBlock for every kind at once). The battle asks
    // every frame, so the counters keep the bits as they start and stop rather than a walk.
    unsigned CursedKindBits() const { return _cursedBits; }
    virtual bool HasCursedBlock() const;
    virtual int GetCureseRemainTurn(PuzzleBlockType blockType) const;
    virtual void ReleaseCurse(PuzzleBlockType blockType);
    virtual void ReleaseCurseAnyBlock();
    virtual void DecreaseCurseTime(PuzzleBlockType blockType, int decreaseTime);
    virtual void _OnTurnUpdated();

    void AddCursedBlock(PuzzleBlockType blockType, PuzzleBlock* block);
    void RemoveCursedBlock(PuzzleBlockType blockType, PuzzleBlock* block);
    // Drops the block from every kind's list, whatever kind it has become (a cursed block turned to stone).
    void ForgetBlock(PuzzleBlock* block);
    void OnBattleEnd();

    CurseBlockCounter* FindCounter(PuzzleBlockType blockType) const;
    const std::vector<PuzzleBlockType>& RandomCache() const { return _randomCache; }

protected:
    CurseBlockCounter* GetOrCreateCounter(PuzzleBlockType blockType);

    std::vector<std::pair<PuzzleBlockType, std::unique_ptr<CurseBlockCounter>>> _blockCounter;
    std::vector<PuzzleBlockType> _randomCache;

private:
    friend class CurseBlockCounter;
    // Called by a counter each time its count or endless flag changes.
    void _NoteCursed(PuzzleBlockType blockType, bool cursed);

    Engine::SubscriptionId _turnSubscription = 0;
    unsigned _cursedBits = 0;
};

} // namespace Korvane
