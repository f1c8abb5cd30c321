// The synthesised sounds: every recipe renders, loudness is as asked, loops repeat without a seam.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/AudioClipLibrary.h"
#include "engine/Log.h"
#include "engine/SoundSynth.h"

using namespace Engine;

// Twelve semitones double the frequency, counted from note 69 at 440 Hz: note 60 is 440 *
// 2^(-9/12), about 261.63 Hz.
TEST(SoundSynthTest, NoteFrequencies) {
    EXPECT_FLOAT_EQ(SoundSynth::NoteFrequency(69), 440.0f);
    EXPECT_FLOAT_EQ(SoundSynth::NoteFrequency(81), 880.0f);
    EXPECT_NEAR(SoundSynth::NoteFrequency(60), 261.63f, 0.01f);
}

// Every effect of the game's catalogue, rendered as a device would ask for it.
class CatalogueTest : public ::testing::Test {
protected:
    // The recipes are copied out after the catalogue has loaded, so each test can walk them
    // without asking the library again.
    void SetUp() override {
        Log::SetConsoleEnabled(false);
        library.LoadCatalogue();
        for (const std::string& name : library.Names())
            if (const SynthRecipe* r = library.Recipe(name)) recipes.push_back(*r);
    }
    AudioClipLibrary library;
    std::vector<SynthRecipe> recipes;
};

TEST_F(CatalogueTest, EveryGameSoundHasItsLengthAndPeak) {
    ASSERT_GT(recipes.size(), 50u);
    EXPECT_TRUE(library.Problems().empty()) << library.Problems().front();
    for (const SynthRecipe& r : recipes) {
        auto clip = library.Find(r.name);
        ASSERT_TRUE(clip) << r.name;
        // This has to be checked before Pcm() is called, because that call does the rendering.
        EXPECT_TRUE(clip->samples.empty()) << "nothing is rendered before a device asks: " << r.name;
        // Kept as a reference so that its address can be compared with that of a second call
        // below.
        const auto& pcm = clip->Pcm();
        EXPECT_NEAR(clip->Length(), r.length, 1.0f / SoundSynth::SampleRate) << r.name;
        // The sample count is cut down, not rounded, which is why the length above may differ by
        // up to one sample.
        EXPECT_EQ(pcm.size(), static_cast<size_t>(r.length * SoundSynth::SampleRate)) << r.name;
        float peak = 0;
        for (float s : pcm) peak = std::max(peak, std::fabs(s));
        EXPECT_NEAR(peak, r.peak, 1e-4f) << r.name;
        EXPECT_EQ(&clip->Pcm(), &pcm) << "rendered once";
    }
}

TEST_F(CatalogueTest, RenderingIsTheSameEveryTime) {
    // The samples are compared exactly, so noise too has to start from the same state in each
    // render.
    for (const SynthRecipe& r : recipes) EXPECT_EQ(SoundSynth::Render(r).samples, SoundSynth::Render(r).samples) << r.name;
}

TEST_F(CatalogueTest, LoopsRepeatWithoutAClick) {
    for (const SynthRecipe& r : recipes) {
        if (!r.loop) continue;
        const AudioClip clip = SoundSynth::Render(r);
        ASSERT_GT(clip.samples.size(), 2u);
        // The jump from the last sample back to the first is no bigger than the clip's own steps.
        float largestStep = 0;
        for (size_t i = 1; i < clip.samples.size(); ++i)
            largestStep = std::max(largestStep, std::fabs(clip.samples[i] - clip.samples[i - 1]));
        // The limit is taken from the clip itself, since a step that is normal in noise would be a
        // click in a smooth tone.
        EXPECT_LE(std::fabs(clip.samples.front() - clip.samples.back()), largestStep) << r.name;
    }
}

TEST(SoundSynthTest, ANoteThatOutlastsAOneShotIsCutNotWrapped) {
    // The note starts at 0.05 s and holds for 0.5 s in a clip of 0.1 s. A tail wrapped round to
    // the start would sound in the first half, which must stay at zero; ten samples before the
    // note are left out as a margin.
    SynthRecipe r{"Short", 0.1f, false, 0.5f, {{SynthInstrument{}, {{0.05f, 0.5f, 440.0f, 1.0f, 0.0f}}}}};
    const AudioClip clip = SoundSynth::Render(r);
    for (size_t i = 0; i < clip.samples.size() / 2 - 10; ++i) ASSERT_EQ(clip.samples[i], 0.0f) << i;
}

TEST(SoundSynthTest, SilentOrEmptyRecipesGiveSilentClips) {
    EXPECT_TRUE(SoundSynth::Render(SynthRecipe{"Empty", 0.0f, false, 0.5f, {}}).samples.empty());
    // With no parts the peak is zero, and scaling it to 0.5 must not divide by it: the clip keeps
    // its 0.1 * 44100 = 4410 samples, each zero.
    const AudioClip quiet = SoundSynth::Render(SynthRecipe{"Rest", 0.1f, true, 0.5f, {}});
    EXPECT_EQ(quiet.samples.size(), 4410u);
    for (float s : quiet.samples) ASSERT_EQ(s, 0.0f);
}

TEST(AudioClipLibraryTest, HoldsTheSynthesisedSoundsByName) {
    Log::SetConsoleEnabled(false);
    LogCapture log;
    AudioClipLibrary library;
    library.LoadCatalogue();
    for (const char* name : {"Sound/Click", "Sound/Pop", "Sound/Chime", "Sound/BGM/Village", "Sound/BGM/Title"})
        EXPECT_TRUE(library.Contains(name)) << name;
    auto click = library.Find("Sound/Click");
    library.LoadCatalogue();
    EXPECT_EQ(library.Find("Sound/Click"), click) << "loading again keeps the clips in use";
    // Counted before the lookup of a missing name, which logs an error of its own.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(library.Find("Sound/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No sound clip named 'Sound/Nothing'"));
}
