/*
 * Checks the easing curves and the tweens that use them to animate widgets. A tween captures its
 * start value when it begins, moves on with each frame, and writes the eased value to its widget
 * until it ends, is stopped or loses its target. The tests use frames of chosen length, mostly
 * with linear easing, so the expected values follow from simple fractions. The last test speeds up
 * the screen clock and compares it with the game clock.
 */
#include <gtest/gtest.h>

#include "engine/Motion.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "engine/ui/Widget.h"
#include "harness/FrameworkFixture.h"

using Engine::Ease;
using Engine::EaseCurve;
using Engine::Tween;
using TweenTest = FrameworkFixture;

TEST(EaseCurve, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop relies on InOutBounce having the highest value in the enum. A curve added after it
    // would not be covered.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(EaseCurve::Evaluate(ease, 0.0f), 0.0f, 1e-4f) << e;
        EXPECT_FLOAT_EQ(EaseCurve::Evaluate(ease, 1.0f), 1.0f) << e;
        EXPECT_FLOAT_EQ(EaseCurve::Evaluate(ease, 2.0f), 1.0f) << e; // clamped
    }
}

TEST(EaseCurve, ShapesAndNames) {
    EXPECT_FLOAT_EQ(EaseCurve::Evaluate(Ease::Linear, 0.25f), 0.25f);
    // At 0.5, InQuad gives 0.5 * 0.5 = 0.25 and OutQuad its mirror, 1 - 0.25 = 0.75. OutCirc gives
    // sqrt(1 - 0.5 * 0.5) = sqrt(0.75).
    EXPECT_FLOAT_EQ(EaseCurve::Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(EaseCurve::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_NEAR(EaseCurve::Evaluate(Ease::InOutCubic, 0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(EaseCurve::Evaluate(Ease::OutCirc, 0.5f), std::sqrt(0.75f), 1e-6f);
    EXPECT_LT(EaseCurve::Evaluate(Ease::InBack, 0.2f), 0.0f); // backs off first
    EXPECT_GT(EaseCurve::Evaluate(Ease::OutBack, 0.8f), 1.0f); // overshoots

    // Names match without regard to case or hyphens, and the long forms "Circular" and
    // "Sinusoidal" are accepted. Unknown names give nullopt and not a default curve, so the caller
    // has to choose one.
    const std::pair<const char*, std::optional<Ease>> names[] = {
        {"OutCirc", Ease::OutCirc}, {"outCircular", Ease::OutCirc}, {"in-out-sine", Ease::InOutSine},
        {"InOutSinusoidal", Ease::InOutSine}, {"Linear", Ease::Linear}, {"none", std::nullopt},
        {"Wobble", std::nullopt},
    };
    for (const auto& [name, expected] : names) EXPECT_EQ(EaseCurve::FromName(name), expected) << name;
}

TEST_F(TweenTest, MoveReachesItsTargetAndCallsBackOnce) {
    auto* w = Engine::World::Instance().Create<Engine::Widget>();
    int done = 0;
    Tween t = Tween::Move(w, {100, 0}, 0.5f, Ease::Linear);
    t.OnComplete([&] { ++done; });
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FLOAT_EQ(w->localPosition.x, 0.0f);
    // Three frames are 0.3 s of 0.5 s, so x is 100 * 0.6 = 60. The five that follow run to 0.8 s,
    // past the end, and the callback must still come only once.
    for (int i = 0; i < 3; ++i) Frame(0.1f);
    EXPECT_NEAR(w->localPosition.x, 60.0f, 1e-3f);
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    EXPECT_FLOAT_EQ(w->localPosition.x, 100.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.IsPlaying());
}

TEST_F(TweenTest, RestartBeginsFromTheCurrentValueAndStopHolds) {
    auto* w = Engine::World::Instance().Create<Engine::Widget>();
    Tween t = Tween::Scale(w, {0.5f, 0.5f}, 1.0f, Ease::Linear);
    Frame(0.5f);
    EXPECT_NEAR(w->localScale.x, 0.75f, 1e-4f);
    t.Stop();
    Frame(0.5f);
    EXPECT_NEAR(w->localScale.x, 0.75f, 1e-4f);
    // A restart takes the full second again and not what was left: half of the way from 0.75 to
    // 0.5 is 0.625.
    t.Restart(); // from 0.75 towards 0.5
    Frame(0.5f);
    EXPECT_NEAR(w->localScale.x, 0.625f, 1e-4f);
    t.Complete();
    EXPECT_FLOAT_EQ(w->localScale.x, 0.5f);
}

TEST_F(TweenTest, EndsWithItsTargetAndFadesGroupAlpha) {
    auto* w = Engine::World::Instance().Create<Engine::Widget>();
    Tween fade = Tween::Fade(w, 0.0f, 1.0f).SetDelay(0.0f);
    Frame(0.25f);
    EXPECT_NEAR(w->alpha, 0.75f, 1e-4f);
    Engine::SceneObject::DestroyImmediate(w);
    EXPECT_FALSE(fade.IsPlaying());
    fade.Restart(); // the target is gone: nothing happens
    fade.Complete();
    Frame(0.25f);
    // A default-made tween has nothing to run, and its calls must do nothing instead of failing.
    Tween empty;
    empty.Restart();
    EXPECT_FALSE(empty.IsPlaying());
}

TEST_F(TweenTest, ZeroDurationAndDelay) {
    auto* w = Engine::World::Instance().Create<Engine::Widget>();
    // With no duration the target is applied inside the call, before any frame has run.
    Tween::Move(w, {5, 5}, 0.0f);
    EXPECT_EQ(w->localPosition, (Engine::Vector2{5, 5}));
    float value = -1.0f;
    Tween t = Tween::Value(w, 0.0f, 10.0f, 0.0f, Ease::Linear, [&](float v) { value = v; });
    EXPECT_FLOAT_EQ(value, 10.0f);
    value = -1.0f;
    // The outer function returns the setter that receives the eased progress. Setting value to -1
    // first makes it visible whether the setter has run.
    Tween delayed = Tween::Build(w, 0.1f, Ease::Linear, [&]() -> Tween::Apply { return [&](float e) { value = e; }; });
    delayed.SetDelay(0.3f).Restart();
    // 0.2 s is still inside the 0.3 s delay. At 0.4 s the tween has begun, and only a value of at
    // least 0 is asked for, not an exact one.
    Frame(0.2f);
    EXPECT_FLOAT_EQ(value, -1.0f);
    Frame(0.2f);
    EXPECT_GE(value, 0.0f);
}

TEST_F(TweenTest, LoopsYoyoAndTint) {
    auto* w = Engine::World::Instance().Create<Engine::Widget>();
    int done = 0;
    // Three plays of 0.5 s take alpha 1 to 0, back to 1, and to 0 again. At 0.75 s it is halfway
    // back, at 0.5, and at 1.5 s it ends at 0. An odd number of yoyo plays therefore ends on the
    // target.
    Tween blink = Tween::Fade(w, 0.0f, 0.5f).SetLoops(3, true).OnComplete([&] { ++done; });
    blink.Restart(); // the loop settings apply from the start
    Frame(0.5f);
    EXPECT_NEAR(w->alpha, 0.0f, 1e-5f);
    Frame(0.25f);
    EXPECT_NEAR(w->alpha, 0.5f, 1e-5f); // on its way back
    Frame(0.25f);
    Frame(0.5f);
    EXPECT_NEAR(w->alpha, 0.0f, 1e-5f); // the third play goes out again
    Frame(0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(blink.IsPlaying());

    Tween forever = Tween::Tint(w, {0, 0, 0, 255}, 0.0f).SetLoops(-1);
    forever.Restart();
    for (int i = 0; i < 5; ++i) Frame(); // zero-length loops wait a frame each: no hang
    EXPECT_TRUE(forever.IsPlaying());
    EXPECT_EQ(w->tint, (Engine::Color{0, 0, 0, 255}));
    // An endless tween keeps writing the tint, so it has to be stopped before another one uses the
    // same property.
    forever.Stop();
    Tween::Tint(w, {255, 255, 255, 255}, 1.0f);
    Frame(0.5f);
    // Halfway from 0 to 255 is 127.5, which is rounded up to 128.
    EXPECT_EQ(w->tint, (Engine::Color{128, 128, 128, 255}));
}

// Fast screens: tweens (the screens' moves and fades) run on the screen clock, delay included;
// the game clock itself is untouched.
TEST_F(TweenTest, FastScreensRunTweensAndTheirDelaysFasterWithoutTouchingTheGameClock) {
    // The fast setting is static, so the destructor resets it however the test ends, and later
    // tests run at normal speed.
    struct Off {
        ~Off() { Engine::Motion::Reset(); }
    } off;
    Engine::Motion::SetFastScreens(true);
    auto* w = Engine::World::Instance().Create<Engine::Widget>();
    int done = 0;
    Tween t = Tween::Move(w, {90, 0}, 0.9f, Ease::Linear);
    t.SetDelay(0.3f).OnComplete([&] { ++done; });
    // The restart makes the delay count from the beginning. At three times the speed the first 0.1
    // s frame covers the 0.3 s delay, and the second covers 0.3 s of the 0.9 s move, giving 90 / 3
    // = 30.
    t.Restart();
    const double start = Engine::Time::time;
    Frame(0.1f); // the delay, at three times the speed
    Frame(0.1f);
    EXPECT_NEAR(w->localPosition.x, 30.0f, 1e-3f);
    for (int i = 0; i < 3; ++i) Frame(0.1f);
    EXPECT_FLOAT_EQ(w->localPosition.x, 90.0f);
    EXPECT_EQ(done, 1) << "0.9 s of tween and 0.3 s of delay in 0.4 s";
    EXPECT_NEAR(Engine::Time::time - start, 0.5, 1e-6) << "the game clock runs as ever";
}
