// The stored table "Data/EnemyStateInfo": displays of attacks, skills and buffs.
#pragma once
#include <string>

#include "data/AttackType.h"
#include "data/BaseData.h"
#include "data/EnemyStateInfo.h"
#include "data/SkillType.h"
#include "data/StatusEffectType.h"
#include "framework/SerializedDictionary.h"

namespace Korvane {

class EnemyStateData : public BaseData {
public:
    Nuvio::SerializedDictionary<AttackType, EnemyStateInfo> attackStates;
    Nuvio::SerializedDictionary<SkillType, EnemyStateInfo> skillStates;
    Nuvio::SerializedDictionary<StatusEffectType, EnemyStateInfo> buffIcons; // name, description and icon of each buff

    bool HasCSV() const override { return false; }

protected:
    bool ParseStored(const nlohmann::ordered_json& json, std::string& error) override;
};

} // namespace Korvane
