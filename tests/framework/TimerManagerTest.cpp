/*
 * Drives the timer manager one simulated frame at a time: a test spawns timers, calls Frame with a
 * step in seconds, then reads counters raised by the callbacks. A countdown ends once and returns
 * to its pool, while a tick timer starts over. Despawn only queues a release, which the next
 * running pass carries out, and several tests check what may happen in between. The callbacks
 * capture locals by reference, so those must outlive the frames that run them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "harness/FrameworkFixture.h"

using TimerTest = FrameworkFixture;

TEST_F(TimerTest, ZeroDurationEndsInTheFirstPass) {
    std::vector<std::pair<float, float>> updates;
    int ended = 0;
    timers->Spawn(0.0f, [&] { ++ended; }, [&](float remain, float play) { updates.emplace_back(remain, play); });
    Frame(0.1f);
    ASSERT_EQ(updates.size(), 1u);
    // The remaining time is not clamped at zero: 0 - 0.1 gives -0.1.
    EXPECT_FLOAT_EQ(updates[0].first, -0.1f);
    EXPECT_FLOAT_EQ(updates[0].second, 0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(timers->SpawnedTimers().empty());
    Frame(0.1f);
    EXPECT_EQ(ended, 1);
}

TEST_F(TimerTest, HeldTimerKeepsItsElapsedTime) {
    int updates = 0, ended = 0;
    Nuvio::TimerBase* t = timers->Spawn(1.0f, [&] { ++ended; }, [&](float, float) { ++updates; });
    t->_isStop = true; // spawned held, released later
    Frame(0.5f);
    EXPECT_EQ(updates, 0);
    EXPECT_FLOAT_EQ(t->PlayTime(), 0.0f);
    t->Stop(false);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(t->PlayTime(), 0.5f);
    // Played time is now 0.5 + 0.5 = 1.0, the full duration. The half second spent on hold did not
    // count.
    Frame(0.5f);
    EXPECT_EQ(ended, 1);
}

TEST_F(TimerTest, AddTimeCanEndOrExtendATimer) {
    int ended = 0;
    Nuvio::TimerBase* t = timers->Spawn(2.0f, [&] { ++ended; });
    Frame(1.0f);
    EXPECT_FALSE(t->AddTime(0.5f));
    // RemainTime() reads the whole duration, 2.0 + 0.5 = 2.5, without taking off the 1.0 already
    // played.
    EXPECT_FLOAT_EQ(t->RemainTime(), 2.5f);
    EXPECT_TRUE(t->AddTime(-1.5f)); // duration 1.0 <= played 1.0
    EXPECT_EQ(ended, 1);
    // -1 is the value of a timer that has ended, the same one a timer shows after going back to
    // the pool.
    EXPECT_FLOAT_EQ(t->RemainTime(), -1.0f);
    Frame(0.1f); // the ended timer goes back to the pool in the next pass, without ending again
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(timers->SpawnedTimers().empty());
}

TEST_F(TimerTest, TickUpdaterFiresAtMostOncePerFrameAndRestarts) {
    int ticks = 0;
    Nuvio::TimerBase* t = timers->SpawnTickUpdater(1.0f, [&] { ++ticks; });
    // A step of 2.5 covers the one second interval twice, yet gives one tick. The surplus is
    // dropped, so the next tick needs another full second.
    Frame(2.5f);
    EXPECT_EQ(ticks, 1);
    EXPECT_FLOAT_EQ(t->PlayTime(), 0.0f);
    Frame(0.5f);
    Frame(0.5f);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(t->AddTime(-5.0f)); // tick mode never ends by itself
    EXPECT_EQ(timers->SpawnedTimers().size(), 1u);
}

TEST_F(TimerTest, StoppedManagerNeitherAdvancesNorReturnsTimers) {
    int ended = 0;
    Nuvio::TimerBase* a = timers->Spawn(0.1f, [&] { ++ended; });
    Nuvio::TimerBase* b = timers->Spawn(5.0f);
    timers->StopTimer(true);
    // The release is accepted while the manager is stopped, but stays queued until a pass runs
    // again.
    timers->Despawn(b);
    Frame(1.0f);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(a->IsActivated());
    EXPECT_TRUE(b->IsActivated());
    EXPECT_EQ(timers->SpawnedTimers().size(), 2u);
    timers->StopTimer(false);
    // This pass does both things held back so far: a passes its 0.1 and ends, and b's queued
    // release is carried out.
    Frame(0.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(timers->SpawnedTimers().empty());
}

TEST_F(TimerTest, ReleasingATimerTwiceReturnsItToItsPoolOnce) {
    Nuvio::TimerBase* t = timers->Spawn(5.0f);
    const int poolCount = timers->TimerPool()->PoolCount();
    timers->Despawn(t);
    timers->Despawn(t);
    EXPECT_EQ(timers->PendingRemovals(), 1u);
    Frame();
    // The whole pool is idle again, with the timer queued once. Queued twice, the same object
    // could be handed out to two owners.
    EXPECT_EQ(timers->TimerPool()->QueuedCount(), poolCount);
    EXPECT_EQ(timers->TimerPool()->PoolCount(), poolCount);
    // Two new timers are two distinct objects.
    Nuvio::TimerBase* x = timers->Spawn(1.0f);
    Nuvio::TimerBase* y = timers->Spawn(1.0f);
    EXPECT_NE(x, y);
}

TEST_F(TimerTest, CallbacksMayReleaseAnyTimerAndSpawnNewOnes) {
    int lateUpdates = 0;
    Nuvio::TimerBase* other = timers->Spawn(10.0f);
    Nuvio::TimerBase* self = nullptr;
    // Captures self by reference because it is assigned only after Spawn returns; the callback
    // first runs in the later Frame.
    self = timers->Spawn(10.0f, {}, [&](float, float) {
        timers->Despawn(self);
        timers->Despawn(other);
        // Spawned during the pass: advanced in the same pass.
        timers->Spawn(10.0f, {}, [&](float, float) { ++lateUpdates; });
    });
    Frame();
    EXPECT_EQ(lateUpdates, 1);
    // Of three timers only the one spawned inside the callback is left, as both releases were
    // carried out in the same pass.
    EXPECT_EQ(timers->SpawnedTimers().size(), 1u);
    EXPECT_FALSE(self->IsActivated());
    EXPECT_FALSE(other->IsActivated());
}

TEST_F(TimerTest, ReleasingAnUnknownTimerLogsAndChangesNothing) {
    // Never spawned by the manager, so it is unknown to it. A null pointer gets the same message.
    Nuvio::TimerBase stray;
    timers->Despawn(&stray);
    timers->Despawn(nullptr);
    EXPECT_EQ(log.CountContaining("TimerManager에 없는 Timer Instance 입니다."), 2);
    Nuvio::TimerBase* t = timers->Spawn(0.0f);
    Frame();
    timers->Despawn(t); // already back in the pool
    EXPECT_EQ(log.CountContaining("TimerManager에 없는 Timer Instance 입니다."), 3);
    // Refused timers are not queued, so no later pass will try to return them.
    EXPECT_EQ(timers->PendingRemovals(), 0u);
}

TEST_F(TimerTest, PoolHooksResetTheTimer) {
    int ended = 0;
    Nuvio::TimerBase* t = timers->Spawn(1.0f, [&] { ++ended; });
    // Held on purpose before the release, as a timer from the pool must not come back still
    // stopped.
    t->Stop(true);
    timers->Despawn(t);
    Frame();
    EXPECT_FALSE(t->IsActivated());
    EXPECT_FLOAT_EQ(t->RemainTime(), -1.0f);
    EXPECT_FLOAT_EQ(t->PlayTime(), 0.0f);
    Nuvio::TimerBase* again = timers->Spawn(1.0f); // the FIFO pool may hand out any idle timer
    EXPECT_TRUE(again->IsActivated());
    EXPECT_FALSE(again->IsStopped());
    // Being released is not the same as ending, so the end callback never ran.
    EXPECT_EQ(ended, 0);
}

TEST_F(TimerTest, TimerPoolAndLiveTimersSurviveASceneChange) {
    int ended = 0;
    timers->Spawn(0.5f, [&] { ++ended; });
    pools->RemoveScenePools();
    // The 0.5 second timer spawned before the scene pools were removed still runs and ends here.
    Frame(0.6f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(pools->IsRegistered(Nuvio::TimerBase::objectID()));
}

TEST_F(TimerTest, AReleasedTimerRunsNoCallbackBeforeItGoesBack) {
    // Its owner may be gone by the pass (a board releases its timers as it is destroyed).
    int updates = 0, ended = 0;
    Nuvio::TimerBase* t = timers->Spawn(0.1f, [&] { ++ended; }, [&](float, float) { ++updates; });
    timers->Despawn(t);
    // The step exceeds the 0.1 duration, so without the release both callbacks would have run in
    // this pass.
    Frame(0.2f);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(t->IsActivated());
    EXPECT_TRUE(timers->SpawnedTimers().empty());
}

TEST_F(TimerTest, ACallbackMayRestartItsOwnTimer) {
    int first = 0, second = 0;
    Nuvio::TimerBase* t = nullptr;
    t = timers->SpawnTickUpdater(0.1f, [&] {
        ++first;
        // Replaces the callback that is running at this moment. The first frame runs the old one
        // and the two after it run the new one, hence 1 and 2.
        t->StartTickUpdater(0.1f, [&] { ++second; }, {});
    });
    Frame(0.1f);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);

    // A countdown restarted by its own end runs on instead of going back to the pool.
    int rounds = 0;
    Nuvio::TimerBase* countdown = nullptr;
    // A named std::function, so that the callback can pass itself on to the next round.
    std::function<void()> again = [&] {
        if (++rounds < 3) countdown->StartTimer(0.1f, again, {});
    };
    countdown = timers->Spawn(0.1f, again);
    // Frames one to three each end a round, and the third does not restart. The fourth shows that
    // no further round follows.
    for (int i = 0; i < 4; ++i) Frame(0.1f);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(countdown->IsActivated());
}

TEST_F(TimerTest, ReturningEveryPoolLeavesTheLongLivedTimerPool) {
    int ended = 0;
    timers->Spawn(0.5f, [&] { ++ended; });
    // The timer pool is left out of this call, so the first timer keeps running and fresh must be
    // a different object.
    pools->DespawnAll();
    Nuvio::TimerBase* fresh = timers->Spawn(1.0f);
    Frame(0.6f);
    EXPECT_EQ(ended, 1);
    // After 0.6 seconds the 0.5 timer is done, while fresh still has 0.4 of its second to go.
    ASSERT_EQ(timers->SpawnedTimers().size(), 1u);
    EXPECT_EQ(timers->SpawnedTimers()[0], fresh);
}
