#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"

namespace {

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

TEST(Animator, TriggerEntersStateAndEventFiresOnceAtItsTime) {
    Recorder r;
    r.animator.SetTrigger("Trigger_Action");
    r.animator.Update(0.1f);
    EXPECT_EQ(r.animator.CurrentStateName(), "Attack");
    EXPECT_FALSE(r.animator.IsTriggerSet("Trigger_Action")) << "a transition consumes its trigger";
    r.animator.Update(0.1f);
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
    r.animator.Update(0.01f);
    EXPECT_EQ(r.animator.CurrentStateName(), "Idle") << "a trigger reset after being set twice is gone";
    r.animator.SetTrigger("Trigger_Death"); // any state, listed after the idle one's own
    r.animator.SetTrigger("Trigger_Action");
    r.log.clear();
    r.animator.Update(0.01f);
    EXPECT_EQ(r.log, (std::vector<std::string>{"enter Attack", "enter Death"}))
        << "the idle one's own first; the trigger left set fires from the state it led to";
}

TEST(Animator, DamagedGraphsAreRefusedWithAReason) {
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
    r.animator.Update(100.0f);
    EXPECT_LE(r.log.size(), 20u);
}

} // namespace

namespace {

TEST(AnimatorAssets, TheBattleGraphsLoad) {
    for (const char* path : {"Anim/Enemy", "Anim/Friend"}) EXPECT_NE(Engine::AnimatorController::Load(path), nullptr) << path;
}

} // namespace
