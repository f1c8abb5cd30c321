/*
 * Looks up a ratio in two steps: the row by room kind, then the column by block type.
 */
#include "data/ResourceMatchingRatioList.h"

#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Korvane {

float ResourceMatchingRatioList::GetRatio(RoomType roomType, PuzzleBlockType blockType) const {
    // The first matching row ends the search even if its ratio is 0, so the error below means a
    // missing row, not a block type without a column.
    for (const ResourceMatchingRatio& row : list)
        if (row.roomType == roomType) return row.GetMatchingRatio(blockType);
    Engine::Log::Error(Engine::TextFormat::Of("{0}타입 매칭 데이터가 없습니다.", Engine::EnumToString(roomType)));
    return 0;
}

} // namespace Korvane
