// The level-up entry of one party block type.
#pragma once
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "shell/levelup/BaseLevelUpInfo.h"

namespace Korvane {

// Level-up entry for one puzzle block type, with the track LevelUpTrack::ForBlock gives for it; a
// type outside 0 to 4 is logged, but the entry is still built.
class BlockLevelUpInfo : public BaseLevelUpInfo {
public:
    explicit BlockLevelUpInfo(PuzzleBlockType type) : BaseLevelUpInfo(LevelUpTrack::ForBlock(type)), blockType(type) {
        const int value = static_cast<int>(type);
        if (value < 0 || value > 4)
            Engine::Log::Error("BlockLevelUpInfo - 잘못된 블럭 강화 타입" + Engine::EnumToString(type) + "입니다.");
    }
    PuzzleBlockType blockType;
};

} // namespace Korvane
