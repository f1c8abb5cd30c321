// One mission slot as written: the mission id (-1 for empty) and its progress.
#pragma once
#include <cstdint>

#include "engine/FieldList.h"

namespace Korvane::Mission {

struct MissionSave {
    int id = -1;
    std::uint32_t value1 = 0;

    static const Engine::FieldList<MissionSave>& Fields() {
        static const auto list =
            Engine::FieldList<MissionSave>().Add("id", &MissionSave::id).Add("value1", &MissionSave::value1);
        return list;
    }
};

} // namespace Korvane::Mission
