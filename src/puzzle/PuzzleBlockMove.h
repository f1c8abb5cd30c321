// The blocks given a new cell by one settling pass, kept until they have all landed.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/IPoolObject.h"

namespace Korvane {

class PuzzleBoard;
class PuzzleBlock;

class PuzzleBlockMove : public Nuvio::IPoolObject {
public:
    // Room for every block of the board, so a settling pass never grows its list during play.
    explicit PuzzleBlockMove(PuzzleBoard* board);

    std::vector<PuzzleBlock*> movingBlocks;
    PuzzleBoard* Board;

    // True while any listed block is spawned and still falling.
    bool NowMoving() const;

    static int objectID();
    int GetObjectID() const override { return objectID(); }
    std::string GetPoolName() const override { return "PuzzleBlockMove"; }
    IPoolObject* Instanciate(Nuvio::BasePool& pool) override;
    void OnRemove() override {}
    void OnSpawn(Nuvio::BasePool&) override { movingBlocks.clear(); }
    void OnDespawn(Nuvio::BasePool&) override { movingBlocks.clear(); }
};

} // namespace Korvane
