// The resume record of an expedition: its seed, the spot, the room being played, the enemy picked
// for it, the room of the last rebirth, the party's HP and shield, the event rooms used, and one
// saved block per cell (index column * verticalCount + row).
#pragma once
#include <cstdint>
#include <vector>

#include "battle/BattleInventory.h"
#include "data/EventRoomType.h"
#include "data/SpotData.h"
#include "puzzle/BlockSave.h"

namespace Korvane {

class BattleSave {
public:
    // The expedition's seed: the rules stream was seeded with it when the expedition began.
    std::uint64_t seed = 0;
    int spotID = 0;
    int roomNumber = 0;
    int lastSelectedArea = -1;
    int lastSelectedEnemy = -1;
    int lastRebirthRoom = -1;
    float curHp = 0.0f, maxHp = 0.0f, curShield = 0.0f, maxShield = 0.0f;
    std::vector<EventRoomType> usedEvents;
    std::vector<BlockSave> blocks;
    BattleInventory battleInventory; // the loot, paid out when the expedition ends
    // The player's play day when the expedition began: the hand-over counts the day in the same
    // save as the loot, so a later day means this record was already paid.
    unsigned startPlayDate = 0;
    // The area map's part: node ids cleared, in order, and the node being played (-1 on the map).
    std::vector<int> clearedArea;

    void SetSpotData(const SpotData& spot) {
        spotID = spot.id;
        battleInventory = BattleInventory(spot);
    }
};

} // namespace Korvane
