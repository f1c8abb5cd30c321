// The achievement ids each deed reports, and the reports through the local game services.
#include <gtest/gtest.h>

#include "engine/GameLoop.h"
#include "engine/MainThreadQueue.h"
#include "engine/Preferences.h"
#include "engine/services/GameServices.h"
#include "data/NpcListData.h"
#include "progression/AchievementsManager.h"

using namespace Korvane;

namespace {

TEST(AchievementIds, EachDeedNamesItsAchievementAtItsThresholds) {
    struct Case {
        std::string got, expected;
    };
    // Levels and powers name the highest threshold reached: level 99 still gives the 50 id and
    // power 75 gives the 60 one. Combos match exact counts instead, so 25 and 110 give nothing.
    // For spot 5 the days are rounded up to a bracket whose upper end is included: 150 stays in
    // 150, 151 moves to 200, and 301 falls into the open last one. An empty string means there is
    // nothing to report.
    const Case cases[] = {
        {AchievementsManager::BlockLevelID(49, PuzzleBlockType::Attack1), ""},
        {AchievementsManager::BlockLevelID(50, PuzzleBlockType::Attack1), "BoomerangLevel50"},
        {AchievementsManager::BlockLevelID(99, PuzzleBlockType::Grape), "GrapeLevel50"},
        {AchievementsManager::BlockLevelID(100, PuzzleBlockType::Shield), "ShieldLevel100"},
        {AchievementsManager::BlockLevelID(120, static_cast<PuzzleBlockType>(5)), ""},
        {AchievementsManager::BlockPowerID(29, PuzzleBlockType::Pickax), ""},
        {AchievementsManager::BlockPowerID(30, PuzzleBlockType::Pickax), "PickaxPower30"},
        {AchievementsManager::BlockPowerID(75, PuzzleBlockType::Attack2), "CannonPower60"},
        {AchievementsManager::ComboID(25), ""},
        {AchievementsManager::ComboID(30), "Combo30"},
        {AchievementsManager::ComboID(100), "Combo100"},
        {AchievementsManager::ComboID(110), ""},
        {AchievementsManager::ComboID(0), ""},
        {AchievementsManager::GetSpotClearID(1, 10), "SpotClear1"},
        {AchievementsManager::GetSpotClearID(7, 10), "SpotClear1"},
        {AchievementsManager::GetSpotClearID(4, 10), "SpotClear4"},
        {AchievementsManager::GetSpotClearID(5, 100), "SpotClear5_100"},
        {AchievementsManager::GetSpotClearID(5, 150), "SpotClear5_150"},
        {AchievementsManager::GetSpotClearID(5, 151), "SpotClear5_200"},
        {AchievementsManager::GetSpotClearID(5, 300), "SpotClear5_300"},
        {AchievementsManager::GetSpotClearID(5, 301), "SpotClear5_300After"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

class AchievementsReportTest : public ::testing::Test {
protected:
    // The services and the loop are process-wide singletons, so they are reset on both sides of
    // each test to keep one test's sign-in and scores out of the next.
    void SetUp() override {
        Engine::Preferences::SetBackend(nullptr);
        Engine::GameServices::Instance().Reset();
        Engine::GameLoop::Instance().Reset();
    }
    void TearDown() override {
        // The manager goes first, while the services and the loop it works with have not yet been
        // reset.
        Nuvio::StaticInstanceRegistry::DestroyAll();
        Engine::GameServices::Instance().Reset();
        Engine::Preferences::SetBackend(nullptr);
        Engine::GameLoop::Instance().Reset();
    }
    // Reports and loads are given frames to finish; the tests run two after each batch before
    // looking at the results.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::GameLoop::Instance().Step(1.0f / 60.0f);
    }
};

TEST_F(AchievementsReportTest, NothingIsReportedWithoutTheManagerAndADoneAchievementIsNotAskedAgain) {
    // These are static calls, so they can be made before a manager exists and must then simply
    // have no effect.
    AchievementsManager::Combo(30);
    AchievementsManager::SpotClear(5, 150);
    Frames(2);
    EXPECT_TRUE(Engine::GameServices::Instance().Achievements().empty()) << "no sign-in, no manager";

    Engine::GameServices::Instance().SetSignedIn(true);
    auto* manager = AchievementsManager::CreateInstance();
    manager->LoadAchievements();
    Frames(2);
    AchievementsManager::BlockLevel(50, PuzzleBlockType::Attack1);
    Frames(2);
    // The manager's own record now holds the id, and that record is what spares the service a
    // second request.
    ASSERT_EQ(manager->loadedAchievement.count("BoomerangLevel50"), 1u);
    // From here the service refuses reports. Level 51 maps to the same BoomerangLevel50 id as
    // before, while the combo of 20 is new and shows that a refused report leaves no trace in the
    // manager.
    Engine::GameServices::Instance().reportsSucceed = false;
    AchievementsManager::BlockLevel(51, PuzzleBlockType::Attack1); // already at 100: not asked
    AchievementsManager::Combo(20);                                // refused: not recorded
    Frames(2);
    EXPECT_EQ(manager->loadedAchievement.count("Combo20"), 0u);
    const auto stored = Engine::GameServices::Instance().Achievements();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].id, "BoomerangLevel50");
    EXPECT_DOUBLE_EQ(stored[0].percentCompleted, 100.0);
}

TEST_F(AchievementsReportTest, ASpotClearSubmitsItsDaysAndTheBoardKeepsTheFewest) {
    Engine::GameServices::Instance().SetSignedIn(true);
    AchievementsManager::CreateInstance();
    // Spot 2 is cleared in 40 days and later in 55, so its board must stay at 40. Clearing spot 5
    // also feeds EndingFastRun, which is why two clears of spot 2 and one of spot 5 fill three
    // boards.
    AchievementsManager::SpotClear(2, 40);
    Frames(2);
    AchievementsManager::SpotClear(2, 55);
    AchievementsManager::SpotClear(5, 150);
    Frames(2);
    std::map<std::string, long long> scores;
    for (const auto& s : Engine::GameServices::Instance().Scores()) scores[s.board] = s.value;
    EXPECT_EQ(scores, (std::map<std::string, long long>{{"SpotClear2", 40}, {"SpotClear5", 150}, {"EndingFastRun", 150}}));
    // A new manager (the next run) learns what was already done.
    Nuvio::StaticInstanceRegistry::DestroyAll();
    // The services were not reset in between, so the new manager can know SpotClear5_150 only by
    // loading it from them.
    auto* next = AchievementsManager::CreateInstance();
    next->LoadAchievements();
    Frames(2);
    EXPECT_EQ(next->loadedAchievement.count("SpotClear5_150"), 1u);
}

} // namespace

namespace {

TEST(AchievementIds, AKindsBookAchievementWaitsForEnoughKillsOfEveryMonsterOfIt) {
    Korvane::NpcListData::Load();
    ASSERT_TRUE(Korvane::NpcListData::LoadedData);
    const auto slimes = Korvane::NpcListData::LoadedData->GetNpcByType(Korvane::NpcType::Slime);
    // With a single slime kind, the last part of the test could not tell one kind falling short
    // from no kind reaching the count.
    ASSERT_GE(slimes.size(), 2u);
    Korvane::MonsterRecordBook::MonsterBook book;
    // Three kills of each kind are enough for the id.
    for (const auto* npc : slimes)
        for (int i = 0; i < 3; ++i) book.RecordMonsterKill(npc->id);
    EXPECT_EQ(Korvane::AchievementsManager::MonsterBookID(Korvane::NpcType::Slime, book), "BookSlime");
    EXPECT_EQ(Korvane::AchievementsManager::MonsterBookID(Korvane::NpcType::Beast, book), "") << "no beast killed";
    Korvane::MonsterRecordBook::MonsterBook shortOne;
    // Every slime gets three kills except the last in the list, which gets two; that one shortfall
    // must hold back the whole achievement.
    for (const auto* npc : slimes)
        for (int i = 0; i < (npc == slimes.back() ? 2 : 3); ++i) shortOne.RecordMonsterKill(npc->id);
    EXPECT_EQ(Korvane::AchievementsManager::MonsterBookID(Korvane::NpcType::Slime, shortOne), "") << "the last has 2 kills";
    // The loaded list is static and would otherwise stay in place for the tests that follow.
    Korvane::NpcListData::LoadedData.reset();
}

} // namespace
