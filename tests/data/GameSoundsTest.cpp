// Every sound and music name the content uses (tables, layouts, the code's own names and every
// "Sound/..." written in the source) is played through the sound manager on the silent device,
// and each must reach it as its own clip.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "data/SoundNames.h"
#include "data/SoundReferences.h"
#include "engine/Assets.h"
#include "engine/AudioClipLibrary.h"
#include "engine/Preferences.h"
#include "engine/SilentAudioOutput.h"
#include "framework/audio/SoundManager.h"
#include "harness/FrameworkFixture.h"

namespace {

// "Sound/..." string literals in the game's source, so a name typed straight into code is checked too.
std::set<std::string> NamesInSource() {
    std::set<std::string> names;
    static const std::regex literal(R"re("(Sound/[^"\s{}]+)")re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(KORVANE_SOURCE_DIR)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string text = Engine::Assets::ReadFile(entry.path()).value_or("");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it)
            if (!(*it)[1].str().ends_with("/") && (*it)[1].str() != Engine::AudioClipLibrary::EffectsAsset)
                names.insert((*it)[1].str());
    }
    return names;
}

class GameSoundsTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Engine::Preferences::SetBackend(nullptr);
        Engine::AudioDevice::SetOutput(&device);
        sound = Nuvio::SoundManager::Load();
    }
    void TearDown() override {
        FrameworkFixture::TearDown();
        Engine::AudioDevice::SetOutput(nullptr);
    }
    Engine::SilentAudioOutput device;
    Nuvio::SoundManager* sound = nullptr;
};

} // namespace

TEST_F(GameSoundsTest, EveryNameTheContentUsesPlaysItsOwnClip) {
    std::set<std::string> names = NamesInSource();
    for (const auto& ref : Korvane::SoundReferences::InAssets(Engine::Assets::Root())) names.insert(ref.name);
    for (std::string_view name : Korvane::SoundNames::All()) names.emplace(name);
    for (const char* expected : {"Sound/Item/망치", "Sound/BGM/Spot5", "Sound/Click", "Sound/Puzzle/Break6"})
        ASSERT_TRUE(names.count(expected)) << "the scan found no " << expected;

    auto& clips = Engine::AudioClipLibrary::Instance();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto clip = clips.Find(name);
        ASSERT_TRUE(clip) << "no clip";
        EXPECT_GT(clip->Length(), 0.0f);
        const Nuvio::AudioSource* source = nullptr;
        if (clips.IsMusic(name)) {
            sound->PlayBGM(clip, true);
            source = sound->Handler()->audioSource_BGM;
        } else {
            sound->PlaySfx(clip);
            for (const auto* s : sound->Handler()->audioSource_SFX)
                if (s->clip == clip) source = s;
        }
        ASSERT_TRUE(source);
        const auto* voice = device.Find(source->Voice());
        ASSERT_TRUE(voice && voice->clip == clip) << "the device did not get it";
        EXPECT_TRUE(clip->samples.empty()) << "the silent device renders nothing";
        Frame(10.0f); // let it end before the next
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    EXPECT_TRUE(clips.Problems().empty());
}
