// SDL2_mixer voices on the dummy and disk audio drivers (no sound card needed).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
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

// The disk driver writes the mixed output (float, stereo) to a file, so what the device was given
// can be checked in numbers.
class DiskMix {
public:
    DiskMix() : _file(std::filesystem::temp_directory_path() / ("korvane_mix_" + std::to_string(getpid()) + ".raw")) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1); // write as fast as it can, no waiting for real time
    }
    ~DiskMix() { std::filesystem::remove(_file); }
    std::vector<float> Samples() const {
        std::ifstream in(_file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }
    size_t Bytes() const {
        std::error_code ec;
        const auto size = std::filesystem::file_size(_file, ec);
        return ec ? 0 : static_cast<size_t>(size);
    }
    static int Loud(const std::vector<float>& samples, float above) {
        int n = 0;
        for (float s : samples) n += std::fabs(s) > above ? 1 : 0;
        return n;
    }
    // Waits for the mixer to finish; the guard only stops a broken mixer from hanging the test.
    static void WaitWhilePlaying(SdlAudio& audio, int voice) {
        for (int guard = 0; guard < 20000 && audio.IsPlaying(voice); ++guard) SDL_Delay(1);
    }

private:
    std::filesystem::path _file;
};

TEST_F(SdlAudioTest, SynthesisedClipReachesTheDevice) {
    DiskMix mix;
    {
        auto audio = SdlAudio::Open();
        ASSERT_TRUE(audio);
        AudioClipLibrary library;
        library.LoadCatalogue();
        audio->Play(0, library.Find("Sound/Chime"), 1.0f, false);
        DiskMix::WaitWhilePlaying(*audio, 0);
        EXPECT_FALSE(audio->IsPlaying(0));
    }
    const auto samples = mix.Samples();
    ASSERT_GT(samples.size(), 44100u); // at least a good part of a second of stereo
    EXPECT_GT(DiskMix::Loud(samples, 0.09f), 1000) << "the chime should be clearly audible in the mix";
}

// The music is MIDI played by FluidSynth with Debian's General MIDI soundfont.
TEST_F(SdlAudioTest, MusicIsDecodedInTheBackgroundAndReachesTheDevice) {
    DiskMix mix;
    {
        auto audio = SdlAudio::Open();
        ASSERT_TRUE(audio);
        ASSERT_TRUE(audio->HasSoundFont()) << "scripts/install-deps.sh installs " << SoundFontLocator::Package;
        AudioClipLibrary library;
        library.LoadCatalogue();
        auto fanfare = library.Find("Sound/BGM/Clear");
        ASSERT_TRUE(fanfare && fanfare->IsFile());
        audio->Play(7, fanfare, 1.0f, false);
        EXPECT_TRUE(audio->IsPlaying(7)) << "waiting for its decoding counts as playing";
        audio->FinishDecoding();
        EXPECT_EQ(audio->DecodedMusicCount(), 1u);
        DiskMix::WaitWhilePlaying(*audio, 7);
    }
    const auto samples = mix.Samples();
    EXPECT_GT(DiskMix::Loud(samples, 0.05f), 44100) << "the fanfare should be heard for a good while";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Decoded pieces are kept for the next time, a few at most; a piece played the other way (looped
// after once) is decoded again, not refused.
TEST_F(SdlAudioTest, AFewDecodedPiecesAreKeptAndEachPlaysEitherWay) {
    auto audio = SdlAudio::Open();
    ASSERT_TRUE(audio && audio->HasSoundFont());
    AudioClipLibrary library;
    library.LoadCatalogue();
    for (const char* name : {"Sound/BGM/Clear", "Sound/BGM/Fever", "Sound/BGM/Boss", "Sound/BGM/Spot1", "Sound/BGM/Spot2"}) {
        audio->Play(1, library.Find(name), 1.0f, true);
        audio->FinishDecoding();
        EXPECT_TRUE(audio->IsPlaying(1)) << name;
        EXPECT_LE(audio->DecodedMusicCount(), SdlAudio::MusicKept) << name;
    }
    auto spot2 = library.Find("Sound/BGM/Spot2");
    audio->Play(2, spot2, 1.0f, false); // the other way: decoded again
    EXPECT_TRUE(audio->IsPlaying(2));
    audio->FinishDecoding();
    EXPECT_TRUE(audio->IsPlaying(1));
    EXPECT_TRUE(audio->IsPlaying(2));
    audio->Stop(1);
    audio->Play(1, spot2, 1.0f, true); // and the first way still plays at once
    EXPECT_TRUE(audio->IsPlaying(1));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Music looked up while a device is in use is decoded before it is asked to play.
TEST_F(SdlAudioTest, MusicFoundAheadIsReadyWhenItPlays) {
    auto audio = SdlAudio::Open();
    ASSERT_TRUE(audio && audio->HasSoundFont());
    AudioDevice::SetOutput(audio.get());
    AudioClipLibrary library;
    library.LoadCatalogue();
    auto village = library.Find("Sound/BGM/Village");
    library.Find("Sound/Click"); // an effect: nothing to prepare
    AudioDevice::SetOutput(nullptr);
    audio->FinishDecoding();
    EXPECT_EQ(audio->DecodedMusicCount(), 1u);
    audio->Play(4, village, 1.0f, true);
    EXPECT_TRUE(audio->IsPlaying(4));
    EXPECT_FALSE(audio->IsWaitingForMusic(4)) << "it starts at once";
}

// A looping piece goes round with no gap where its end joins its start.
TEST_F(SdlAudioTest, LoopedMusicGoesRoundWithoutAGap) {
    DiskMix mix;
    float seconds = 0.0f;
    {
        auto audio = SdlAudio::Open();
        ASSERT_TRUE(audio && audio->HasSoundFont());
        AudioClipLibrary library;
        library.LoadCatalogue();
        auto fever = library.Find("Sound/BGM/Fever");
        ASSERT_TRUE(fever);
        seconds = fever->Length();
        audio->Play(3, fever, 1.0f, true);
        audio->FinishDecoding();
        for (int guard = 0; guard < 20000 && mix.Bytes() < static_cast<size_t>((seconds + 2.0f) * 44100 * 8); ++guard) SDL_Delay(1);
        EXPECT_TRUE(audio->IsPlaying(3));
    }
    const auto samples = mix.Samples();
    const size_t window = 2 * 44100 / 20; // 50 ms of stereo
    ASSERT_GT(samples.size(), static_cast<size_t>((seconds + 1.0f) * 44100 * 2));
    // From the first notes through the join and on: every 50 ms carries sound.
    size_t start = 0;
    while (start < samples.size() && std::fabs(samples[start]) < 0.01f) ++start;
    for (size_t at = start; at + window < static_cast<size_t>((seconds + 1.0f) * 44100 * 2); at += window) {
        double sum = 0;
        for (size_t i = at; i < at + window; ++i) sum += samples[i] * samples[i];
        ASSERT_GT(std::sqrt(sum / window), 0.005) << "a gap at " << (at - start) / 2 / 44100.0 << " s of " << seconds;
    }
}

TEST_F(SdlAudioTest, WithoutASoundFontMusicIsSilentAndSaidSo) {
    auto audio = SdlAudio::Open(std::nullopt);
    ASSERT_TRUE(audio);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, SoundFontLocator::Package));
    AudioClipLibrary library;
    library.LoadCatalogue();
    audio->Play(1, library.Find("Sound/BGM/Village"), 1.0f, true);
    audio->Update();
    EXPECT_FALSE(audio->IsPlaying(1));
    audio->Play(2, library.Find("Sound/Click"), 1.0f, false);
    EXPECT_TRUE(audio->IsPlaying(2)) << "effects still play";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SdlAudioTest, ManyLoudEffectsAtOnceStayUnderTheLimiter) {
    DiskMix mix;
    {
        auto audio = SdlAudio::Open();
        ASSERT_TRUE(audio);
        auto tone = Tone(0.5f); // peak 0.5: twelve of them would reach 6 without the limiter
        for (int voice = 0; voice < 12; ++voice) audio->Play(voice, tone, 1.0f, false);
        DiskMix::WaitWhilePlaying(*audio, 0);
    }
    const auto samples = mix.Samples();
    ASSERT_FALSE(samples.empty());
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, PeakLimiter().Ceiling() + 1e-4f);
    EXPECT_GT(peak, 0.5f) << "limited, not silenced";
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
