// A row of "Data/ItemBlocks": the numbers of one battle item type.
#pragma once
#include "data/BlockTypes.h"
#include "engine/FieldList.h"

namespace Korvane {

// Carries the numbers alone; ItemBlockData::ParseCsv copies them into the ItemBlockInfo of
// itemType, which also holds the icon and texts.
struct ItemBlockParser {
    ItemBlockType itemType = ItemBlockType::HP_Restore;
    // At 0 the type is left out of the random draw, which takes ratios above 0.
    float ratio = 0;
    float value = 0;
    float value2 = 0;
    float duration = 0;

    // Built once, on the first call.
    static const Engine::FieldList<ItemBlockParser>& Fields() {
        static const auto list = Engine::FieldList<ItemBlockParser>()
                                     .Add("itemType", &ItemBlockParser::itemType)
                                     .Add("ratio", &ItemBlockParser::ratio)
                                     .Add("value", &ItemBlockParser::value)
                                     .Add("value2", &ItemBlockParser::value2)
                                     .Add("duration", &ItemBlockParser::duration);
        return list;
    }
};

} // namespace Korvane
