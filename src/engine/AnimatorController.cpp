/*
 * Builds a state graph from JSON and refuses one whose names do not fit together. Parse reads the
 * declared triggers and flags first, then the states, then the transitions, which need the state
 * ids, and last the entry state. An id is a position in its list, so the lists must not be
 * reordered once something refers to them. Load adds a cache by asset path on top, so callers
 * asking for the same path share one graph.
 */
#include "engine/AnimatorController.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace Engine {

namespace {

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

// Gives a known name its old id and appends a new one. With "hit" and "die" in the list, "hit"
// gives 0 and "stun" gives 2.
int AddName(std::vector<std::string>& names, const std::string& name) {
    const int found = IndexOf(names, name);
    if (found >= 0) return found;
    names.push_back(name);
    return static_cast<int>(names.size()) - 1;
}

bool ParseStates(const nlohmann::json& root, AnimatorController& graph, std::string& error) {
    // Refusing an empty list here lets Parse take the first state as the default entry. The test
    // for the key goes first, as operator[] on a const json must not be given a missing key.
    if (!root.contains("states") || !root["states"].is_array() || root["states"].empty()) {
        error = "no \"states\" list";
        return false;
    }
    for (const auto& item : root["states"]) {
        AnimatorController::State state;
        state.name = item.value("name", std::string());
        // StateId sees only the states added so far, which is how a second use of a name is found.
        if (state.name.empty() || graph.StateId(state.name) >= 0) {
            error = "state without a name or named twice: \"" + state.name + "\"";
            return false;
        }
        state.duration = item.value("duration", 0.0f);
        state.loop = item.value("loop", false);
        if (state.duration < 0.0f) {
            error = "state \"" + state.name + "\" has a negative duration";
            return false;
        }
        for (const auto& mark : item.value("events", nlohmann::json::array())) {
            AnimatorController::EventMark event{mark.value("name", std::string()), mark.value("time", 0.0f)};
            // A mark exactly at the duration is allowed and fires as the state ends: with duration
            // 1, a time of 1 passes and 1.25 is refused. Without a duration the state's time runs
            // on, so there is no upper limit.
            if (event.name.empty() || event.time < 0.0f || (state.duration > 0.0f && event.time > state.duration)) {
                error = "state \"" + state.name + "\" has an event without a name or outside its duration";
                return false;
            }
            state.events.push_back(std::move(event));
        }
        graph.states.push_back(std::move(state));
    }
    // Second pass: the follow-up states, now that every name is known.
    size_t index = 0;
    // The first pass added one state per item or gave up, so counting along matches each item to
    // its state.
    for (const auto& item : root["states"]) {
        AnimatorController::State& state = graph.states[index++];
        const std::string next = item.value("next", std::string());
        if (next.empty()) continue;
        state.next = graph.StateId(next);
        if (state.next < 0) {
            error = "state \"" + state.name + "\" leads to unknown state \"" + next + "\"";
            return false;
        }
    }
    return true;
}

bool ParseTransitions(const nlohmann::json& root, AnimatorController& graph, std::string& error) {
    for (const auto& item : root.value("transitions", nlohmann::json::array())) {
        AnimatorController::Transition transition;
        const std::string from = item.value("from", std::string("Any"));
        const std::string to = item.value("to", std::string());
        transition.from = from == "Any" ? -1 : graph.StateId(from);
        transition.to = graph.StateId(to);
        if ((from != "Any" && transition.from < 0) || transition.to < 0) {
            error = "transition " + from + " -> " + to + " names an unknown state";
            return false;
        }
        const std::string trigger = item.value("trigger", std::string());
        const std::string flag = item.value("flag", std::string());
        // The animator passes over a transition only for an unset trigger or a differing flag;
        // with neither named it would be taken at every step.
        if (trigger.empty() && flag.empty()) {
            error = "transition " + from + " -> " + to + " has neither a trigger nor a flag";
            return false;
        }
        // A name missing from the declared lists is added here, so a graph need not declare its
        // triggers and flags.
        if (!trigger.empty()) transition.trigger = AddName(graph.triggers, trigger);
        if (!flag.empty()) transition.flag = AddName(graph.flags, flag);
        transition.flagValue = item.value("value", true);
        transition.allowSelf = item.value("allowSelf", false);
        graph.transitions.push_back(transition);
    }
    return true;
}

} // namespace

int AnimatorController::StateId(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::TriggerId(std::string_view name) const { return IndexOf(triggers, name); }
int AnimatorController::FlagId(std::string_view name) const { return IndexOf(flags, name); }

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view json, std::string& error) {
    // With exceptions off, broken JSON comes back as a discarded value instead of a throw.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto graph = std::make_shared<AnimatorController>();
    // Values of the wrong type, such as a number as a name, still throw from the json calls in
    // here and in both parse helpers; the catch turns that into an error text.
    try {
        for (const auto& name : root.value("triggers", nlohmann::json::array())) AddName(graph->triggers, name.get<std::string>());
        for (const auto& name : root.value("flags", nlohmann::json::array())) AddName(graph->flags, name.get<std::string>());
        if (!ParseStates(root, *graph, error) || !ParseTransitions(root, *graph, error)) return nullptr;
        const std::string entry = root.value("entry", graph->states.front().name);
        graph->entry = graph->StateId(entry);
        if (graph->entry < 0) {
            error = "unknown entry state \"" + entry + "\"";
            return nullptr;
        }
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return nullptr;
    }
    return graph;
}

// Only good graphs are kept: a missing or damaged asset is read and logged again at each call. A
// kept graph does not see later changes to its file.
std::shared_ptr<AnimatorController> AnimatorController::Load(std::string_view assetPath) {
    static std::map<std::string, std::shared_ptr<AnimatorController>, std::less<>> loaded;
    if (auto found = loaded.find(assetPath); found != loaded.end()) return found->second;
    const auto text = Assets::LoadText(assetPath, {".json"});
    // LoadText has already logged the reason.
    if (!text) return nullptr;
    std::string error;
    auto graph = Parse(*text, error);
    if (!graph) {
        Log::Error("Animation graph " + std::string(assetPath) + " is damaged: " + error);
        return nullptr;
    }
    loaded.emplace(std::string(assetPath), graph);
    return graph;
}

} // namespace Engine
