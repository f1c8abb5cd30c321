// The maximum-HP level table, "Data/LevelData_MaxHP"; read and released by its callers.
#pragma once
#include <memory>

#include "data/HPLevel.h"
#include "data/LevelTable.h"

namespace Korvane {

class HPLevelData : public LevelTable<HPLevel> {
public:
    static constexpr const char* path = "Data/LevelData_MaxHP";
    static std::unique_ptr<HPLevelData> Load();
};

} // namespace Korvane
