// The synthesised sounds: every recipe renders, loudness is as asked, loops repeat without a seam.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/AudioClipLibrary.h"
#include "engine/Log.h"
#include "engine/SoundSynth.h"

using namespace Engine;

TEST(SoundSynthTest, NoteFrequencies) {
    EXPECT_FLOAT_EQ(SoundSynth::NoteFrequency(69), 440.0f);
    EXPECT_FLOAT_EQ(SoundSynth::NoteFrequency(81), 880.0f);
    EXPECT_NEAR(SoundSynth::NoteFrequency(60), 261.63f, 0.01f);
}

TEST(SoundSynthTest, EveryGameSoundHasItsLengthAndPeak) {
    const auto recipes = SoundSynth::GameRecipes();
    ASSERT_FALSE(recipes.empty());
    for (const SynthRecipe& r : recipes) {
        const AudioClip clip = SoundSynth::Render(r);
        EXPECT_EQ(clip.name, r.name);
        EXPECT_NEAR(clip.Length(), r.length, 1.0f / SoundSynth::SampleRate) << r.name;
        float peak = 0;
        for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
        EXPECT_NEAR(peak, r.peak, 1e-4f) << r.name;
    }
}

TEST(SoundSynthTest, RenderingIsTheSameEveryTime) {
    for (const SynthRecipe& r : SoundSynth::GameRecipes())
        EXPECT_EQ(SoundSynth::Render(r).samples, SoundSynth::Render(r).samples) << r.name;
}

TEST(SoundSynthTest, LoopsRepeatWithoutAClick) {
    for (const SynthRecipe& r : SoundSynth::GameRecipes()) {
        if (!r.loop) continue;
        const AudioClip clip = SoundSynth::Render(r);
        ASSERT_GT(clip.samples.size(), 2u);
        // The jump from the last sample back to the first is no bigger than the clip's own steps.
        float largestStep = 0;
        for (size_t i = 1; i < clip.samples.size(); ++i)
            largestStep = std::max(largestStep, std::fabs(clip.samples[i] - clip.samples[i - 1]));
        EXPECT_LE(std::fabs(clip.samples.front() - clip.samples.back()), largestStep) << r.name;
    }
}

TEST(SoundSynthTest, ANoteThatOutlastsAOneShotIsCutNotWrapped) {
    SynthRecipe r{"Short", 0.1f, false, 0.5f, {{SynthInstrument{}, {{0.05f, 0.5f, 440.0f, 1.0f, 0.0f}}}}};
    const AudioClip clip = SoundSynth::Render(r);
    for (size_t i = 0; i < clip.samples.size() / 2 - 10; ++i) ASSERT_EQ(clip.samples[i], 0.0f) << i;
}

TEST(SoundSynthTest, SilentOrEmptyRecipesGiveSilentClips) {
    EXPECT_TRUE(SoundSynth::Render(SynthRecipe{"Empty", 0.0f, false, 0.5f, {}}).samples.empty());
    const AudioClip quiet = SoundSynth::Render(SynthRecipe{"Rest", 0.1f, true, 0.5f, {}});
    EXPECT_EQ(quiet.samples.size(), 4410u);
    for (float s : quiet.samples) ASSERT_EQ(s, 0.0f);
}

TEST(AudioClipLibraryTest, HoldsTheSynthesisedSoundsByName) {
    Log::SetConsoleEnabled(false);
    LogCapture log;
    AudioClipLibrary library;
    library.LoadSynthesised();
    for (const char* name : {"Sound/Click", "Sound/Pop", "Sound/Chime", "Music/Village", "Music/Battle"})
        EXPECT_TRUE(library.Contains(name)) << name;
    auto click = library.Find("Sound/Click");
    library.LoadSynthesised();
    EXPECT_EQ(library.Find("Sound/Click"), click) << "loading again keeps the clips in use";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(library.Find("Sound/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No sound clip named 'Sound/Nothing'"));
}
