// The silent device keeps what a sound card would: clips end after their length in game time.
#include <gtest/gtest.h>

#include <functional>

#include "engine/GameLoop.h"
#include "engine/SilentAudioOutput.h"
#include "engine/Time.h"

using namespace Engine;

namespace {

// Makes a silent clip of seconds * rate samples, cut to a whole number: 0.5 s at 1000 gives 500. A
// rate of 0 gives no samples.
std::shared_ptr<const AudioClip> ClipOf(float seconds, int rate = 1000) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "Test";
    clip->sampleRate = rate;
    clip->samples.assign(static_cast<size_t>(seconds * static_cast<float>(rate)), 0.0f);
    return clip;
}

class SilentAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override { GameLoop::Instance().Reset(); }
    void TearDown() override { GameLoop::Instance().Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) GameLoop::Instance().Step(Time::fixedStep);
    }
    SilentAudioOutput audio;
};

} // namespace

TEST_F(SilentAudioOutputTest, AClipEndsAfterItsLengthInGameTime) {
    audio.Play(0, ClipOf(0.5f), 1.0f, false);
    // Thirty frames would land exactly on 0.5 s, where rounding decides, so the test checks 29 and
    // then 31.
    Frames(29); // 0.483 s
    EXPECT_TRUE(audio.IsPlaying(0));
    EXPECT_NEAR(audio.Position(0), 29.0f / 60.0f, 1e-4f);
    Frames(2);  // 0.517 s
    EXPECT_FALSE(audio.IsPlaying(0));
    // The position stops at the clip's length instead of running on to 31/60.
    EXPECT_FLOAT_EQ(audio.Position(0), 0.5f);
    ASSERT_NE(audio.Find(0), nullptr) << "an ended clip stays on its voice until replaced";
}

TEST_F(SilentAudioOutputTest, ALoopNeverEndsAndWrapsAround) {
    audio.Play(1, ClipOf(0.5f), 0.4f, true);
    Frames(45); // 0.75 s
    EXPECT_TRUE(audio.IsPlaying(1));
    // One full pass is taken off: 0.75 - 0.5 = 0.25.
    EXPECT_NEAR(audio.Position(1), 0.25f, 1e-4f);
    EXPECT_TRUE(audio.Find(1)->loop);
}

TEST_F(SilentAudioOutputTest, PausedTimeDoesNotCount) {
    audio.Play(0, ClipOf(0.5f), 1.0f, false);
    Frames(12); // 0.2 s played
    audio.Pause(0, true);
    audio.Pause(0, true); // twice: still one pause
    // Two seconds pass here, four times the clip's length, so counting any of it would end the
    // clip.
    Frames(120);
    EXPECT_TRUE(audio.IsPlaying(0)) << "paused, not ended";
    EXPECT_NEAR(audio.Position(0), 0.2f, 1e-4f);
    // One resume undoes both pauses. Play time goes on from 12 frames: 17 more make 29, still
    // short of the end, and two more pass it.
    audio.Pause(0, false);
    Frames(17); // 0.483 s played
    EXPECT_TRUE(audio.IsPlaying(0));
    Frames(2);
    EXPECT_FALSE(audio.IsPlaying(0));
}

TEST_F(SilentAudioOutputTest, VoicesAreIndependentAndKeepTheirSettings) {
    audio.Play(0, ClipOf(1.0f), 0.25f, false);
    audio.Play(7, ClipOf(1.0f), 1.5f, true);
    // Volume is held to 0 to 1 both here and in Play, where 1.5 became 1. Stop, unlike reaching
    // the end, takes the clip off the voice.
    audio.SetVolume(0, -1.0f);
    EXPECT_FLOAT_EQ(audio.Find(0)->volume, 0.0f);
    EXPECT_FLOAT_EQ(audio.Find(7)->volume, 1.0f);
    EXPECT_EQ(audio.PlayingCount(), 2);
    audio.Stop(0);
    EXPECT_EQ(audio.Find(0), nullptr);
    EXPECT_TRUE(audio.IsPlaying(7));
    EXPECT_EQ(audio.PlayingCount(), 1);
}

TEST_F(SilentAudioOutputTest, ReplayingAVoiceStartsItsNewClipFromTheTop) {
    audio.Play(0, ClipOf(0.5f), 1.0f, false);
    audio.Pause(0, true);
    Frames(20);
    auto second = ClipOf(0.3f);
    // A new Play clears the pause left on the voice and restarts its clock, so the new clip
    // neither begins paused nor inherits elapsed time.
    audio.Play(0, second, 1.0f, false);
    EXPECT_EQ(audio.Find(0)->clip, second);
    EXPECT_FALSE(audio.Find(0)->paused);
    EXPECT_FLOAT_EQ(audio.Position(0), 0.0f);
}

TEST_F(SilentAudioOutputTest, OddRequestsAreHarmless) {
    struct Case {
        const char* what;
        std::function<void(SilentAudioOutput&)> act;
    };
    // Each row must leave nothing playing. The empty clip asks for a loop with no length to wrap
    // around, and the one without a sample rate has no rate to divide by.
    const Case cases[] = {
        {"no clip", [](SilentAudioOutput& a) { a.Play(0, nullptr, 1.0f, false); }},
        {"empty clip", [](SilentAudioOutput& a) { a.Play(0, ClipOf(0.0f), 1.0f, true); }},
        {"no sample rate", [](SilentAudioOutput& a) { a.Play(0, ClipOf(0.0f, 0), 1.0f, false); }},
        {"negative voice", [](SilentAudioOutput& a) { a.Play(-1, ClipOf(1.0f), 1.0f, false); }},
        {"unused voice", [](SilentAudioOutput& a) { a.Stop(5), a.Pause(5, true), a.SetVolume(5, 1.0f); }},
    };
    for (const Case& c : cases) {
        SilentAudioOutput a;
        c.act(a);
        EXPECT_EQ(a.PlayingCount(), 0) << c.what;
        EXPECT_FALSE(a.IsPlaying(0)) << c.what;
        EXPECT_FALSE(a.IsPlaying(-1)) << c.what;
        EXPECT_FLOAT_EQ(a.Position(0), 0.0f) << c.what;
    }
}

TEST_F(SilentAudioOutputTest, EndedVoicesDoNotPileUpOverALongSession) {
    auto shortClip = ClipOf(0.1f);
    // The voice number lies outside the 0 to 1999 used below, so no later Play replaces the loop.
    audio.Play(100000, ClipOf(1.0f), 1.0f, true); // a loop: still sounding throughout
    for (int voice = 0; voice < 2000; ++voice) {
        audio.Play(voice, shortClip, 1.0f, false);
        // Seven frames are about 0.117 s, past the 0.1 s clip, so each voice has ended before the
        // next starts.
        Frames(7); // past its end
    }
    // The extra one is the loop, which does not count as ended. The newest ended voice, 1999, must
    // still be found.
    EXPECT_LE(audio.VoiceCount(), SilentAudioOutput::KeepEndedUpTo + 1);
    EXPECT_TRUE(audio.IsPlaying(100000)) << "a voice that still sounds is kept";
    EXPECT_NE(audio.Find(1999), nullptr);
}
