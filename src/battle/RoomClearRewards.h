// What a room clear pays and shows: the reward drawn for the room's kind (only on a clear, not a
// skip), the room's gathering tally as collected resources, and the block pick that adds one
// power to a block of the party's kinds before the rewards play. Playing the rewards adds every
// item to the loot at once (slot items go to the item slots instead, dropped when none is free);
// the window only presents the lists afterwards.
//
// A block pick with no block that can take power (all at the maximum, stones or items) is not
// offered: the rewards play at once, so the window always reaches its exit.
#pragma once
#include <string>
#include <vector>

#include "data/BlockTypes.h"
#include "data/RoomType.h"
#include "save/Inventory.h"

namespace Korvane {

class BattleController;
class PuzzleBlock;
class PuzzleBoard;

class RoomClearRewards {
public:
    std::vector<BaseItem> collectedResources, commonRewards, rareRewards;
    std::vector<ItemBlockType> itemSlotRewards;
    int enemyNpcId = 0;        // the cleared enemy (0: none), for its name and picture
    std::string enemyArt;      // its picture, as the stage draws it (empty: none)
    bool isLastRoom = false;
    bool blockPick = false;    // the pick is offered and not taken yet
    bool played = false;
    int enhancedPower = 0;     // the picked block's new power (0: none)
    PuzzleBlockType enhancedType = PuzzleBlockType::None;

    // Steps 1-4 of a room clear.
    void Build(BattleController& battle, RoomType roomType, bool hasNext);
    // The player taps a block while the pick is offered; false (the pick stays) for any other kind.
    bool PickBlock(PuzzleBlock* block);
    void PlayReward(BattleController& battle);

    static bool CanPick(const PuzzleBlock* block);
    static bool HasPickableBlock(const PuzzleBoard* board);

private:
    BattleController* _battle = nullptr;
};

} // namespace Korvane
