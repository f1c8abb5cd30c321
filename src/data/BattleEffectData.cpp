/*
 * Fills the shared LoadedData and parses its JSON in two steps: the listed fields first, then
 * monsterSkill, skipped once the first fails.
 */
#include "data/BattleEffectData.h"

#include "data/DataManager.h"
#include "data/JsonText.h"

namespace Korvane {

void BattleEffectData::Load() { LoadedData = DataManager::Load<BattleEffectData>(path); }

bool BattleEffectData::ParseStored(const nlohmann::ordered_json& json, std::string& error) {
    return Engine::RecordFromJson(json, *this, error) && JsonText::ReadDictionary(json, "monsterSkill", monsterSkill, error);
}

} // namespace Korvane
