#include <gtest/gtest.h>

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
    e.Raise();
}

TEST(Event, AScopedSubscriptionEndsWithItsHandleInEitherOrder) {
    int calls = 0;
    Engine::Event<int> e;
    {
        Engine::Subscription sub = e.SubscribeScoped([&](int n) { calls += n; });
        e.Raise(1);
        Engine::Subscription moved = std::move(sub); // the place moves with the handle
        EXPECT_FALSE(sub.Active());
        e.Raise(1);
    }
    e.Raise(1);
    EXPECT_EQ(calls, 2) << "gone with its handle";
    EXPECT_TRUE(e.Empty());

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
    Engine::Subscription sub;
    sub = e.SubscribeScoped([&] {
        ++calls;
        sub.Reset();
    });
    e.Raise();
    e.Raise();
    EXPECT_EQ(calls, 1);
}
