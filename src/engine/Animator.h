// Runs one AnimatorController for one figure, with or without anything drawn: the current state
// and its time, triggers and flags, a speed (0 stops it), and callbacks when a state is entered or
// left and when a named event's time is passed. The rules tied to an animation (a hit moment, an
// enemy's phases) follow these callbacks, so they run the same headless.
#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"

namespace Engine {

class Animator {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }
    bool HasController() const { return _controller != nullptr; }

    // Called with the state's id on entering and leaving it, and with the event's name.
    std::function<void(int state)> onStateEnter;
    std::function<void(int state)> onStateExit;
    std::function<void(std::string_view event)> onEvent;

    // Triggers stay set until a transition consumes them or they are reset. Unknown names do nothing.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void ResetAllTriggers();
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Enters a state now (its enter callback runs), leaving the current one.
    void Play(std::string_view state);
    void Play(int state);
    // Back to the entry state with every trigger and flag cleared, no callbacks.
    void Rebind();

    int CurrentState() const { return _state; }
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view name) const;
    float StateTime() const { return _stateTime; }
    // 0 stops time in the graph (paused, frozen); 1 is normal.
    float speed = 1.0f;

    // Advances the graph by dt game seconds (times speed); runs events, ends and transitions.
    void Update(float dt);

private:
    bool TryTransitions();
    void Enter(int state);
    void FireEvents(float from, float to);
    // For each state, the transitions that may leave it, in the graph's order.
    void IndexTransitions();

    // The transitions each state may take (indices into the graph's list): state s owns
    // list[start[s] .. start[s + 1]). Every frame tries these few, not the whole graph's list.
    struct Leaving {
        std::vector<int> start;
        std::vector<int> list;
    };
    std::shared_ptr<const AnimatorController> _controller;
    Leaving _leaving;          // all of them
    Leaving _leavingByFlag;    // those that need no trigger: all that can fire while none is set
    int _triggersSet = 0;      // how many of _triggers are set
    std::vector<unsigned char> _triggers;
    std::vector<unsigned char> _flags;
    int _state = -1;
    float _stateTime = 0.0f;
    int _depth = 0;
};

} // namespace Engine
