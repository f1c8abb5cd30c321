// The fight's screen: entering an expedition opens the board, the HUD and the stage over the scene
// it was entered from; leaving closes them and brings that scene back.
#include <gtest/gtest.h>

#include "battle/BattleController.h"
#include "battle/BattleHudUI.h"
#include "battle/BattleScreen.h"
#include "data/DataManager.h"
#include "data/SpotListData.h"
#include "engine/World.h"
#include "framework/localization/KorvaneLocalization.h"
#include "framework/scene/BaseScene.h"
#include "framework/ui/UIManager.h"
#include "harness/FrameworkFixture.h"
#include "puzzle/PuzzleUI.h"

namespace {

class BattleScreenTest : public FrameworkFixture {};

TEST_F(BattleScreenTest, EnteringCoversTheVillageWithTheFightAndLeavingBringsItBack) {
    Nuvio::KorvaneLocalization::CreateInstance();
    Nuvio::UIManager::Load();
    auto* village = Engine::World::Instance().Create<Nuvio::BaseScene>("Village");
    auto* battle = Korvane::BattleController::CreateInstance();
    Korvane::BattleScreen::Install(*battle);
    const Korvane::SpotData* spot = Korvane::DataManager::CreateInstance()->GetSpotListData()->GetSpotData(1);
    ASSERT_NE(spot, nullptr);
    battle->EnterBattle(std::make_shared<Korvane::BattleInfo>(*spot, Korvane::RoomTypeRewardList{}), nullptr, 3);
    ASSERT_NE(battle->board, nullptr);
    EXPECT_FALSE(village->ActiveSelf());
    EXPECT_NE(Nuvio::UIManager::Instance->GetUI<Korvane::PuzzleUI>(), nullptr);
    EXPECT_NE(Nuvio::UIManager::Instance->GetUI<Korvane::BattleHudUI>(), nullptr);
    battle->StartRoom(Korvane::RoomType::Battle);
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_EQ(battle->CurBattleState, Korvane::BattleState::PlayRoom);
    battle->LeaveBattle();
    Frame();
    EXPECT_TRUE(village->ActiveSelf());
    EXPECT_EQ(battle->board, nullptr);
    EXPECT_EQ(Nuvio::UIManager::Instance->GetUI<Korvane::BattleHudUI>(), nullptr);
}

} // namespace
