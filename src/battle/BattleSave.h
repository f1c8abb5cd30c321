// The resume record of an expedition: its seed, the spot, the room being played, the enemy and
// event picked for it, the room of the last rebirth, the party's HP and shield, the event rooms
// used, the area map's cleared nodes, and one saved block per cell (index column * verticalCount
// + row) with the board's size, and the HUD's item slots. Stored as JSON under "BattleSave_{0}" by
// BattleResumeStore. Fields added after the first records default so that older records load.
#pragma once
#include <cstdint>
#include <vector>

#include "battle/BattleInventory.h"
#include "data/BlockTypes.h"
#include "data/EventRoomType.h"
#include "data/SpotData.h"
#include "engine/FieldList.h"
#include "puzzle/BlockSave.h"

namespace Korvane {

class BattleSave {
public:
    int spotID = 0;
    float curHp = 0.0f, maxHp = 0.0f, curShield = 0.0f, maxShield = 0.0f;
    int roomNumber = 0;
    std::vector<EventRoomType> usedEvents;
    // The area map's part: node ids cleared, in order.
    std::vector<int> clearedArea;
    std::vector<BlockSave> blocks;
    BattleInventory battleInventory; // the loot, paid out when the expedition ends
    // The player's play day when the expedition began: the hand-over counts the day in the same
    // save as the loot, so a later day means this record was already paid.
    unsigned startPlayDate = 0;
    // The node being played, -1 on the map.
    int lastSelectedArea = -1;
    EventRoomType lastSelectedEvent = EventRoomType::Count;
    int lastSelectedEnemy = -1;
    int lastRebirthRoom = -1;
    // The expedition's seed: the rules stream was seeded with it when the expedition began.
    std::uint64_t seed = 0;
    // The board the blocks were taken from; 0 in a record without a board.
    int horizonCount = 0;
    int verticalCount = 0;
    // The item slots as they were: one entry per slot (None for an empty one); empty in a record
    // from before slots were kept, whose slots start as a new expedition's.
    std::vector<ItemBlockType> slotItems;
    // Slots unlocked (the mastery's, plus those bought); 0 in a record without slots.
    int slotUnlocked = 0;
    // Names this expedition among the profile's (the play data's count mark, BattleCountMark): a
    // room re-entered after a restart is not counted twice. 0 in an older record.
    std::uint64_t expeditionId = 0;

    void SetSpotData(const SpotData& spot) {
        spotID = spot.id;
        battleInventory = BattleInventory(spot);
    }

    static const Engine::FieldList<BattleSave>& Fields() {
        static const auto list = Engine::FieldList<BattleSave>()
                                     .Add("spotID", &BattleSave::spotID)
                                     .Add("curHp", &BattleSave::curHp)
                                     .Add("maxHp", &BattleSave::maxHp)
                                     .Add("curShield", &BattleSave::curShield)
                                     .Add("maxShield", &BattleSave::maxShield)
                                     .Add("roomNumber", &BattleSave::roomNumber)
                                     .Add("usedEvents", &BattleSave::usedEvents)
                                     .Add("clearedArea", &BattleSave::clearedArea)
                                     .Add("blocks", &BattleSave::blocks)
                                     .Add("battleInventory", &BattleSave::battleInventory)
                                     .Add("startPlayDate", &BattleSave::startPlayDate)
                                     .Add("lastSelectedArea", &BattleSave::lastSelectedArea)
                                     .Add("lastSelectedEvent", &BattleSave::lastSelectedEvent)
                                     .Add("lastSelectedEnemy", &BattleSave::lastSelectedEnemy)
                                     .Add("lastRebirthRoom", &BattleSave::lastRebirthRoom)
                                     .Add("seed", &BattleSave::seed)
                                     .Add("horizonCount", &BattleSave::horizonCount)
                                     .Add("verticalCount", &BattleSave::verticalCount)
                                     .Add("slotItems", &BattleSave::slotItems)
                                     .Add("slotUnlocked", &BattleSave::slotUnlocked)
                                     .Add("expeditionId", &BattleSave::expeditionId);
        return list;
    }
};

} // namespace Korvane
