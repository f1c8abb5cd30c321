// The graph an animator runs: named states with durations, named events at fixed times within a
// state, triggers and bool flags, and the transitions between states. Read from JSON under
// assets/ (for instance "Anim/Enemy"); names are turned into small ids once, at load.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimatorController {
public:
    struct EventMark {
        std::string name;
        float time = 0.0f; // seconds from entering the state
    };
    struct State {
        std::string name;
        float duration = 0.0f; // 0: the state holds until a transition leaves it
        bool loop = false;     // at the end start again (its events fire again) instead of leaving
        int next = -1;         // the state entered when the duration has run out, -1: none
        std::vector<EventMark> events;
    };
    // Leaves `from` (-1: from any state) for `to` when the trigger is set (it is consumed) and, if a
    // flag is named, that flag has the given value. With neither, the transition never fires.
    struct Transition {
        int from = -1;
        int to = -1;
        int trigger = -1;
        int flag = -1;
        bool flagValue = true;
        bool allowSelf = false; // an any-state transition that may re-enter the current state
    };

    std::vector<State> states;
    std::vector<std::string> triggers;
    std::vector<std::string> flags;
    std::vector<Transition> transitions;
    int entry = 0;

    int StateId(std::string_view name) const;
    int TriggerId(std::string_view name) const;
    int FlagId(std::string_view name) const;

    // Parses the graph; on failure returns null and fills `error` with what is wrong and where.
    static std::shared_ptr<AnimatorController> Parse(std::string_view json, std::string& error);
    // Reads and parses an asset ("Anim/Enemy" is assets/Anim/Enemy.json); logs an error naming the
    // path and returns null when it is missing or damaged. Graphs are read once and shared.
    static std::shared_ptr<AnimatorController> Load(std::string_view assetPath);
};

} // namespace Engine
