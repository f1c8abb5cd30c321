/*
 * Checks sound playback from SoundManager down to the audio output, with a fake device in place of
 * real hardware. Requests go through the manager to its AudioHandler, whose sources for effects,
 * looped effects and music each drive a numbered voice on the device. The tests compare the state
 * of a source with what its voice received, and advance clips and delays by stepping frames. The
 * fixture must install the device before the manager is loaded and remove it only after the
 * framework is torn down.
 */
#include <gtest/gtest.h>

#include "engine/Preferences.h"
#include "engine/AudioClipLibrary.h"
#include "framework/audio/SoundManager.h"
#include "harness/FrameworkFixture.h"

using namespace Nuvio;

namespace {

// Records what reaches the device, as the SDL back end would receive it.
class FakeDevice : public Engine::IAudioOutput {
public:
    struct Voice {
        std::string clip;
        float volume = 0;
        bool loop = false, playing = false, paused = false;
    };
    std::map<int, Voice> voices;
    std::map<int, int> stops; // Stop calls by voice
    // Play replaces the whole record, so it also clears a pause and overwrites the clip name. A
    // null clip is recorded as an empty name.
    void Play(int v, std::shared_ptr<const Engine::AudioClip> c, float volume, bool loop) override {
        voices[v] = {c ? c->name : "", volume, loop, true, false};
    }
    // The stop count goes up even if the voice was not playing, which lets a test notice a
    // needless second Stop.
    void Stop(int v) override {
        voices[v].playing = false;
        ++stops[v];
    }
    // A paused voice stays marked as playing here. Only the source above it reports that it is not
    // playing.
    void Pause(int v, bool p) override { voices[v].paused = p; }
    void SetVolume(int v, float volume) override { voices[v].volume = volume; }
    bool IsPlaying(int v) const override {
        // find is used because operator[] would insert a record and cannot be called in a const
        // method. An unknown voice counts as not playing.
        auto it = voices.find(v);
        return it != voices.end() && it->second.playing;
    }
};

class SoundTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The preferences backend and the device are set before Load, so whatever the manager
        // reads or plays while it starts up already meets them.
        Engine::Preferences::SetBackend(nullptr);
        Engine::AudioDevice::SetOutput(&device);
        sound = SoundManager::Load();
        handler = sound->Handler();
    }
    void TearDown() override {
        // The framework goes down first, while its sources can still reach the device. The output
        // is then cleared because device is a member of this fixture and dies with it.
        FrameworkFixture::TearDown();
        Engine::AudioDevice::SetOutput(nullptr);
    }
    int PlayingEffects() const {
        int n = 0;
        for (AudioSource* s : handler->audioSource_SFX) n += s->IsPlaying();
        return n;
    }
    FakeDevice device;
    SoundManager* sound = nullptr;
    AudioHandler* handler = nullptr;
    // Static because the member initialisers below call it while the fixture is being constructed,
    // before SetUp has run. For that reason it also loads the catalogue itself.
    static AudioClipPtr Clip(const char* name) {
        Engine::AudioClipLibrary::Instance().LoadCatalogue();
        return Engine::AudioClipLibrary::Instance().Find(name);
    }
    AudioClipPtr click = Clip("Sound/Click");
    AudioClipPtr chime = Clip("Sound/Chime");
    AudioClipPtr title = Clip("Sound/BGM/Title");
    AudioClipPtr village = Clip("Sound/BGM/Village");
};

} // namespace

TEST_F(SoundTest, EffectSourcesGrowOnDemandAndEndWithTheirClip) {
    EXPECT_EQ(AudioHandler::Instance, handler);
    ASSERT_EQ(handler->audioSource_SFX.size(), 5u);
    // No frame passes between the calls, so each effect is still playing when the next one asks
    // for a source, and the five sources fill up.
    for (int i = 0; i < 5; ++i) sound->PlaySfxOneShot(click);
    EXPECT_EQ(handler->audioSource_SFX.size(), 5u);
    sound->PlaySfxOneShot(click); // six at once: a sixth source
    EXPECT_EQ(handler->audioSource_SFX.size(), 6u);
    EXPECT_EQ(PlayingEffects(), 6);
    // The extra 0.01 s takes the frame past the end of the clip, so the sources do not stop right
    // on the boundary.
    Frame(click->Length() + 0.01f);
    EXPECT_EQ(PlayingEffects(), 0);
    sound->PlaySfxOneShot(click); // a free source is reused
    EXPECT_EQ(handler->audioSource_SFX.size(), 6u);
}

TEST_F(SoundTest, PlaySfxStopSfxAndTheLoopSource) {
    // The two effects take sources 0 and 1 in turn, so stopping chime must free the first and
    // leave the second playing.
    sound->PlaySfx(chime, 0.5f);
    sound->PlaySfx(click);
    AudioSource* first = handler->audioSource_SFX[0];
    EXPECT_EQ(first->clip, chime);
    EXPECT_FALSE(first->loop);
    EXPECT_FLOAT_EQ(first->volume, 0.5f);
    sound->StopSfx(chime); // only the sources holding that clip
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(handler->audioSource_SFX[1]->IsPlaying());

    sound->PlaySfxLoop(chime, 0.7f);
    AudioSource* loop = handler->audioSource_SFXLoop;
    Frame(10.0f);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_TRUE(device.voices[loop->Voice()].loop);
    sound->StopSfxLoop();
    EXPECT_FALSE(loop->IsPlaying());
    // Stopping the loop also lets go of its clip, whereas StopBGM keeps the music clip for later.
    EXPECT_EQ(loop->clip, nullptr);
}

TEST_F(SoundTest, MusicSwitchingRules) {
    AudioSource* bgm = handler->audioSource_BGM;
    sound->PlayBGM(title);
    Frame(1.0f);
    const int voice = bgm->Voice();
    // A marker: the fake device writes the clip name on each Play, so the marker survives only if
    // no new Play reached this voice.
    device.voices[voice].clip = "restarted?";
    sound->PlayBGM(title); // the same clip and looping: not restarted
    EXPECT_EQ(device.voices[voice].clip, "restarted?");
    // The second argument forces a start while music is off, and the third is the looping flag.
    sound->PlayBGM(title, false, false); // other looping: restarted
    EXPECT_EQ(device.voices[voice].clip, "Sound/BGM/Title");

    // Music off keeps the clip for later.
    sound->SetBgmVolume(-40.0f);
    // At -40 dB the music channel counts as off and its source is disabled. PlayBGM then only
    // stores the clip.
    EXPECT_FALSE(bgm->IsEnabled());
    sound->PlayBGM(village);
    EXPECT_EQ(bgm->clip, village);
    EXPECT_FALSE(bgm->IsPlaying());
    // A forced start plays while music is off; the next PlayBGM switches the source off again.
    sound->PlayBGM(title, true);
    EXPECT_TRUE(bgm->IsPlaying());
    EXPECT_TRUE(handler->BgmForced());
    sound->PlayBGM(village);
    EXPECT_FALSE(bgm->IsEnabled());
    EXPECT_FALSE(handler->BgmForced());
    // A forced start also sets the stored clip, here title. StopBGM disables the source but keeps
    // that clip, so title and not village plays when the volume comes back.
    sound->PlayBGM(title, true);
    sound->StopBGM(); // and so does StopBGM
    EXPECT_FALSE(bgm->IsEnabled());
    EXPECT_FALSE(bgm->IsPlaying());
    // Switching music on plays the clip that waited.
    sound->SetBgmVolume(-10.0f);
    EXPECT_TRUE(bgm->IsPlaying());
    EXPECT_EQ(device.voices[voice].clip, "Sound/BGM/Title");
}

TEST_F(SoundTest, DelayedMusicAndPause) {
    AudioSource* bgm = handler->audioSource_BGM;
    // The last argument delays the start by 0.5 s. After one frame of 0.3 s the music still waits,
    // and after the second, at 0.6 s, it plays.
    sound->PlayBGM(village, false, true, 0.5f);
    EXPECT_FALSE(bgm->IsPlaying());
    Frame(0.3f);
    EXPECT_FALSE(bgm->IsPlaying());
    Frame(0.3f);
    EXPECT_TRUE(bgm->IsPlaying());

    sound->PlaySfx(chime);
    AudioSource* fx = handler->audioSource_SFX[0];
    // The source reports not playing while paused, but its voice is held and not stopped, so it
    // can carry on from where it was.
    sound->PauseSound(true);
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_TRUE(device.voices[fx->Voice()].paused);
    EXPECT_TRUE(device.voices[bgm->Voice()].paused);
    Frame(5.0f); // paused time does not use up the clip
    sound->PauseSound(false);
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_TRUE(bgm->IsPlaying());
}

// Idle sources sit out the frames; one playing a clip once must still see the clip's end, also
// after a pause, or stopping it later would stop a voice the device already let go.
TEST_F(SoundTest, AnEffectSeesItsClipEndThroughPausesAndIsNotStoppedAgain) {
    // Both passes use source 0: the first pass ends its clip, so the source is free again for the
    // second.
    for (const bool pausedOnce : {false, true}) {
        SCOPED_TRACE(pausedOnce ? "paused once" : "played through");
        sound->PlaySfx(chime);
        AudioSource* fx = handler->audioSource_SFX[0];
        if (pausedOnce) {
            // The pause lasts a whole second, so a source that counted paused time, or forgot to
            // watch for the end after UnPause, would fail below.
            fx->Pause();
            Frame(1.0f);
            fx->UnPause();
        }
        Frame(chime->Length() + 0.05f);
        EXPECT_FALSE(fx->IsPlaying());
        // Read after the clip has ended, so only a Stop sent to the device by the next call could
        // change it.
        const int stopsBefore = device.stops[fx->Voice()];
        fx->Stop();
        EXPECT_EQ(device.stops[fx->Voice()], stopsBefore) << "the ended clip was stopped again";
    }
}

TEST_F(SoundTest, VolumesInDecibelsSwitchChannelsAtMinusForty) {
    struct Case {
        float volume;
        bool on;
    };
    // -39.9 and -40 sit on either side of the limit, and -40 itself is already off. The last case
    // comes after two muted ones, so it also proves that the channels switch on again.
    const Case cases[] = {{0.0f, true}, {-39.9f, true}, {-40.0f, false}, {-55.0f, false}, {-12.0f, true}};
    for (const Case& c : cases) {
        sound->SetSfxVolume(c.volume);
        sound->SetBgmVolume(c.volume);
        EXPECT_EQ(handler->SfxOn(), c.on) << c.volume;
        EXPECT_EQ(handler->audioSource_SFX[0]->IsEnabled(), c.on) << c.volume;
        EXPECT_EQ(handler->audioSource_SFXLoop->IsEnabled(), c.on) << c.volume;
        EXPECT_EQ(handler->audioSource_BGM->IsEnabled(), c.on) << c.volume;
        // The value set is given back unchanged even when the channel is off, so -55 is not raised
        // to -40.
        EXPECT_FLOAT_EQ(sound->GetSfxVolume(), c.volume);
        EXPECT_FLOAT_EQ(sound->GetBgmVolume(), c.volume);
    }
    // Effects off: nothing plays.
    sound->SetSfxVolume(-40.0f);
    sound->PlaySfxOneShot(click);
    sound->PlaySfx(click);
    sound->PlaySfxLoop(click);
    EXPECT_EQ(PlayingEffects(), 0);
    EXPECT_FALSE(handler->audioSource_SFXLoop->IsPlaying());

    // The mixer's attenuation reaches the device: -20 dB is a tenth.
    sound->SetSfxVolume(0.0f);
    sound->PlaySfx(click, 0.5f);
    const int voice = handler->audioSource_SFX[0]->Voice();
    EXPECT_FLOAT_EQ(device.voices[voice].volume, 0.5f);
    sound->SetSfxVolume(-20.0f);
    // The level follows the mixer while the effect is playing, without a new Play: 0.5 *
    // 10^(-20/20) = 0.05.
    EXPECT_NEAR(device.voices[voice].volume, 0.05f, 1e-6f);
}

TEST_F(SoundTest, VolumesAreStoredUnderTheirKeys) {
    // The key strings are pinned because stored volumes are found by them. Renaming a key would
    // make saved settings read as missing.
    EXPECT_STREQ(SoundManager::Prefs_sfxVol, "sfx_vol");
    EXPECT_STREQ(SoundManager::Prefs_bgmVol, "bgm_vol");
    sound->InitSoundValues(); // a fresh device: 0 dB each
    EXPECT_FLOAT_EQ(sound->GetSfxVolume(), 0.0f);
    EXPECT_FLOAT_EQ(sound->GetBgmVolume(), 0.0f);
    sound->SetSfxVolume(-12.5f);
    sound->SetBgmVolume(-40.0f);
    sound->SaveVolume();
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("sfx_vol"), -12.5f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("bgm_vol"), -40.0f);
    // Both volumes are changed after the save and not saved again, so the values checked below can
    // only have come from the stored preferences.
    sound->SetSfxVolume(0.0f);
    sound->SetBgmVolume(0.0f);
    sound->InitSoundValues(); // the next start comes up muted
    EXPECT_FLOAT_EQ(sound->GetSfxVolume(), -12.5f);
    EXPECT_FALSE(handler->audioSource_BGM->IsEnabled());
}

TEST_F(SoundTest, AMissingClipIsAWarningNotACrash) {
    sound->PlaySfxOneShot(nullptr);
    sound->PlaySfx(nullptr);
    sound->PlayBGM(nullptr);
    EXPECT_EQ(PlayingEffects(), 0);
    EXPECT_FALSE(handler->audioSource_BGM->IsPlaying());
    // Three null requests were made, but only two warnings are required, so one of the calls may
    // stay silent.
    EXPECT_GE(log.Count(Engine::LogLevel::Warning), 2);
}
