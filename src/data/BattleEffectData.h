// The stored table "Data/BattleEffectData": the effects of attacks, hits, deaths and skills.
#pragma once
#include <memory>
#include <string>

#include "data/BaseData.h"
#include "engine/FieldList.h"
#include "data/SkillType.h"
#include "framework/SerializedDictionary.h"

namespace Korvane {

class BattleEffectData : public BaseData {
public:
    static constexpr const char* path = "Data/BattleEffectData";
    // The one shared copy. Load assigns over it, which frees the previous table, and Unload
    // empties it, so a pointer kept into the old table dangles after either call.
    static inline std::unique_ptr<BattleEffectData> LoadedData;

    std::string boomerangAttack;
    std::string cannonAttack;
    std::string expeditionHit;
    std::string expeditionLock;
    std::string monsterAttack;
    std::string monsterDeath;
    std::string monsterDeathAttack;
    // Not part of Fields(): ParseStored reads it with JsonText::ReadDictionary, so code that walks
    // the field list does not meet it.
    Nuvio::SerializedDictionary<SkillType, std::string> monsterSkill;

    bool HasCSV() const override { return false; }
    // Loads afresh into LoadedData.
    static void Load();
    static void Unload() { LoadedData.reset(); }

    static const Engine::FieldList<BattleEffectData>& Fields() {
        using R = BattleEffectData;
        // Built on the first call and shared afterwards; callers hold a reference to this one
        // list. A new string effect needs a member and an Add line here.
        static const auto list = Engine::FieldList<R>()
                                     .Add("boomerangAttack", &R::boomerangAttack)
                                     .Add("cannonAttack", &R::cannonAttack)
                                     .Add("expeditionHit", &R::expeditionHit)
                                     .Add("expeditionLock", &R::expeditionLock)
                                     .Add("monsterAttack", &R::monsterAttack)
                                     .Add("monsterDeath", &R::monsterDeath)
                                     .Add("monsterDeathAttack", &R::monsterDeathAttack);
        return list;
    }

protected:
    // Stops at the first failing step and leaves its message in error.
    bool ParseStored(const nlohmann::ordered_json& json, std::string& error) override;
};

} // namespace Korvane
