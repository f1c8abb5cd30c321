/*
 * Steps a state graph through time and reports what happens through callbacks. Transitions are
 * sorted per state when a controller is set, so a step looks only at those that can leave the
 * current state. Advance first takes the transitions that are due, then spends the frame's time
 * state by state, firing the event marks it passes; both ways of changing state go through Enter.
 * Whatever moves the state or its time here must end in NoteState, because the inline Update
 * decides from its results whether a frame may skip the full step.
 */
#include "engine/Animator.h"

#include <limits>

namespace Engine {

namespace {
// A graph whose states lead into each other with no time passing stops after this many steps in
// one update, so a damaged graph cannot hang the frame.
constexpr int MaxStepsPerUpdate = 16;
} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // The index comes first: Rebind ends in NoteState, which reads the _quiet list built here. The
    // old state is dropped without its exit callback.
    IndexTransitions();
    Rebind();
}

// Flattens the transitions into one list per index, with one more start than there are states, so
// the last state also has an end. If states 0, 1 and 2 have two, no and one way out, start is {0,
// 2, 2, 3}, and state 1 owns the empty range 2 to 2.
void Animator::IndexTransitions() {
    for (Leaving* index : {&_leaving, &_leavingByFlag}) {
        index->start.clear();
        index->list.clear();
    }
    if (!_controller) return;
    const int states = static_cast<int>(_controller->states.size());
    const auto& transitions = _controller->transitions;
    for (int state = 0; state < states; ++state) {
        _leaving.start.push_back(static_cast<int>(_leaving.list.size()));
        _leavingByFlag.start.push_back(static_cast<int>(_leavingByFlag.list.size()));
        for (size_t i = 0; i < transitions.size(); ++i) {
            const AnimatorController::Transition& t = transitions[i];
            if (t.from >= 0 && t.from != state) continue;
            // Without allowSelf, an any-state transition is left out for its own target; otherwise
            // a flag that stays on would re-enter that state at every step.
            if (t.from < 0 && t.to == state && !t.allowSelf) continue;
            _leaving.list.push_back(static_cast<int>(i));
            if (t.trigger < 0) _leavingByFlag.list.push_back(static_cast<int>(i));
        }
    }
    _leaving.start.push_back(static_cast<int>(_leaving.list.size()));
    _leavingByFlag.start.push_back(static_cast<int>(_leavingByFlag.list.size()));
    IndexQuiet();
}

void Animator::IndexQuiet() {
    _quiet.clear();
    if (!_controller) return;
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    const auto& transitions = _controller->transitions;
    for (size_t s = 0; s < _controller->states.size(); ++s) {
        const AnimatorController::State& state = _controller->states[s];
        Quiet quiet;
        quiet.triggers = 0;
        bool byFlag = false;
        for (int i = _leaving.start[s]; i < _leaving.start[s + 1]; ++i) {
            const AnimatorController::Transition& t = transitions[static_cast<size_t>(_leaving.list[static_cast<size_t>(i)])];
            if (t.trigger < 0) byFlag = true;
            else quiet.triggers |= TriggerBit(t.trigger);
        }
        // A flag may change between any two frames: such states always take the full step.
        if (byFlag) quiet.end = -Infinity;
        else quiet.end = state.duration > 0.0f ? state.duration : Infinity;
        // Holding is quiet only if nothing can happen at the end: no flag to wait for, no new lap
        // and no follow-up state.
        if (!byFlag && state.duration > 0.0f && !state.loop && state.next < 0) quiet.holdAt = state.duration;
        _quiet.push_back(quiet);
    }
}

// Keeps the count and the bits in step with _triggers. Setting a trigger twice counts once, so
// _triggersSet returns to 0 when it is consumed. Ids 63 and 64 share a bit, so clearing one leaves
// the bit on, as the other may still be set.
void Animator::MarkTrigger(int id, bool set) {
    if (set == (_triggers[static_cast<size_t>(id)] != 0)) return;
    _triggers[static_cast<size_t>(id)] = set ? 1 : 0;
    _triggersSet += set ? 1 : -1;
    if (set) _triggerBits |= TriggerBit(id);
    else if (id < 63) _triggerBits &= ~TriggerBit(id);
}

void Animator::Rebind() {
    if (!_controller) {
        _state = -1;
        NoteState();
        return;
    }
    _triggers.assign(_controller->triggers.size(), 0);
    _triggersSet = 0;
    _triggerBits = 0;
    _flags.assign(_controller->flags.size(), 0);
    _state = _controller->entry;
    _stateTime = 0.0f;
    NoteState();
}

void Animator::NoteState() {
    _eventAhead = std::numeric_limits<float>::infinity();
    // A _state of -1 turns into a huge size_t and fails this test too.
    const bool known = _controller && static_cast<size_t>(_state) < _quiet.size();
    _quietNow = known ? _quiet[static_cast<size_t>(_state)] : Quiet{};
    if (!known) return;
    // Marks may stand in any order, so all are looked at. One exactly at _stateTime is not ahead:
    // it belongs to the time already passed.
    for (const auto& event : _controller->states[static_cast<size_t>(_state)].events)
        if (event.time > _stateTime && event.time < _eventAhead) _eventAhead = event.time;
}

void Animator::SetTrigger(std::string_view name) {
    if (!_controller) return;
    if (const int id = _controller->TriggerId(name); id >= 0) MarkTrigger(id, true);
}

void Animator::ResetTrigger(std::string_view name) {
    if (!_controller) return;
    if (const int id = _controller->TriggerId(name); id >= 0) MarkTrigger(id, false);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    if (!_controller) return false;
    const int id = _controller->TriggerId(name);
    return id >= 0 && _triggers[id] != 0;
}

void Animator::ResetAllTriggers() {
    std::fill(_triggers.begin(), _triggers.end(), 0);
    _triggersSet = 0;
    _triggerBits = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!_controller) return;
    if (const int id = _controller->FlagId(name); id >= 0) _flags[id] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
    if (!_controller) return false;
    const int id = _controller->FlagId(name);
    return id >= 0 && _flags[id] != 0;
}

std::string_view Animator::CurrentStateName() const {
    if (!_controller || _state < 0) return {};
    return _controller->states[_state].name;
}

bool Animator::IsInState(std::string_view name) const { return CurrentStateName() == name; }

void Animator::Play(std::string_view state) {
    if (!_controller) return;
    if (const int id = _controller->StateId(state); id >= 0) Play(id);
}

void Animator::Play(int state) {
    if (!_controller || state < 0 || state >= static_cast<int>(_controller->states.size())) return;
    Enter(state);
}

// The exit callback still sees the old state as current, the enter callback the new one at time 0.
// If the enter callback moves the graph to another state, this state's marks at 0 are not fired.
void Animator::Enter(int state) {
    const int previous = _state;
    if (previous >= 0 && onStateExit) onStateExit(previous);
    _state = state;
    _stateTime = 0.0f;
    if (onStateEnter) onStateEnter(state);
    // An event at time 0 belongs to the moment of entering.
    if (_state == state) FireEvents(-1.0f, 0.0f);
    NoteState();
}

// Fires the marks after `from` up to and including `to`, so back-to-back steps fire a mark once:
// 0.5 fires in the step from 0.25 to 0.5, not in the next. A `from` of -1 takes in marks at 0.
void Animator::FireEvents(float from, float to) {
    if (!onEvent) return;
    const int state = _state;
    for (const auto& event : _controller->states[state].events) {
        if (event.time > from && event.time <= to) {
            onEvent(event.name);
            if (_state != state) return; // an event handler moved the graph on
        }
    }
}

bool Animator::TryTransitions() {
    const Leaving& index = _triggersSet > 0 ? _leaving : _leavingByFlag;
    if (static_cast<size_t>(_state) + 1 >= index.start.size()) return false;
    const auto& transitions = _controller->transitions;
    const size_t first = static_cast<size_t>(index.start[static_cast<size_t>(_state)]);
    const size_t end = static_cast<size_t>(index.start[static_cast<size_t>(_state) + 1]);
    for (size_t i = first; i < end; ++i) {
        const AnimatorController::Transition& transition = transitions[static_cast<size_t>(index.list[i])];
        if (transition.trigger >= 0 && !_triggers[transition.trigger]) continue;
        if (transition.flag >= 0 && (_flags[transition.flag] != 0) != transition.flagValue) continue;
        // Consumed before Enter, so a callback that sets the same trigger again leaves it set for
        // a later transition.
        if (transition.trigger >= 0) MarkTrigger(transition.trigger, false);
        Enter(transition.to);
        return true;
    }
    return false;
}

void Animator::UpdateFully(float dt) {
    Advance(dt);
    NoteState();
}

void Animator::Advance(float dt) {
    // A stopped graph (speed 0: paused or frozen) neither moves on nor takes triggers.
    if (!_controller || _state < 0 || speed <= 0.0f) return;
    for (int step = 0; step < MaxStepsPerUpdate && TryTransitions(); ++step) {
    }
    if (dt <= 0.0f) return;
    float remaining = dt * speed;
    // Time left over at a state's end carries on. With duration 1, time 0.75 and 0.5 to spend,
    // 0.25 finishes the state and the other 0.25 goes to the next one or the next lap. What
    // remains after MaxStepsPerUpdate rounds is dropped.
    for (int step = 0; step < MaxStepsPerUpdate && remaining > 0.0f; ++step) {
        const AnimatorController::State& state = _controller->states[_state];
        const float from = _stateTime;
        if (state.duration <= 0.0f) {
            _stateTime += remaining;
            FireEvents(from, _stateTime);
            return;
        }
        const float left = state.duration - from;
        if (remaining < left) {
            _stateTime += remaining;
            FireEvents(from, _stateTime);
            return;
        }
        _stateTime = state.duration;
        const int before = _state;
        FireEvents(from, _stateTime);
        if (_state != before) return;
        remaining -= left;
        // Transitions go before the follow-up state, so a trigger set by an event at the very end
        // can still redirect the graph.
        if (TryTransitions()) continue;
        if (state.next >= 0) {
            Enter(state.next);
        } else if (state.loop) {
            _stateTime = 0.0f;
            FireEvents(-1.0f, 0.0f);
        } else {
            return; // holds at its last frame
        }
    }
}

} // namespace Engine
