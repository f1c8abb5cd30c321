// What the battle asks of the area map window. The window lives in a layer above the battle and
// implements this; the battle controller opens it through BattleController::openAreaMap.
#pragma once

namespace Korvane {

class IBattleAreaMap {
public:
    virtual ~IBattleAreaMap() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;
    // Builds the map of the spot's stage graph (once per expedition, when its scene is ready).
    virtual void LoadArea(int spotId) = 0;
    // Back on the map after a room: marks the node just played cleared (isInit: first showing after loading).
    virtual void SetSpotClear(bool resetPosition, bool isInit) = 0;
    // A resumed expedition: restores the cleared nodes of the saved record.
    virtual void SetLoadedClearArea() = 0;
    // The current node has at least one successor.
    virtual bool HasNextSpot() const = 0;
    // A resumed save was written while a room was played: enter that node again.
    virtual void EnterLastSelected() = 0;
};

} // namespace Korvane
