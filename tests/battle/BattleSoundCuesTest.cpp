// The fight's cues reach the sound device: an enemy appearing, the party hit, the enemy hit, and
// the spot's music for the expedition.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BattleSoundCues.h"
#include "engine/AudioClipLibrary.h"
#include "engine/SilentAudioOutput.h"
#include "framework/audio/SoundManager.h"

namespace {

// The silent device, counting every clip it is asked to start.
class CountingDevice : public Engine::SilentAudioOutput {
public:
    int plays = 0;
    void Play(int voice, std::shared_ptr<const Engine::AudioClip> clip, float volume, bool loop) override {
        ++plays;
        Engine::SilentAudioOutput::Play(voice, std::move(clip), volume, loop);
    }
};

class BattleSoundCuesTest : public BattleFixture {
protected:
    void SetUp() override {
        Engine::AudioDevice::SetOutput(&device);
        BattleFixture::SetUp();
        Engine::AudioClipLibrary::Instance().LoadCatalogue();
        Nuvio::SoundManager::Load();
        cues = Engine::World::Instance().Create<Korvane::BattleSoundCues>();
    }
    void TearDown() override {
        BattleFixture::TearDown();
        Engine::AudioDevice::SetOutput(nullptr);
    }
    // The clips that reached the device since the last call.
    int NewVoices() {
        const int now = device.plays;
        const int fresh = now - _seen;
        _seen = now;
        return fresh;
    }
    CountingDevice device;
    Korvane::BattleSoundCues* cues = nullptr;

private:
    int _seen = 0;
};

TEST_F(BattleSoundCuesTest, ChangesOfTheFightBecomeSounds) {
    Frame();
    NewVoices();
    StartRoom(Room::Battle);
    EXPECT_GE(NewVoices(), 1) << "the enemy appears with a sound";
    Party().SetCurHP(Party().CurHp - 10.0f, false);
    Frame();
    EXPECT_EQ(NewVoices(), 1) << "the party's hit";
    Enemy()->curHP -= 5.0f;
    Frame();
    EXPECT_EQ(NewVoices(), 1) << "the enemy's hit";
    Frame();
    EXPECT_EQ(NewVoices(), 0) << "nothing changed, nothing plays";
}

} // namespace
