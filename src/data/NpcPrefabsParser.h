// A row of "Data/NpcPrefabs": an enemy model id and the asset path of the model.
#pragma once
#include <string>

#include "engine/FieldList.h"

namespace Korvane {

struct NpcPrefabsParser {
    int id = 0;
    std::string prefab;

    static const Engine::FieldList<NpcPrefabsParser>& Fields() {
        static const auto list =
            Engine::FieldList<NpcPrefabsParser>().Add("id", &NpcPrefabsParser::id).Add("prefab", &NpcPrefabsParser::prefab);
        return list;
    }
};

} // namespace Korvane
