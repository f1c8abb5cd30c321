/*
 * Loads a new table on each call; the caller owns it.
 */
#include "data/HPLevelData.h"

#include "data/DataManager.h"

namespace Korvane {

std::unique_ptr<HPLevelData> HPLevelData::Load() { return DataManager::Load<HPLevelData>(path); }

} // namespace Korvane
