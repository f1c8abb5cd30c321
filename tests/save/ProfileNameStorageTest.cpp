// Profile names that look like paths, quotes or SQL, and names in Hangul or emoji, go through
// both real back ends: stored, listed and loaded as typed, and never part of a file name.
#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "TempFolder.h"
#include "engine/FilePreferenceBackend.h"
#include "engine/SqlitePreferenceBackend.h"

using namespace Korvane;

namespace {

using ProfileNameStorage = SaveFixture;

const std::vector<std::string> kNames = {
    "it's \"Mina\"", "../../up", "a/b\\c", ".", "..", ".hidden", "하늘", "😀🐉", "x'); DROP TABLE prefs;--",
    "GameProfile", "GamePlay_1", "%2F",
};

} // namespace

TEST_F(ProfileNameStorage, AwkwardNamesRoundTripThroughBothStores) {
    TempFolder temp;
    for (bool device : {true, false}) {
        const auto folder = temp.Path() / (device ? "korvane" : "GameSave");
        auto open = [&]() -> std::unique_ptr<Engine::IPreferenceBackend> {
            if (device) return std::make_unique<Engine::SqlitePreferenceBackend>(folder);
            return std::make_unique<Engine::FilePreferenceBackend>(folder);
        };
        Engine::Preferences::SetBackend(open());
        GameSave::Reset();
        for (size_t i = 0; i < kNames.size(); ++i) {
            ASSERT_TRUE(GameSave::CreateNewProfile(kNames[i])) << kNames[i];
            ASSERT_TRUE(GameSave::ChooseProfile(kNames[i]));
            ASSERT_TRUE(GameSave::LoadCurrentUserPlayData());
            GameSave::CurrentPlayData->IncreaseItem(Inventory::Item_Coin, static_cast<int>(i), true);
            ASSERT_TRUE(GameSave::SaveCurrentUserPlayData());
        }
        // A new start finds every name, in order, each with its own progress.
        Engine::Preferences::SetBackend(open());
        GameSave::Reset();
        ASSERT_TRUE(GameSave::LoadProfile());
        std::vector<std::string> listed;
        for (const auto& [name, info] : GameSave::UserProfile.profiles) listed.push_back(name);
        EXPECT_EQ(listed, kNames);
        EXPECT_EQ(GameSave::UserProfile.lastPlayedProfile, kNames.back());
        for (size_t i = 0; i < kNames.size(); ++i) {
            ASSERT_TRUE(GameSave::ChooseProfile(kNames[i]));
            ASSERT_TRUE(GameSave::LoadCurrentUserPlayData());
            ASSERT_NE(GameSave::CurrentPlayData, nullptr);
            EXPECT_EQ(GameSave::CurrentPlayData->GetItemCount(Inventory::Item_Coin), 20000 + static_cast<int>(i));
        }
        Engine::Preferences::SetBackend(nullptr);
    }
    // Only the stores' own files exist, all inside their folders.
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(temp.Path()))
        files.push_back(std::filesystem::relative(e.path(), temp.Path()).string());
    for (const std::string& file : files) {
        EXPECT_TRUE(file.rfind("korvane", 0) == 0 || file.rfind("GameSave", 0) == 0) << file;
        for (const std::string& name : {std::string("Mina"), std::string("하늘"), std::string("up"), std::string("hidden")})
            EXPECT_EQ(file.find(name), std::string::npos) << file;
    }
}
