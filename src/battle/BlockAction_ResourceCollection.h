// The two gatherers: a group earns ore (Pickax) or food (Grape) by the spot's matching ratio for
// the room type; a hacked kind loses a share instead.
#pragma once
#include "battle/BlockActionBase.h"

namespace Korvane {

class BlockAction_ResourceCollection : public BlockActionBase {
public:
    void DoAction(PuzzleBlockType blockType, int totalPower, RoomType roomType) override;
    // The amount a group of this power earns in a room of this type (before it is reported).
    int _EarnResource(int totalPower, RoomType roomType);
};

} // namespace Korvane
