/*
 * Pins down when changes to an Engine::Event's listeners take effect, above all changes made by a
 * listener while the event is being raised. The listeners append letters to a string, so one
 * comparison shows who was called and in what order. A raise works on the list as it stood when it
 * began; subscribing and unsubscribing show from the next raise on, a nested one included.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Event.h"

TEST(Event, CallsListenersInSubscriptionOrder) {
    Engine::Event<int> e;
    std::string order;
    e.Subscribe([&](int v) { order += 'a'; order += std::to_string(v); });
    e.Subscribe([&](int v) { order += 'b'; order += std::to_string(v); });
    e.Raise(1);
    EXPECT_EQ(order, "a1b1");
}

TEST(Event, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    Engine::Event<> e;
    std::string order;
    // Captured by reference, because the first listener needs ids that are known only after both
    // Subscribe calls have returned.
    Engine::SubscriptionId self = 0, other = 0;
    self = e.Subscribe([&] {
        order += "s";
        e.Unsubscribe(self);                      // itself
        e.Unsubscribe(other);                     // a later listener: still called this time
        e.Subscribe([&] { order += "n"; });       // a newcomer: first called next time
    });
    other = e.Subscribe([&] { order += "o"; });
    e.Raise();
    EXPECT_EQ(order, "so");
    order.clear();
    e.Raise();
    EXPECT_EQ(order, "n");
}

TEST(Event, UnsubscribeOfUnknownIdIsHarmless) {
    Engine::Event<> e;
    EXPECT_FALSE(e.Unsubscribe(42));
    auto id = e.Subscribe([] {});
    EXPECT_TRUE(e.Unsubscribe(id));
    EXPECT_FALSE(e.Unsubscribe(id));
    EXPECT_TRUE(e.Empty());
    // Raising with no listeners left is allowed and does nothing.
    e.Raise();
}

TEST(Event, AScopedSubscriptionEndsWithItsHandleInEitherOrder) {
    int calls = 0;
    Engine::Event<int> e;
    {
        Engine::Subscription sub = e.SubscribeScoped([&](int n) { calls += n; });
        e.Raise(1);
        // From here `moved` owns the place and `sub` is inactive. Leaving the block ends the
        // subscription, so the third raise adds nothing and calls stays at 2.
        Engine::Subscription moved = std::move(sub); // the place moves with the handle
        EXPECT_FALSE(sub.Active());
        e.Raise(1);
    }
    e.Raise(1);
    EXPECT_EQ(calls, 2) << "gone with its handle";
    EXPECT_TRUE(e.Empty());

    // The other order: the event dies at the end of the block while its handle lives on.
    Engine::Subscription outlives;
    {
        Engine::Event<> shortLived;
        outlives = shortLived.SubscribeScoped([] {});
        EXPECT_TRUE(outlives.Active());
    }
    EXPECT_FALSE(outlives.Active()) << "the event went first";
    outlives.Reset(); // and letting go afterwards touches nothing
}

TEST(Event, AHandleResetWhileItsEventRaisesStopsItFromTheNextRaise) {
    Engine::Event<> e;
    int calls = 0;
    // Declared before it is filled so that the listener can capture it and reset it from within
    // its own call.
    Engine::Subscription sub;
    sub = e.SubscribeScoped([&] {
        ++calls;
        sub.Reset();
    });
    e.Raise();
    e.Raise();
    EXPECT_EQ(calls, 1);
}

// The list changes in place when nobody else reads it; these pin what that must not alter.
TEST(Event, SeveralChangesInOneRaiseAllWaitForTheNextRaise) {
    Engine::Event<> e;
    std::string order;
    Engine::SubscriptionId first = 0, late = 0;
    bool once = false;
    first = e.Subscribe([&] {
        order += "a";
        // Would matter only if the listener were called again; the second raise would then begin
        // with a stray "a".
        if (once) return;
        once = true;
        late = e.Subscribe([&] { order += "x"; });
        e.Subscribe([&] { order += "c"; });
        e.Unsubscribe(late);                         // added and dropped in the same raise
        e.Unsubscribe(first);
        e.Subscribe([&] { order += "d"; });
    });
    e.Subscribe([&] { order += "b"; });
    e.Raise();
    EXPECT_EQ(order, "ab");
    order.clear();
    e.Raise();
    // The first raise leaves b, c and d: "a" dropped itself, and "x" went before it was ever
    // called. The newcomers stand behind "b" in the order they were added.
    EXPECT_EQ(order, "bcd");
    EXPECT_EQ(e.Count(), 3u);
}

TEST(Event, AListenerThatDropsItselfStaysWholeUntilItReturns) {
    Engine::Event<> e;
    auto probe = std::make_shared<int>(7);
    std::weak_ptr<int> watch = probe;
    int seen = 0;
    Engine::SubscriptionId self = 0;
    self = e.Subscribe([&, probe] {
        e.Unsubscribe(self);
        // -1 stands for captures already destroyed, and the check comes first so that a dead probe
        // is not read.
        seen = watch.expired() ? -1 : *probe; // its captures still live for the rest of the call
    });
    // Leaves the listener's copy as the sole owner, so `watch` expires exactly when the listener
    // itself is destroyed.
    probe.reset();
    e.Raise();
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(watch.expired()) << "and go once the raise lets go";
}

TEST(Event, ANestedRaiseSeesChangesMadeBeforeItButTheOuterRaiseDoesNot) {
    Engine::Event<> e;
    std::string order;
    int depth = 0;
    e.Subscribe([&] {
        order += "a";
        // The first call sees 0 and goes on; the call from the nested raise sees 1 and returns,
        // which ends the recursion.
        if (depth++ > 0) return;
        e.Subscribe([&] { order += "n"; });
        e.Raise();
        order += "|";
    });
    e.Subscribe([&] { order += "b"; });
    e.Raise();
    // The outer raise calls "a", the nested one runs "a", "b" and the new "n", then after "|" the
    // outer one finishes with "b" and leaves out "n".
    EXPECT_EQ(order, "aabn|b");
}

TEST(Event, ACopyKeepsItsOwnListenersWhenEitherSideChanges) {
    Engine::Event<> original;
    std::string order;
    const auto shared = original.Subscribe([&] { order += "s"; });
    Engine::Event<> copy = original;
    copy.Subscribe([&] { order += "c"; });
    original.Unsubscribe(shared);
    original.Subscribe([&] { order += "o"; });
    original.Raise();
    order += "|";
    copy.Raise();
    EXPECT_EQ(order, "o|sc");

    Engine::Event<> assigned;
    assigned.Subscribe([&] { order += "x"; });
    assigned = copy;
    // The id came from `original` but also names the copied listener here. Assignment has replaced
    // "x", so "c" alone is left, while `copy` still has both.
    assigned.Unsubscribe(shared);
    order.clear();
    copy.Raise();
    order += "|";
    assigned.Raise();
    EXPECT_EQ(order, "sc|c");
}

TEST(Event, AnEventEmptiedByUnsubscribesTakesNewListeners) {
    Engine::Event<int> e;
    int sum = 0;
    const auto id = e.Subscribe([&](int v) { sum += v; });
    e.Unsubscribe(id);
    EXPECT_TRUE(e.Empty());
    EXPECT_EQ(e.Count(), 0u);
    e.Raise(5);
    e.Subscribe([&](int v) { sum += 10 * v; });
    e.Raise(1);
    // Only the new listener counts, 10 * 1. Had the old one stayed, the raises would have added 5
    // and 1 more.
    EXPECT_EQ(sum, 10);
}
