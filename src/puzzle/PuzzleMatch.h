// What one event on the board matched: the blocks to remove and the groups the battle reads.
// Filled by examining swapped or landed blocks; in test mode blocks are listed but never claimed.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/BlockTypes.h"
#include "framework/IPoolObject.h"
#include "puzzle/PuzzleMatchGroup.h"

namespace Korvane {

class PuzzleBoard;
class PuzzleBlock;

class PuzzleMatch : public Nuvio::IPoolObject {
public:
    enum class RectMatchDirection : int { RightUpper = 0, RightLower = 1, LeftUpper = 2, LeftLower = 3 };

    explicit PuzzleMatch(PuzzleBoard* board);
    ~PuzzleMatch() override;

    std::vector<PuzzleBlock*> despawnList;
    // The removal's own copy of despawnList while it breaks the blocks (reused, never reallocated
    // once grown).
    std::vector<PuzzleBlock*> despawnWalk;
    std::vector<std::unique_ptr<PuzzleMatchGroup>> matchingGroups;

    void ProcessMatch(PuzzleBlock* block, int indexH, int indexV, BlockSwapDirection swapDirection,
                      bool isMatchTest);
    void AddMatchGroup(MatchType matchType, const std::vector<PuzzleBlock*>& newMatch, bool isMatchTest);
    void AnalysisNeighborBreak();
    bool HasMatchedBlock() const;
    bool HasSameMatchBlock(const std::vector<PuzzleBlock*>& compareList) const;
    bool NowBreaking() const;
    void Reset();
    // Takes a block out of despawnList (a group's first block that keeps the merged power).
    void RemoveDespawn(PuzzleBlock* block);
    // The entry is still the block this record claimed (not a recycled copy).
    bool IsOwnClaim(size_t index) const;
    // Public for tests: one cell of a square test; outside the grid it logs and fails.
    bool RectCell(int h, int v, PuzzleBlockType type) const;
    // The first non-empty group, or none.
    PuzzleMatchGroup* FirstGroup() const;
    int GroupCount() const;

    // Who still holds the record after its removal started: the removal routine and the trail.
    bool removalRunning = false;
    bool trailPending = false;

    PuzzleBoard* Board() const { return _board; }

    // Pool hooks.
    static int objectID();
    int GetObjectID() const override { return objectID(); }
    std::string GetPoolName() const override { return "PuzzleMatch"; }
    IPoolObject* Instanciate(Nuvio::BasePool& pool) override;
    void OnRemove() override {}
    void OnSpawn(Nuvio::BasePool& pool) override;
    void OnDespawn(Nuvio::BasePool& pool) override;

private:
    std::unique_ptr<PuzzleMatchGroup> TakeSpareGroup();
    std::vector<std::unique_ptr<PuzzleMatchGroup>> _spareGroups; // made ahead, not yet used
    void CollectMatchInfo(PuzzleBlock* block, int h, int v, BlockSwapDirection direction);
    void CollectRect(PuzzleBlockType type, int h, int v, BlockSwapDirection direction);
    bool TryCorner(PuzzleBlockType type, int h, int v, RectMatchDirection corner);
    void AnalysisMatch(bool isMatchTest);
    bool CheckProcessedMatch(MatchType type, const std::vector<PuzzleBlock*>& blocks) const;
    void CollectChain(PuzzleBlock* block);
    void CheckRemainBlock(bool isMatchTest);
    // The end of a landed block's pass when its chain is too short to hold a match.
    void SettleWithoutMatch(bool isMatchTest);
    void Claim(PuzzleBlock* block, bool isMatchTest);
    bool Joins(int h, int v, PuzzleBlockType type) const;
    PuzzleBlock* At(int h, int v) const;

    // Sizes every list and the groups for the board, at creation.
    void ReserveForBoard();

    PuzzleBoard* _board;
    // Stones beside this record's groups, gathered before they are claimed.
    std::vector<PuzzleBlock*> _neighborStones;
    std::vector<PuzzleBlock*> _horizontalMatch;
    std::vector<PuzzleBlock*> _verticalMatch;
    std::vector<PuzzleBlock*> _rectMatch;
    std::vector<PuzzleBlock*> _chainingMatch;
    // The chain walk's stack, kept between matches.
    struct ChainFrame {
        PuzzleBlock* block;
        int next;
    };
    std::vector<ChainFrame> _chainStack;
    // Per entry of despawnList: the block's serial when claimed (a recycled copy is not this
    // record's block any more) and whether this record set its matching flag.
    struct Claimed {
        unsigned serial;
        bool flagged;
    };
    std::vector<Claimed> _claims;
};

} // namespace Korvane
