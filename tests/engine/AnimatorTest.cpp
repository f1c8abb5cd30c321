/*
 * Drives Engine::Animator through small JSON graphs and checks its states, events and triggers
 * step by step. Recorder and Twin hang callbacks on an animator that append to a log, so the order
 * of enters and events can be compared as a list of strings. A test sets triggers or flags first
 * and then calls Update, which takes the transition. The random play at the end runs two animators
 * on one graph, one through Update and one through UpdateFully, and stops at the first difference.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/Animator.h"

namespace {

// The order of the transitions matters to the tests: Idle to Attack stands before Any to Death and
// before Idle to Lock, so it wins when several could fire. Attack ends by itself at 0.6 s through
// "next", while Death has neither "next" nor "loop".
constexpr const char* Graph = R"({
  "entry": "Idle",
  "states": [
    {"name": "Idle", "duration": 1.0, "loop": true},
    {"name": "Attack", "duration": 0.6, "next": "Idle", "events": [{"name": "OnAttack", "time": 0.3}]},
    {"name": "Lock", "duration": 0.5, "loop": true},
    {"name": "Death", "duration": 1.0}
  ],
  "transitions": [
    {"from": "Idle", "to": "Attack", "trigger": "Trigger_Action"},
    {"from": "Any", "to": "Death", "trigger": "Trigger_Death"},
    {"from": "Idle", "to": "Lock", "flag": "IsLock"},
    {"from": "Lock", "to": "Idle", "flag": "IsLock", "value": false}
  ]
})";

// The callbacks capture `this`, so a Recorder has to stay where it was built; a copy's callbacks
// would still write to the first one's log. They are set after the controller, and the expected
// logs begin with the first transition, not with the entry state.
struct Recorder {
    std::vector<std::string> log;
    Engine::Animator animator;
    explicit Recorder(const char* json = Graph) {
        std::string error;
        animator.SetController(Engine::AnimatorController::Parse(json, error));
        EXPECT_TRUE(animator.HasController()) << error;
        animator.onStateEnter = [this](int s) { log.push_back("enter " + animator.Controller()->states[s].name); };
        animator.onEvent = [this](std::string_view e) { log.push_back(std::string(e)); };
    }
};

// The step that takes the transition also counts towards the new state: 0.1 + 0.1 + 0.15 gives
// 0.35 s, past the event at 0.3. Another 0.3 gives 0.65 s, past the end at 0.6.
TEST(Animator, TriggerEntersStateAndEventFiresOnceAtItsTime) {
    Recorder r;
    r.animator.SetTrigger("Trigger_Action");
    r.animator.Update(0.1f);
    EXPECT_EQ(r.animator.CurrentStateName(), "Attack");
    EXPECT_FALSE(r.animator.IsTriggerSet("Trigger_Action")) << "a transition consumes its trigger";
    r.animator.Update(0.1f);
    // At 0.2 s the event at 0.3 is not due yet, so the log holds the enter alone.
    EXPECT_EQ(r.log, (std::vector<std::string>{"enter Attack"}));
    r.animator.Update(0.15f); // 0.35 s into the attack
    EXPECT_EQ(r.log.back(), "OnAttack");
    r.animator.Update(0.3f); // past the end: back to idle
    EXPECT_EQ(r.animator.CurrentStateName(), "Idle");
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "OnAttack"), 1);
}

TEST(Animator, OneLongStepStillRunsTheEventAndTheEnd) {
    Recorder r;
    r.animator.SetTrigger("Trigger_Action");
    // A step of no length still takes the transition, so the attack starts at zero and the 5 s
    // step has to cross both the event at 0.3 and the end at 0.6.
    r.animator.Update(0.0f);
    r.animator.Update(5.0f);
    EXPECT_EQ(r.log, (std::vector<std::string>{"enter Attack", "OnAttack", "enter Idle"}));
}

TEST(Animator, SpeedZeroHoldsTimeAndTriggers) {
    Recorder r;
    r.animator.speed = 0.0f;
    r.animator.SetTrigger("Trigger_Action");
    r.animator.Update(1.0f);
    EXPECT_EQ(r.animator.CurrentStateName(), "Idle");
    EXPECT_TRUE(r.animator.IsTriggerSet("Trigger_Action"));
    r.animator.speed = 1.0f;
    // The same kind of step with zero time fires the trigger once the speed is back, so it is the
    // speed of zero that holds transitions, not the lack of time.
    r.animator.Update(0.0f);
    EXPECT_EQ(r.animator.CurrentStateName(), "Attack");
}

TEST(Animator, FlagsLeadInAndOutAndAnyStateDoesNotReenterItself) {
    Recorder r;
    r.animator.SetBool("IsLock", true);
    r.animator.Update(0.01f);
    EXPECT_EQ(r.animator.CurrentStateName(), "Lock");
    r.animator.SetBool("IsLock", false);
    r.animator.Update(0.01f);
    EXPECT_EQ(r.animator.CurrentStateName(), "Idle");
    r.animator.SetTrigger("Trigger_Death");
    r.animator.Update(0.01f);
    // Set again while already in Death: the transition from "Any" would match here too, and a
    // second "enter Death" in the log would show that it fired.
    r.animator.SetTrigger("Trigger_Death");
    r.animator.Update(0.01f);
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "enter Death"), 1);
    r.animator.Update(3.0f);
    EXPECT_EQ(r.animator.CurrentStateName(), "Death") << "a state without follow-up holds at its end";
}

// Each state tries only the transitions that may leave it, and only those needing no trigger
// while none is set: the first that can fire in the graph's order still wins, and a trigger set
// twice, reset, or consumed is counted once.
TEST(Animator, FirstTransitionInTheGraphsOrderWinsAndTriggersAreCountedOnce) {
    Recorder r;
    r.animator.SetBool("IsLock", true);
    r.animator.SetTrigger("Trigger_Action"); // listed before the lock's flag: the attack wins
    r.animator.Update(0.01f);
    EXPECT_EQ(r.animator.CurrentStateName(), "Attack");
    r.animator.Update(1.0f); // back to idle
    r.animator.Update(0.01f); // then the flag alone leads on
    EXPECT_EQ(r.animator.CurrentStateName(), "Lock");
    r.animator.SetBool("IsLock", false);
    r.animator.SetTrigger("Trigger_Action");
    r.animator.SetTrigger("Trigger_Action");
    r.animator.ResetTrigger("Trigger_Action");
    r.animator.Update(0.01f);
    EXPECT_EQ(r.animator.CurrentStateName(), "Idle");
    // The step before only led from Lock to Idle on the cleared flag. This one gives a leftover
    // Trigger_Action its chance, since Idle is where it would lead to Attack.
    r.animator.Update(0.01f);
    EXPECT_EQ(r.animator.CurrentStateName(), "Idle") << "a trigger reset after being set twice is gone";
    r.animator.SetTrigger("Trigger_Death"); // any state, listed after the idle one's own
    r.animator.SetTrigger("Trigger_Action");
    r.log.clear();
    r.animator.Update(0.01f);
    // Both changes happen within one Update: Idle to Attack uses up Trigger_Action, then
    // Trigger_Death, still set, leads on from Attack.
    EXPECT_EQ(r.log, (std::vector<std::string>{"enter Attack", "enter Death"}))
        << "the idle one's own first; the trigger left set fires from the state it led to";
}

TEST(Animator, DamagedGraphsAreRefusedWithAReason) {
    // In order: no object at the top, no states, an unknown follow-up, an unknown target, a
    // transition with neither trigger nor flag, an event at 2 s in a state of 1 s, a name used
    // twice, and a duration that is not a number.
    const char* cases[] = {
        "[]",
        R"({"states": []})",
        R"({"states": [{"name": "A", "next": "B"}]})",
        R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "C", "trigger": "t"}]})",
        R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
        R"({"states": [{"name": "A", "duration": 1, "events": [{"name": "e", "time": 2}]}]})",
        R"({"states": [{"name": "A"}, {"name": "A"}]})",
        R"({"states": [{"name": "A", "duration": "x"}]})",
    };
    for (const char* json : cases) {
        std::string error;
        EXPECT_EQ(Engine::AnimatorController::Parse(json, error), nullptr) << json;
        EXPECT_FALSE(error.empty()) << json;
    }
}

TEST(Animator, StatesLeadingIntoEachOtherWithoutTimeDoNotHang) {
    Recorder r(R"({"states": [{"name": "A", "duration": 0.0001, "next": "B"}, {"name": "B", "duration": 0.0001, "next": "A"}]})");
    // Spending 100 s in states of 0.0001 s would take a million changes. Each one logs a line, so
    // the bound of 20 shows that a single Update stops following them early.
    r.animator.Update(100.0f);
    EXPECT_LE(r.log.size(), 20u);
}

} // namespace

namespace {

// Update skips the full step on frames that only move time on; that must never show. Two copies
// of a graph take the same random play (triggers, flags, speeds, jumps, odd frame lengths, and
// callbacks that set triggers as a figure's do), one through Update and one through UpdateFully:
// their states, times (bit for bit), triggers and callbacks must stay the same at every step.
std::string ManyTriggersGraph() {
    // Triggers past the 63rd share one bit of the quiet check.
    std::string json = R"({"states": [{"name": "A", "duration": 0.5, "loop": true}, {"name": "B", "duration": 0.3, "next": "A"},
                                       {"name": "C"}], "triggers": [)";
    for (int i = 0; i < 70; ++i) json += (i ? ",\"t" : "\"t") + std::to_string(i) + "\"";
    // Three of the four transitions wait on triggers past the 63rd and one on t3. Others such as
    // t65 or t67 lead nowhere, so setting them touches the shared bit without a transition to
    // fire.
    json += R"(], "transitions": [{"from": "A", "to": "B", "trigger": "t66"}, {"from": "B", "to": "C", "trigger": "t64"},
                                  {"from": "C", "to": "A", "trigger": "t3"}, {"from": "A", "to": "C", "trigger": "t69"}]})";
    return json;
}

// Holds one side of the comparison. Like Recorder it must not move once wired, as its callbacks
// capture `this`.
struct Twin {
    Engine::Animator animator;
    std::vector<std::string> log;
    void Wire(const std::shared_ptr<const Engine::AnimatorController>& graph) {
        animator.SetController(graph);
        // Sets a trigger from inside the callback, while the animator is still in its step. Both
        // twins do the same for the same state, so a difference in the logs comes from the
        // stepping alone.
        animator.onStateEnter = [this](int s) {
            log.push_back("enter " + std::to_string(s));
            // As a figure does: entering some states asks for the next move at once.
            if (s % 3 == 0 && !animator.Controller()->triggers.empty()) animator.SetTrigger(animator.Controller()->triggers.back());
        };
        animator.onStateExit = [this](int s) { log.push_back("exit " + std::to_string(s)); };
        animator.onEvent = [this](std::string_view e) { log.push_back(std::string(e)); };
    }
};

TEST(AnimatorQuietFrames, UpdateMatchesTheFullStepOnRandomPlay) {
    std::vector<std::pair<std::string, std::shared_ptr<const Engine::AnimatorController>>> graphs = {
        {"Anim/Friend", Engine::AnimatorController::Load("Anim/Friend")},
        {"Anim/Enemy", Engine::AnimatorController::Load("Anim/Enemy")},
    };
    for (const std::string& json : {std::string(Graph), ManyTriggersGraph()}) {
        std::string error;
        graphs.emplace_back(json.substr(0, 40), Engine::AnimatorController::Parse(json, error));
        ASSERT_NE(graphs.back().second, nullptr) << error;
    }
    // Repeated entries weight the draw: a third of the frames last 1/60 s. 1e-30f is above zero
    // yet too small to change a time such as 0.5, and 1.3f runs past the ends of the states in the
    // graphs built here.
    const float frames[] = {1.0f / 60, 1.0f / 60, 1.0f / 60, 1.0f / 30, 0.0f, 1e-30f, 0.25f, 1.3f, 0.0001f};
    const float speeds[] = {1.0f, 1.0f, 1.0f, 0.0f, 0.5f, 2.0f};
    for (const auto& [name, graph] : graphs) {
        ASSERT_NE(graph, nullptr) << name;
        Twin quick, full;
        quick.Wire(graph);
        full.Wire(graph);
        // The fixed seed replays the same sequence for a graph on each run, so the step number in
        // a failure message is enough to find it again.
        std::mt19937 random(7);
        const auto& triggers = graph->triggers;
        const auto& flags = graph->flags;
        for (int step = 0; step < 20000; ++step) {
            // Out of 100 rolls, 6 set a trigger, 3 reset one, 1 resets all, 3 set a flag, 1 jumps,
            // 2 change the speed and 84 update. A graph without flags passes rolls 10 to 12 on to
            // the jump.
            const unsigned roll = random() % 100;
            std::string did;
            // In the big graph mostly the triggers that share the last bit.
            const auto pickTrigger = [&]() -> const std::string& {
                const bool shared = triggers.size() > 64 && random() % 4 != 0;
                // With 70 triggers the shared pick gives indices 69 down to 62, taken three times
                // out of four.
                return triggers[shared ? triggers.size() - 1 - random() % 8 : random() % triggers.size()];
            };
            if (roll < 6 && !triggers.empty()) {
                const std::string& t = pickTrigger();
                quick.animator.SetTrigger(t), full.animator.SetTrigger(t), did = "set " + t;
            } else if (roll < 9 && !triggers.empty()) {
                const std::string& t = pickTrigger();
                quick.animator.ResetTrigger(t), full.animator.ResetTrigger(t), did = "reset " + t;
            } else if (roll < 10) {
                quick.animator.ResetAllTriggers(), full.animator.ResetAllTriggers(), did = "reset all";
            } else if (roll < 13 && !flags.empty()) {
                const std::string& f = flags[random() % flags.size()];
                // Drawn once and handed to both sides; a draw for each would give the twins
                // different play.
                const bool value = random() % 2 == 0;
                quick.animator.SetBool(f, value), full.animator.SetBool(f, value), did = "flag " + f;
            } else if (roll < 14) {
                const int s = static_cast<int>(random() % graph->states.size());
                quick.animator.Play(s), full.animator.Play(s), did = "play " + std::to_string(s);
            } else if (roll < 16) {
                const float v = speeds[random() % std::size(speeds)];
                quick.animator.speed = full.animator.speed = v, did = "speed";
            } else {
                const float dt = frames[random() % std::size(frames)];
                // The one place where the two are driven differently.
                quick.animator.Update(dt), full.animator.UpdateFully(dt), did = "update " + std::to_string(dt);
            }
            ASSERT_EQ(quick.animator.CurrentState(), full.animator.CurrentState()) << name << " step " << step << ": " << did;
            // Compares the bits because == takes 0.0 and -0.0 as equal, and a last-bit difference
            // could grow over the steps that follow.
            ASSERT_EQ(std::bit_cast<std::uint32_t>(quick.animator.StateTime()), std::bit_cast<std::uint32_t>(full.animator.StateTime()))
                << name << " step " << step << ": " << did;
            ASSERT_EQ(quick.log, full.log) << name << " step " << step << ": " << did;
            // Emptied after each step, so the next comparison covers just that step's callbacks.
            quick.log.clear(), full.log.clear();
            // A trigger consumed or kept wrongly may change no state for many steps; asking for
            // each one finds it at once.
            for (const std::string& t : triggers)
                ASSERT_EQ(quick.animator.IsTriggerSet(t), full.animator.IsTriggerSet(t)) << name << " step " << step << ": " << t;
        }
    }
}

TEST(AnimatorAssets, TheBattleGraphsLoad) {
    for (const char* path : {"Anim/Enemy", "Anim/Friend"}) EXPECT_NE(Engine::AnimatorController::Load(path), nullptr) << path;
}

} // namespace
