// The upgrade ladder is built by the village's own operations on a profile that saves: each rung
// reaches its levels and masteries, pays exactly what the rows ask, and a rung the tables cannot
// give is refused with the track named.
#include <gtest/gtest.h>

#include "BalanceLadder.h"
#include "save/SaveFixture.h"
#include "save/UserPlayData.h"

namespace {

using Korvane::MasteryType;
using Korvane::PuzzleBlockType;

class BalanceLadderTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        ASSERT_TRUE(Korvane::GameSave::CreateNewProfile("Ladder"));
        ASSERT_TRUE(Korvane::GameSave::ChooseProfile("Ladder"));
        ASSERT_TRUE(Korvane::GameSave::LoadCurrentUserPlayData());
    }
};

} // namespace

TEST_F(BalanceLadderTest, EveryRungReachesItsLevelsAndMasteriesAndSpendsWhatItWasGranted) {
    std::string error;
    const auto built = BalanceLadder::BuildAll(error);
    const auto& rungs = BalanceLadder::Rungs();
    ASSERT_EQ(built.size(), rungs.size()) << error;
    for (size_t i = 0; i < rungs.size(); ++i) {
        const auto& rung = rungs[i];
        const Korvane::UserPlayData& data = *built[i];
        SCOPED_TRACE(rung.name);
        for (const auto& [type, level] : rung.blockLevels) EXPECT_EQ(data.GetBlockLevel(type), level);
        // The written fields, which the battle reads, follow the levels.
        EXPECT_EQ(data.boomerangLevel, rung.blockLevels.at(PuzzleBlockType::Attack1));
        EXPECT_EQ(data.maxHpLevel, rung.maxHpLevel);
        EXPECT_EQ(data.maxShieldLevel, rung.maxShieldLevel);
        for (const auto& [type, level] : rung.masteries) EXPECT_EQ(data.mastery.GetMasteryLevel(type), level);
        // Each cost was granted just before its operation and spent by it.
        for (const auto& [id, count] : data.inventory.items) EXPECT_EQ(static_cast<int>(count), 0) << "item " << id;
    }
    // A rung is never weaker than the one below it.
    for (size_t i = 1; i < rungs.size(); ++i) {
        for (const auto& [type, level] : rungs[i].blockLevels) EXPECT_GE(level, rungs[i - 1].blockLevels.at(type));
        EXPECT_GE(rungs[i].maxHpLevel, rungs[i - 1].maxHpLevel);
        EXPECT_GE(rungs[i].maxShieldLevel, rungs[i - 1].maxShieldLevel);
    }
}

TEST_F(BalanceLadderTest, ARungTheTablesCannotGiveIsRefusedWithTheTrackNamed) {
    struct Case {
        const char* what;
        BalanceLadder::Rung rung;
        const char* named;
    };
    BalanceLadder::Rung tooHigh;
    tooHigh.blockLevels = {{PuzzleBlockType::Shield, 101}};
    BalanceLadder::Rung deepMastery;
    deepMastery.masteries = {{MasteryType::BlockMaxPower, 1}}; // its row asks for 12 levels elsewhere first
    const Case cases[] = {{"past the last level", tooHigh, "Shield 100: MaxLevel"},
                          {"a mastery the tree keeps locked", deepMastery, "mastery BlockMaxPower stops at 0 of 1"}};
    for (const Case& c : cases) {
        Korvane::GameSave::CurrentPlayData = std::make_shared<Korvane::UserPlayData>();
        std::string error;
        EXPECT_FALSE(BalanceLadder::Build(c.rung, *Korvane::GameSave::CurrentPlayData, error)) << c.what;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
    }
}
