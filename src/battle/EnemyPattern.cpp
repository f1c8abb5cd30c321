/*
 * Turns an enemy's JSON asset into an EnemyPattern that owns its states. Load reads the text and
 * passes it to Parse, which builds each state through ParseState according to its "kind". The
 * helpers report bad data by throwing; Parse catches that and turns it into an error text, so no
 * exception over content reaches the caller. One bad state rejects the whole pattern.
 */
#include "battle/EnemyPattern.h"

#include <nlohmann/json.hpp>

#include "battle/StateCondition_Attack.h"
#include "battle/StateCondition_Skill.h"
#include "data/DataManager.h"
#include "engine/Assets.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Korvane {

namespace {

using Json = nlohmann::json;

// Reads an enum written either as a number or as a name. Only an absent key gives the fallback: an
// explicit null is neither form, so get<std::string>() throws and the pattern is rejected.
template <typename E>
E EnumField(const Json& item, const char* key, E fallback) {
    if (!item.contains(key)) return fallback;
    const auto& value = item[key];
    // A number is cast directly, without going through the name table.
    if (value.is_number_integer()) return static_cast<E>(value.get<int>());
    const auto parsed = Engine::EnumFromName<E>(value.get<std::string>());
    if (!parsed) throw std::runtime_error(std::string("unknown ") + key + " \"" + value.get<std::string>() + "\"");
    return *parsed;
}

// Runs for each state, even one with useHpRatio false, so a misspelt name fails the pattern
// although the comparison would not be used.
Nuvio::InequalityType Inequality(const Json& item) {
    static const std::pair<const char*, Nuvio::InequalityType> names[] = {
        {"LessThan", Nuvio::InequalityType::LessThan},
        {"Equal", Nuvio::InequalityType::Equal},
        {"GreaterThan", Nuvio::InequalityType::GreaterThan},
        {"LessThanEqual", Nuvio::InequalityType::LessThanEqual},
        {"GreaterThanEqual", Nuvio::InequalityType::GreaterThanEqual}};
    const std::string name = item.value("hpRatioInequality", std::string("LessThan"));
    for (const auto& [text, value] : names)
        if (name == text) return value;
    throw std::runtime_error("unknown hpRatioInequality \"" + name + "\"");
}

// Fills the fields both state kinds share. An absent key takes the default given here, while a
// value of the wrong type makes the JSON library throw.
void CommonFields(const Json& item, StateCondition& state) {
    state.ratio = item.value("ratio", 1.0f);
    state.useHpRatio = item.value("useHpRatio", false);
    state.hpRatioInequality = Inequality(item);
    state.hpRatioValue = item.value("hpRatioValue", 0.0f);
    state.trigger = item.value("trigger", std::string());
    state.prevCooltime = item.value("prevCooltime", 0.0f);
    state.cooltime = item.value("cooltime", 11.0f);
    state.attackDuringTime = item.value("attackDuringTime", 3.0f);
    state.useWarning = item.value("useWarning", false);
    state.isCancelable = item.value("isCancelable", false);
    state.cancelType = EnumField(item, "cancelType", CancelType::Random);
    state.cancelBlockKinds = item.value("cancelBlockKinds", 0);
    state.cancelBlockCount = item.value("cancelBlockCount", 0);
    // An entry without "blockType" counts as Attack1, and one without "count" asks for 0.
    for (const auto& entry : item.value("cancelSpecificBlocks", Json::array()))
        state.cancelSpecificBlocks.push_back(
            {EnumField(entry, "blockType", PuzzleBlockType::Attack1), entry.value("count", 0)});
    state.useCancelCombo = item.value("useCancelCombo", false);
    state.comboCount = item.value("comboCount", 0);
    state.hasComboState = item.value("hasComboState", false);
    state.comboIndex = item.value("comboIndex", -1);
    // The trigger is the one field without a usable default: absent and empty both end up here.
    if (state.trigger.empty()) throw std::runtime_error("a state without a trigger");
}

// Builds the concrete state, which the caller then owns. An object without "kind" is read as an
// Attack, so {"trigger": "A"} is a complete state with damageRatio 1 and cooltime 11.
std::unique_ptr<StateCondition> ParseState(const Json& item) {
    if (!item.is_object()) throw std::runtime_error("a state that is not an object");
    const std::string kind = item.value("kind", std::string("Attack"));
    if (kind == "Attack") {
        auto attack = std::make_unique<StateCondition_Attack>();
        CommonFields(item, *attack);
        attack->attackType = EnumField(item, "attackType", AttackType::NormalAttack);
        attack->isAbsobable = item.value("isAbsobable", false);
        attack->damageRatio = item.value("damageRatio", 1.0f);
        // This flag comes from the common game values, not from the enemy's JSON; without a
        // DataManager it keeps the default of its class.
        if (DataManager::Instance) attack->useFever = DataManager::Instance->CommonValue().useFever;
        return attack;
    }
    if (kind == "Skill") {
        auto skill = std::make_unique<StateCondition_Skill>();
        CommonFields(item, *skill);
        skill->skillType = EnumField(item, "skillType", SkillType::DamageUP);
        skill->skillValue = item.value("skillValue", 0.0f);
        skill->count = item.value("count", 0);
        skill->skillDuration = item.value("skillDuration", 1.0f);
        return skill;
    }
    throw std::runtime_error("unknown state kind \"" + kind + "\"");
}

// An absent or null list leaves out as it was; any other value that is not a list is an error.
// States keep their order in the file.
void ParseList(const Json& root, const char* key, std::vector<std::unique_ptr<StateCondition>>& out) {
    if (!root.contains(key) || root[key].is_null()) return;
    if (!root[key].is_array()) throw std::runtime_error(std::string(key) + " is not a list");
    for (const auto& item : root[key]) out.push_back(ParseState(item));
}

} // namespace

std::string EnemyPattern::PathOf(int npcId) { return Engine::TextFormat::Of("Data/Enemy/Npc_{0}", npcId); }

std::optional<EnemyPattern> EnemyPattern::Parse(std::string_view json, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    EnemyPattern pattern;
    try {
        pattern.npcId = root.value("npcId", 0);
        pattern.figure = root.value("figure", std::string());
        pattern.kind = root.value("kind", std::string("EnemyBase"));
        pattern.idleWaitTime = root.value("idleWaitTime", 1.0f);
        ParseList(root, "attackStates", pattern.attackStates);
        ParseList(root, "comboStates", pattern.comboStates);
        // The death state goes through the same ParseState, so it may be an Attack or a Skill;
        // absent or null leaves the pointer empty.
        if (root.contains("deathState") && !root["deathState"].is_null()) pattern.deathState = ParseState(root["deathState"]);
    } catch (const std::exception& e) {
        // The half-filled pattern is dropped together with the states it already owns. error is
        // written only on failure.
        error = e.what();
        return std::nullopt;
    }
    return pattern;
}

std::optional<EnemyPattern> EnemyPattern::Load(int npcId) {
    const std::string path = PathOf(npcId);
    const auto text = Engine::Assets::LoadText(path, {".json"});
    if (!text) return std::nullopt;
    std::string error;
    auto pattern = Parse(*text, error);
    if (!pattern) Engine::Log::Error(Engine::TextFormat::Of("적 패턴 {0}을(를) 읽을 수 없습니다: {1}", path, error));
    return pattern;
}

} // namespace Korvane
