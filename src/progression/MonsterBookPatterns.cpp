/*
 * Reads a monster's pattern file and turns its "attackStates" entries into the enemy states
 * DataManager holds. An entry's kind decides whether its name is looked up as an attack or as a
 * skill.
 */
#include "progression/MonsterBookPatterns.h"

#include <nlohmann/json.hpp>

#include "data/AttackType.h"
#include "data/DataManager.h"
#include "data/SkillType.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Korvane::MonsterRecordBook {

std::vector<EnemyStateInfo> MonsterBookPatterns::GetPatterns(int npcId) {
    std::vector<EnemyStateInfo> patterns;
    const std::string path = Engine::TextFormat::Of(patternPath, npcId);
    const auto text = Engine::Assets::LoadText(path, {".json"});
    DataManager* data = DataManager::Instance;
    if (!text || !data) return patterns;
    // With exceptions turned off, a syntax error gives a discarded value, which the next check
    // catches. That check also tests contains before indexing, since a const json must not be
    // indexed by an absent key.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.contains("attackStates") || !json["attackStates"].is_array()) {
        Engine::Log::Error(Engine::TextFormat::Of("{0}: the attack patterns do not read", path));
        return patterns;
    }
    for (const auto& state : json["attackStates"]) {
        if (!state.is_object()) continue;
        const EnemyStateInfo* info = nullptr;
        const std::string kind = state.value("kind", "");
        if (kind == "Attack")
            if (auto type = Engine::EnumFromName<AttackType>(state.value("attackType", ""))) info = data->GetEnemyAttackState(*type);
        if (kind == "Skill")
            if (auto type = Engine::EnumFromName<SkillType>(state.value("skillType", ""))) info = data->GetEnemySkillState(*type);
        // An unknown kind, name or state is skipped, so the list can be shorter than the file.
        if (info) patterns.push_back(*info);
    }
    return patterns;
}

} // namespace Korvane::MonsterRecordBook
