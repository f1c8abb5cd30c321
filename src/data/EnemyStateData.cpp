/*
 * Fills the three display dictionaries from stored JSON.
 */
#include "data/EnemyStateData.h"

#include "data/JsonText.h"

namespace Korvane {

bool EnemyStateData::ParseStored(const nlohmann::ordered_json& json, std::string& error) {
    // Reading stops at the first failure, which leaves the later dictionaries unread.
    return JsonText::ReadDictionary(json, "attackStates", attackStates, error) &&
           JsonText::ReadDictionary(json, "skillStates", skillStates, error) &&
           JsonText::ReadDictionary(json, "buffIcons", buffIcons, error);
}

} // namespace Korvane
