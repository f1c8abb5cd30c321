// The maximum-shield level table, "Data/LevelData_MaxShield"; read and released by its callers.
#pragma once
#include <memory>

#include "data/ShieldLevel.h"
#include "data/LevelTable.h"

namespace Korvane {

class ShieldLevelData : public LevelTable<ShieldLevel> {
public:
    static constexpr const char* path = "Data/LevelData_MaxShield";
    static std::unique_ptr<ShieldLevelData> Load();
};

} // namespace Korvane
