// A row of "Data/DescriptionNPC": one line an enemy may say, by occasion.
#pragma once
#include <string>

#include "data/NpcDescriptionType.h"
#include "engine/FieldList.h"

namespace Korvane {

struct NpcDescriptionParser {
    int npcId = 0;
    NpcDescriptionType type = NpcDescriptionType::Spawn;
    std::string desc;

    static const Engine::FieldList<NpcDescriptionParser>& Fields() {
        static const auto list = Engine::FieldList<NpcDescriptionParser>()
                                     .Add("npcId", &NpcDescriptionParser::npcId)
                                     .Add("type", &NpcDescriptionParser::type)
                                     .Add("desc", &NpcDescriptionParser::desc);
        return list;
    }
};

} // namespace Korvane
