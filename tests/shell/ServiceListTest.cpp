// The achievements and leaderboard windows from the options, over the local game services.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "progression/AchievementsManager.h"
#include "shell/OptionUI.h"
#include "shell/services/AchievementsUI.h"
#include "shell/services/LeaderboardUI.h"

using namespace Korvane;

namespace {

using ServiceListTest = ShellFixture;

TEST_F(ServiceListTest, TheSignedInPlayerSeesEveryAchievementAndEachBoardsFewestDays) {
    Boot();
    CreateProfile("Aria");
    ASSERT_NE(AchievementsManager::Instance, nullptr) << "the start-up sign-in made the manager";
    // These calls come before any window opens, so the lists are filled from what the services
    // already hold. Spot 2 and 41 days reappear in the log line checked at the end.
    AchievementsManager::Combo(30);
    AchievementsManager::SpotClear(2, 41);
    Frames(3);
    Nuvio::UIManager::Instance->ShowUI<OptionUI>();
    Frames(3);
    Click("AchievementsButton");
    auto* achievements = Window<AchievementsUI>();
    ASSERT_NE(achievements, nullptr);
    int names = 0;
    // Counts the achievement names in the text table, each match adding 1, so a new achievement
    // needs no change here.
    for (const auto& key : Engine::Localization::Keys()) names += key.starts_with("Achievement/Name_");
    EXPECT_EQ(achievements->RowCount(), names);
    EXPECT_FALSE(Visible("serviceEmpty"));
    // Closes the achievements window to return to the options, where the next button is.
    Back();
    Click("LeaderboardsButton");
    auto* boards = Window<LeaderboardUI>();
    ASSERT_NE(boards, nullptr);
    EXPECT_EQ(boards->RowCount(), 6);
    EXPECT_NE(log.Contains("리더보드 스팟 2 기록 41일 성공"), false);
}

TEST_F(ServiceListTest, WithoutASignInTheWindowsSaySoAndNothingIsReported) {
    // Has to be set before Boot, because the sign-in happens during start-up.
    Engine::GameServices::Instance().signInSucceeds = false;
    Boot();
    CreateProfile("Aria");
    EXPECT_EQ(AchievementsManager::Instance, nullptr);
    // With no manager made, the static call must do nothing rather than reach through the null
    // instance.
    AchievementsManager::Combo(30);
    Frames(3);
    EXPECT_TRUE(Engine::GameServices::Instance().Achievements().empty());
    Nuvio::UIManager::Instance->ShowUI<AchievementsUI>();
    Frames(3);
    EXPECT_TRUE(Visible("serviceEmpty"));
    EXPECT_EQ(Window<AchievementsUI>()->RowCount(), 0);
}

} // namespace
