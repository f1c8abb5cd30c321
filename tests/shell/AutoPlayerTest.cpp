// The game played by itself through its windows: the auto player's choice of the next room, a
// room played from the area map back to it, the fail window after a rebirth, and whole campaign
// expeditions that repeat themselves for a seed.
#include <gtest/gtest.h>

#include <set>

#include "ShellFixture.h"
#include "battle/BattleController.h"
#include "battle/BattleExpeditionInfo.h"
#include "battle/BattleFailUI.h"
#include "engine/Random.h"
#include "expedition/AreaUI.h"
#include "expedition/AutoPlayer.h"
#include "puzzle/PuzzleBoard.h"
#include "shell/CampaignPlayer.h"

using namespace Korvane;

namespace {

class AutoPlayerTest : public ShellFixture {
protected:
    void SetOut() {
        ASSERT_TRUE(SetOutForSpotOne());
        ASSERT_NE(Window<AreaUI>(), nullptr);
    }
    // Frames until `done` holds, at most `seconds` of game time; whether it held.
    template <typename F>
    bool RunUntil(F done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0) && !done(); ++i) Frames(1);
        return done();
    }
    BattleController* Battle() { return BattleController::Instance; }
    std::vector<std::string> PlayCampaign(int expeditions, std::uint64_t seed) {
        Boot();
        auto* player = CampaignPlayer::CreateInstance();
        player->Start(expeditions, seed);
        RunUntil([player] { return player->Done(); }, 3600.0 * (expeditions + 1));
        std::vector<std::string> lines;
        for (const auto& e : player->Expeditions()) lines.push_back(e.Line());
        lines.push_back(player->StopReason());
        return lines;
    }
};

// The first rule drew among indices 0 .. count - 2, so the last way out of a node was never taken.
TEST(AutoPlayerDraw, EveryNextRoomCanBeDrawnAndOneOrNoneGivesTheFirst) {
    Engine::Random random(3);
    for (int count : {0, 1}) EXPECT_EQ(AutoPlayer::DrawNextSpotIndex(random, count), 0) << count;
    for (int count : {2, 3, 4}) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) seen.insert(AutoPlayer::DrawNextSpotIndex(random, count));
        EXPECT_EQ(seen.size(), static_cast<size_t>(count)) << count;
        EXPECT_EQ(*seen.rbegin(), count - 1) << "the last successor is taken too";
    }
}

TEST_F(AutoPlayerTest, FromTheAreaMapItEntersARoomPlaysItAndChoosesTheNextThroughTheWindows) {
    SetOut();
    auto* autoPlayer = AutoPlayer::CreateInstance();
    autoPlayer->Seed(4);
    autoPlayer->StartAutoPlay();
    EXPECT_TRUE(autoPlayer->NowPlaying());
    EXPECT_EQ(autoPlayer->LastOpenedUI(), "AreaUI");
    ASSERT_TRUE(RunUntil([this] { return Battle()->CurBattleState == BattleState::PlayRoom; }, 10.0));
    EXPECT_EQ(Battle()->CurrentRoomNumber, 1);
    ASSERT_TRUE(RunUntil([this] { return Battle()->board->NowAutoPlaying(); }, 3.0)) << "the board plays itself";
    ASSERT_TRUE(RunUntil([this] { return Battle()->CurrentRoomNumber == 2; }, 300.0))
        << "the room is won, its clear window left and the next room entered";
    autoPlayer->StopAutoPlay();
    EXPECT_FALSE(autoPlayer->NowPlaying());
    EXPECT_FALSE(Battle()->board->NowAutoPlaying()) << "stopping takes the board's auto mode off too";
}

// The rebirth used to open the fail window again without its rebirth button: "back to the
// village" stayed over the fight the party had just risen into.
TEST_F(AutoPlayerTest, ARebirthTakesTheFailWindowDown) {
    SetOut();
    auto* autoPlayer = AutoPlayer::CreateInstance();
    autoPlayer->StartAutoPlay();
    ASSERT_TRUE(RunUntil([this] { return Battle()->CurBattleState == BattleState::PlayRoom; }, 10.0));
    autoPlayer->StopAutoPlay();
    Battle()->expeditionInfo->SetCurHP(0, false);
    ASSERT_TRUE(RunUntil([this] { return Window<BattleFailUI>() != nullptr; }, 2.0));
    ASSERT_TRUE(Click("RebirthButton"));
    ASSERT_TRUE(RunUntil([this] { return Battle()->CurBattleState == BattleState::PlayRoom; }, 3.0));
    Frames(30);
    EXPECT_EQ(Window<BattleFailUI>(), nullptr);
}

TEST_F(AutoPlayerTest, ACampaignPlaysFromTheTitleAndRepeatsItselfForItsSeed) {
    const std::vector<std::string> first = PlayCampaign(2, 11);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_NE(first[0].find("expedition 1: spot 1 cleared"), std::string::npos) << first[0];
    EXPECT_EQ(first.back(), "limit");
    ShutDown();
    Engine::Preferences::SetBackend(nullptr); // a new store: the same new profile again
    EXPECT_EQ(PlayCampaign(2, 11), first) << "whatever ran before in the program";
}

} // namespace
