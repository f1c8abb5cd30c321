// SDL2_mixer voices on the dummy and disk audio drivers (no sound card needed).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/AudioClipLibrary.h"
#include "engine/Log.h"
#include "engine/SoundSynth.h"
#include "platform/sdl/SdlAudio.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

std::shared_ptr<const AudioClip> Tone(float seconds) {
    SynthRecipe r{"Test/Tone", seconds, false, 0.5f, {{SynthInstrument{}, {{0, seconds, 440.0f, 1.0f, 0.0f}}}}};
    return std::make_shared<const AudioClip>(SoundSynth::Render(r));
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleEnabled(false);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    LogCapture log;
};

} // namespace

TEST_F(SdlAudioTest, VoicesPlayPauseAndStop) {
    auto audio = SdlAudio::Open();
    ASSERT_TRUE(audio) << "the dummy driver always opens";
    auto longTone = Tone(30.0f);
    EXPECT_FALSE(audio->IsPlaying(3));
    audio->Play(3, longTone, 0.8f, false);
    audio->Play(1000, longTone, 0.5f, true); // any id will do: music on a voice of its own
    EXPECT_TRUE(audio->IsPlaying(3));
    EXPECT_TRUE(audio->IsPlaying(1000));
    audio->Pause(3, true);
    EXPECT_TRUE(audio->IsPlaying(3)) << "a paused clip has not ended";
    audio->Pause(3, false);
    audio->SetVolume(3, 2.0f); // beyond full: held at full
    audio->Stop(3);
    EXPECT_FALSE(audio->IsPlaying(3));
    EXPECT_TRUE(audio->IsPlaying(1000));
    audio->Play(1000, nullptr, 1.0f, false); // no clip: the voice falls silent
    EXPECT_FALSE(audio->IsPlaying(1000));
    audio->Stop(42);                          // never used: nothing happens
    audio->Pause(42, true);
    EXPECT_FALSE(audio->IsPlaying(42));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SdlAudioTest, AnEmptyClipIsNotPlayed) {
    auto audio = SdlAudio::Open();
    ASSERT_TRUE(audio);
    audio->Play(0, std::make_shared<const AudioClip>(), 1.0f, true);
    EXPECT_FALSE(audio->IsPlaying(0));
}

TEST_F(SdlAudioTest, NoDeviceIsAClearErrorAndNoOutput) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(SdlAudio::Open());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No audio device"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the game goes on without sound"));
}

// The disk driver writes the mixed output to a file, so the synthesised clip can be heard in numbers.
TEST_F(SdlAudioTest, SynthesisedClipReachesTheDevice) {
    const auto file = std::filesystem::temp_directory_path() / ("korvane_mix_" + std::to_string(getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1); // write as fast as it can, no waiting for real time
    {
        auto audio = SdlAudio::Open();
        ASSERT_TRUE(audio);
        AudioClipLibrary library;
        library.LoadSynthesised();
        audio->Play(0, library.Find("Sound/Chime"), 1.0f, false);
        // Wait for the mixer to finish the clip; the guard only stops a broken mixer from hanging the test.
        for (int guard = 0; guard < 20000 && audio->IsPlaying(0); ++guard) SDL_Delay(1);
        EXPECT_FALSE(audio->IsPlaying(0));
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    ASSERT_GT(bytes.size(), 44100u); // at least a good part of a second of 16-bit stereo
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    int loud = 0;
    for (std::int16_t s : samples) loud += std::abs(int(s)) > 3000 ? 1 : 0;
    EXPECT_GT(loud, 1000) << "the chime should be clearly audible in the mix";
}

TEST_F(SdlAudioTest, ChannelsOfEndedVoicesAreReusedByNewOnes) {
    auto audio = SdlAudio::Open();
    ASSERT_TRUE(audio);
    auto longTone = Tone(30.0f);
    // A long session: many short-lived sources, each with a voice of its own.
    for (int voice = 0; voice < 200; ++voice) {
        audio->Play(voice, longTone, 1.0f, false);
        audio->Stop(voice);
    }
    EXPECT_EQ(audio->ChannelCount(), 1);
    // Voices that sound together each keep their own channel, paused ones included.
    audio->Play(1000, longTone, 1.0f, true);
    audio->Play(1001, longTone, 1.0f, false);
    audio->Pause(1001, true);
    audio->Play(1002, longTone, 1.0f, false);
    EXPECT_EQ(audio->ChannelCount(), 3);
    audio->Stop(1002);
    audio->Play(1003, longTone, 1.0f, false);
    EXPECT_EQ(audio->ChannelCount(), 3);
    for (int voice : {1000, 1001, 1003}) EXPECT_TRUE(audio->IsPlaying(voice)) << voice;
    EXPECT_FALSE(audio->IsPlaying(1002)) << "its channel now belongs to another voice";
    audio->Pause(1002, false); // the old voice cannot touch its former channel
    audio->SetVolume(1002, 0.0f);
    audio->Stop(1002);
    EXPECT_TRUE(audio->IsPlaying(1003));
}
