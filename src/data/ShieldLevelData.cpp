/*
 * Loads the maximum-shield level table through the data manager; the caller owns it.
 */
#include "data/ShieldLevelData.h"

#include "data/DataManager.h"

namespace Korvane {

std::unique_ptr<ShieldLevelData> ShieldLevelData::Load() { return DataManager::Load<ShieldLevelData>(path); }

} // namespace Korvane
