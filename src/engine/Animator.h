// Runs one AnimatorController for one figure, with or without anything drawn: the current state
// and its time, triggers and flags, a speed (0 stops it), and callbacks when a state is entered or
// left and when a named event's time is passed. The rules tied to an animation (a hit moment, an
// enemy's phases) follow these callbacks, so they run the same headless.
#pragma once
#include <cstdint>
#include <functional>
#include <limits>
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
    // Most frames of a figure only move time on inside a state nothing can leave yet (no trigger
    // that could take it is set, none of its ways out waits on a flag, its end and its next event
    // mark are not reached) or one holding at its end; those return here, the rest take the full
    // step. Both give the same result, float for float.
    void Update(float dt) {
        // With speed > 0, remaining > 0 holds only for dt > 0 (not NaN).
        if ((_triggerBits & _quietNow.triggers) == 0 && speed > 0.0f) {
            const float remaining = dt * speed;
            if (remaining > 0.0f) {
                if (remaining < _quietNow.end - _stateTime) {
                    const float next = _stateTime + remaining;
                    if (next < _eventAhead) {
                        _stateTime = next;
                        return;
                    }
                } else if (_stateTime == _quietNow.holdAt) {
                    return;
                }
            }
        }
        UpdateFully(dt);
    }
    // The full step, without the quiet-frame shortcut (the tests hold Update to it).
    void UpdateFully(float dt);

private:
    bool TryTransitions();
    void Advance(float dt);
    // Sets _quietNow and _eventAhead for the current state and time.
    void NoteState();
    void Enter(int state);
    void FireEvents(float from, float to);
    // For each state, the transitions that may leave it, in the graph's order.
    void IndexTransitions();
    // For each state, when a frame in it has nothing to do but move its time on (from _leaving).
    void IndexQuiet();
    // The bit of a trigger in _triggerBits: ids from 63 on share the last bit.
    static std::uint64_t TriggerBit(int id) { return std::uint64_t{1} << (id < 63 ? id : 63); }
    void MarkTrigger(int id, bool set);

    // The transitions each state may take (indices into the graph's list): state s owns
    // list[start[s] .. start[s + 1]). Every frame tries these few, not the whole graph's list.
    struct Leaving {
        std::vector<int> start;
        std::vector<int> list;
    };
    std::shared_ptr<const AnimatorController> _controller;
    Leaving _leaving;          // all of them
    Leaving _leavingByFlag;    // those that need no trigger: all that can fire while none is set
    // What lets a frame in a state skip the full step: none of `triggers` is set and the state's
    // time stays below `end` (its duration; +inf when it has none; -inf when a way out needs only
    // a flag, which may change between any two frames) and below _eventAhead, or it sits at
    // `holdAt` (the end of a state that holds there, -1: none), where a step changes nothing.
    // The default never skips (no state, or no graph).
    struct Quiet {
        std::uint64_t triggers = ~std::uint64_t{0}; // the bits of the triggers that may leave it
        float end = -std::numeric_limits<float>::infinity();
        float holdAt = -1.0f;
    };
    std::vector<Quiet> _quiet;
    Quiet _quietNow; // the current state's, kept beside _eventAhead
    int _triggersSet = 0;      // how many of _triggers are set
    // A bit per set trigger (TriggerBit); the shared last bit may stay on after its triggers went,
    // which only sends frames the full way.
    std::uint64_t _triggerBits = 0;
    std::vector<unsigned char> _triggers;
    std::vector<unsigned char> _flags;
    int _state = -1;
    float _stateTime = 0.0f;
    // The earliest event mark of the state after _stateTime (+inf: none). Kept (NoteState) by
    // everything that moves the state or its time other than the short way, which stays below it.
    float _eventAhead = 0.0f;
    int _depth = 0;
};

} // namespace Engine
