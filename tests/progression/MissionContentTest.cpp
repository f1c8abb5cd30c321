// The shipped mission table against the shipped tables: every mission reads as a sentence in both
// languages, pays from a reward that exists, and every spot has groups enough for three slots.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/DataManager.h"
#include "data/MissionTable.h"
#include "data/RewardData.h"
#include "engine/Log.h"
#include "engine/ui/Localization.h"
#include "progression/MissionText.h"

using namespace Korvane;
using namespace Korvane::Mission;

// Runs without a fixture, so the tables are the real ones, loaded and released by hand within the
// test.
TEST(MissionContentTest, EveryShippedMissionReadsAndPays) {
    Engine::Log::SetConsoleEnabled(false);
    DataManager::CreateInstance();
    Engine::Localization::Load();
    MissionTable::Load();
    RewardData::Load();
    ASSERT_NE(MissionTable::LoadedData, nullptr);
    ASSERT_NE(RewardData::LoadedData, nullptr);
    // A set per spot, so the second language adds the same groups again without raising the count.
    std::map<int, std::set<int>> groupsBySpot;
    for (const std::string language : {"Korean", "English"}) {
        ASSERT_TRUE(Engine::Localization::SetLanguage(language));
        for (const auto& [id, row] : MissionTable::LoadedData->missions) {
            const std::string text = MissionText::GetLocalizedMissionString(row);
            // A lone dash is no sentence. The next checks catch a raw key, a placeholder left
            // unfilled and a name that came out empty.
            EXPECT_NE(text, "-") << id;
            EXPECT_EQ(text.find("Mission/"), std::string::npos) << id << " shows its key: " << text;
            EXPECT_EQ(text.find('{'), std::string::npos) << id << ": " << text;
            EXPECT_EQ(text.find("- "), std::string::npos) << id << " names nothing: " << text;
            EXPECT_NE(RewardData::LoadedData->GetReward(row.rewardId), nullptr) << id << " pays from " << row.rewardId;
            // A target of 0 would leave the player nothing to do.
            EXPECT_GT(row.value1, 0u) << id;
            groupsBySpot[row.spot].insert(row.groupId);
        }
    }
    // Indexing creates an empty set for a spot without missions, so such a spot fails with size 0.
    for (int spot = 1; spot <= 5; ++spot) EXPECT_GE(groupsBySpot[spot].size(), 3u) << "spot " << spot;
    RewardData::Unload();
    MissionTable::Unload();
    Engine::Localization::Clear();
    DataManager::DestroyInstance();
}
