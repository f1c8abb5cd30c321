#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/GameLoop.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace {

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::GameLoop::Instance().Reset(); }
    void TearDown() override { Engine::GameLoop::Instance().Reset(); }
    void Frame(float dt = 1.0f / 60.0f) { Engine::GameLoop::Instance().Step(dt); }
};

Engine::Routine Steps(std::string& log) {
    log += "a";
    co_await Engine::NextFrame();
    log += "b";
    co_await Engine::NextFrame();
    log += "c";
}

Engine::Routine WaitSeconds(float s, int& done) {
    co_await Engine::Seconds(s);
    ++done;
}

Engine::Routine WaitUntilFlag(bool& flag, int& done) {
    co_await Engine::Until([&] { return flag; });
    ++done;
}

Engine::Routine WaitWhileFlag(bool& flag, int& done) {
    co_await Engine::While([&] { return flag; });
    ++done;
}

Engine::Routine EndOfFrameMark(std::string& log) {
    co_await Engine::EndOfFrame();
    log += "E";
}

Engine::Routine NextFrameMark(std::string& log) {
    co_await Engine::NextFrame();
    log += "N";
}

struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

Engine::Routine Forever(int& destroyed) {
    Guard g{&destroyed};
    for (;;) co_await Engine::NextFrame();
}

} // namespace

TEST_F(RoutineTest, StartsEagerlyAndStepsOncePerFrame) {
    Engine::SceneObject owner;
    std::string log;
    owner.StartRoutine(Steps(log));
    EXPECT_EQ(log, "a");
    Frame();
    EXPECT_EQ(log, "ab");
    Frame();
    EXPECT_EQ(log, "abc");
    EXPECT_EQ(owner.OwnedRoutineCount(), 0);
    EXPECT_EQ(Engine::RoutineScheduler::Instance().RunningCount(), 0);
}

TEST_F(RoutineTest, SecondsWaitsForGameTime) {
    Engine::SceneObject owner;
    int done = 0;
    owner.StartRoutine(WaitSeconds(0.5f, done));
    for (int i = 0; i < 29; ++i) Frame();
    EXPECT_EQ(done, 0);
    Frame();
    Frame();
    EXPECT_EQ(done, 1);
}

TEST_F(RoutineTest, UntilAndWhileFollowTheirCondition) {
    Engine::SceneObject owner;
    bool flag = false;
    int untilDone = 0, whileDone = 0;
    owner.StartRoutine(WaitUntilFlag(flag, untilDone));
    bool busy = true;
    owner.StartRoutine(WaitWhileFlag(busy, whileDone));
    Frame();
    EXPECT_EQ(untilDone + whileDone, 0);
    flag = true;
    busy = false;
    Frame();
    EXPECT_EQ(untilDone, 1);
    EXPECT_EQ(whileDone, 1);

    // A condition that already holds does not wait at all.
    int immediate = 0;
    owner.StartRoutine(WaitUntilFlag(flag, immediate));
    EXPECT_EQ(immediate, 1);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterTheFramesRoutinesAndTimers) {
    Engine::SceneObject owner;
    std::string log;
    Engine::GameLoop::Instance().timerPass = [&](float) { log += "T"; };
    owner.StartRoutine(EndOfFrameMark(log));
    owner.StartRoutine(NextFrameMark(log));
    Frame();
    EXPECT_EQ(log, "NTE");
}

TEST_F(RoutineTest, ARoutineStartedDuringTheRoutineStepWaitsForTheNextFrame) {
    Engine::SceneObject owner;
    std::string log;
    bool go = false;
    struct Starter {
        static Engine::Routine Run(Engine::SceneObject& o, bool& go, std::string& log) {
            co_await Engine::Until([&] { return go; });
            o.StartRoutine(NextFrameMark(log));
            log += "S";
        }
    };
    go = false;
    owner.StartRoutine(Starter::Run(owner, go, log));
    go = true;
    Frame();
    EXPECT_EQ(log, "S");
    Frame();
    EXPECT_EQ(log, "SN");
}

TEST_F(RoutineTest, OwnerStopsItsRoutinesWhenDeactivatedOrDestroyed) {
    int destroyed = 0;
    auto* owner = Engine::World::Instance().Create<Engine::SceneObject>("owner");
    owner->StartRoutine(Forever(destroyed));
    owner->StartRoutine(Forever(destroyed));
    Frame();
    owner->SetActive(false);
    EXPECT_EQ(destroyed, 2); // frames are destroyed, locals run their destructors
    owner->SetActive(true);
    owner->StartRoutine(Forever(destroyed));
    Engine::SceneObject::DestroyImmediate(owner);
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(Engine::RoutineScheduler::Instance().RunningCount(), 0);
}

TEST_F(RoutineTest, HandlesStopAndGoStale) {
    Engine::SceneObject owner;
    int destroyed = 0, done = 0;
    Engine::RoutineHandle h = owner.StartRoutine(Forever(destroyed));
    EXPECT_TRUE(h.IsRunning());
    h.Stop();
    EXPECT_FALSE(h.IsRunning());
    h.Stop(); // stale: harmless
    // A new routine may reuse the slot; the old handle must not see it.
    Engine::RoutineHandle again = owner.StartRoutine(WaitSeconds(1.0f, done));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(again.IsRunning());
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    Engine::SceneObject owner;
    int after = 0;
    struct Self {
        static Engine::Routine Run(Engine::SceneObject& o, int& after) {
            co_await Engine::NextFrame();
            o.StopAllRoutines();
            ++after; // still runs up to the next wait
            co_await Engine::NextFrame();
            ++after;
        }
    };
    owner.StartRoutine(Self::Run(owner, after));
    Frame();
    Frame();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(Engine::RoutineScheduler::Instance().RunningCount(), 0);
}

TEST_F(RoutineTest, WaitForResumesWhenTheOtherRoutineEnds) {
    Engine::SceneObject owner;
    int done = 0, joined = 0;
    Engine::RoutineHandle inner = owner.StartRoutine(WaitSeconds(0.1f, done));
    struct Join {
        static Engine::Routine Run(Engine::RoutineHandle h, int& joined) {
            co_await Engine::WaitFor(h);
            ++joined;
        }
    };
    owner.StartRoutine(Join::Run(inner, joined));
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(joined, 1);
}

namespace {
struct Mark {
    std::string* log;
    char name;
    ~Mark() { *log += name; }
};
Engine::Routine MarkedForever(std::string& log, char name) {
    Mark m{&log, name};
    for (;;) co_await Engine::NextFrame();
}
} // namespace

// An owner stops exactly its own routines, whether it holds a few or more than it keeps in its
// short list; a routine handed to another owner goes with that one.
TEST_F(RoutineTest, StoppingAllOfAnOwnersRoutinesLeavesTheOthersAlone) {
    for (int mine : {3, 40}) {
        Engine::GameLoop::Instance().Reset();
        std::string log;
        Engine::SceneObject a, b;
        for (int i = 0; i < mine; ++i) {
            a.StartRoutine(MarkedForever(log, 'a'));
            b.StartRoutine(MarkedForever(log, 'b'));
        }
        Engine::RoutineHandle moved = a.StartRoutine(MarkedForever(log, 'm'));
        Engine::RoutineScheduler::Instance().Adopt(moved, &b);
        a.StartRoutine(MarkedForever(log, 'z'));
        Frame();
        a.StopAllRoutines();
        std::sort(log.begin(), log.end());
        EXPECT_EQ(log, std::string(static_cast<size_t>(mine), 'a') + "z") << mine << " each";
        EXPECT_EQ(a.OwnedRoutineCount(), 0);
        EXPECT_EQ(b.OwnedRoutineCount(), mine + 1);
        EXPECT_TRUE(moved.IsRunning());
        log.clear();
        b.StopAllRoutines();
        std::sort(log.begin(), log.end());
        EXPECT_EQ(log, std::string(static_cast<size_t>(mine), 'b') + "m");
        EXPECT_EQ(Engine::RoutineScheduler::Instance().RunningCount(), 0);
    }
}

namespace {
// Routines that write their letter at each wake-up; one of them, in the first frame, stops the
// one after it and starts a newcomer, and another waits on a flag set by a later one.
struct Cast {
    std::string log;
    bool flag = false;
    int cWakes = 0;
    Engine::SceneObject owner;
    Engine::RoutineHandle stopped;
};
Engine::Routine Every(Cast& cast, char name) {
    for (;;) {
        co_await Engine::NextFrame();
        cast.log += name;
        if (name == 'C' && ++cast.cWakes == 2) cast.flag = true;
    }
}
Engine::Routine Newcomer(Cast& cast) {
    cast.log += 'e';
    for (;;) {
        co_await Engine::NextFrame();
        cast.log += 'E';
    }
}
Engine::Routine Starter(Cast& cast) {
    co_await Engine::NextFrame();
    cast.log += 'A';
    cast.stopped.Stop();
    cast.owner.StartRoutine(Newcomer(cast));
    for (;;) {
        co_await Engine::NextFrame();
        cast.log += 'A';
    }
}
Engine::Routine Waiter(Cast& cast) {
    co_await Engine::Until([&cast] { return cast.flag; });
    for (;;) {
        cast.log += 'W';
        co_await Engine::NextFrame();
    }
}
} // namespace

// Waiting routines wake in the order they last parked: one still waiting keeps its place, one
// started during the step waits for the next frame and then comes where its starter was, and a
// routine stopped by an earlier one in the same step does not wake at all.
TEST_F(RoutineTest, RoutinesWakeInTheOrderTheyParkedWhateverStartsOrStopsDuringTheStep) {
    Cast cast;
    cast.owner.StartRoutine(Starter(cast));
    cast.owner.StartRoutine(Waiter(cast));
    cast.stopped = cast.owner.StartRoutine(Every(cast, 'B'));
    cast.owner.StartRoutine(Every(cast, 'C'));
    std::string frames;
    for (int i = 0; i < 3; ++i) {
        Frame();
        frames += cast.log + "|";
        cast.log.clear();
    }
    // Frame 2: the flag is set by C, after the waiter was looked at; it wakes in frame 3.
    EXPECT_EQ(frames, "AeC|EAC|EAWC|");
    EXPECT_FALSE(cast.stopped.IsRunning());
}
