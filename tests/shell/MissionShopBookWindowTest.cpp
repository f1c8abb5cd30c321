// The village's mission window, shop window and encyclopedia, played through their buttons.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "data/NpcListData.h"
#include "engine/ui/Button.h"
#include "progression/VillageShopTrade.h"
#include "shell/VillageUI.h"
#include "shell/encyclopedia/EncyclopediaUI.h"
#include "shell/missions/MissionUI.h"
#include "shell/shop/VillageShopUI.h"

using namespace Korvane;

// Plays three village windows and compares what they show with the missions, shop stock and
// monster records in the play data. Where playing up to a state would take long, the test writes
// it into the data, then selects, redraws or reopens so that the window reads it. Rewards and
// purchases are measured against counts taken just before, because the missions and goods on offer
// come from the game's data. NpcListData::LoadedData is shared beyond one window, so the test that
// swaps in its own list unloads it at the end.
class MissionShopBookWindowTest : public ShellFixture {
protected:
    void Enter() {
        Boot();
        CreateProfile("Aria");
        ASSERT_NE(Window<VillageUI>(), nullptr);
    }
    static UserPlayData& Data() { return *GameSave::CurrentPlayData; }
};

TEST_F(MissionShopBookWindowTest, MissionsFillClaimAndDropThroughTheWindow) {
    Enter();
    ASSERT_TRUE(Click("MissionButton"));
    auto* window = Window<Mission::MissionUI>();
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Data().mission.progress[i].missionData) << "the first visit fills slot " << i;
    EXPECT_TRUE(Visible("selectHint"));
    EXPECT_FALSE(Visible("completeButton"));
    Click("missionSlot1");
    // The button names count from 1 and the slots from 0, so missionSlot1 is slot 0.
    EXPECT_EQ(window->SelectedSlot(), 0);
    EXPECT_FALSE(Find<Engine::Button>("completeButton")->IsInteractable()) << "not complete yet";
    auto& slot = Data().mission.progress[0];
    // Puts the progress at the mission's goal, which makes it complete without playing it.
    slot.value1 = slot.missionData->value1;
    // Copied as a number, because slot is a reference to the entry that the claim overwrites.
    const int oldId = slot.id;
    const int coins = Data().GetItemCount(Inventory::Item_Coin);
    // Selecting the slot again makes the panel read the progress that was written behind its back.
    window->SelectSlot(0);
    ASSERT_TRUE(Find<Engine::Button>("completeButton")->IsInteractable());
    Click("completeButton");
    // The reward may be coins or grapes. The profile starts with 600 grapes, so the sum of both
    // counts was coins + 600 before the claim and has to be higher after it, whichever was paid.
    EXPECT_GT(Data().GetItemCount(Inventory::Item_Coin) + Data().GetItemCount(Inventory::Item_Grape), coins + 600);
    EXPECT_NE(static_cast<int>(Data().mission.progress[0].id), oldId) << "a new mission takes the slot";
    Click("dropButton");
    // Unlike a claim, a drop leaves the slot empty instead of filling it with a new mission.
    EXPECT_FALSE(Data().mission.progress[0].missionData);
    EXPECT_TRUE(Visible("textEmpty"));
    EXPECT_FALSE(Visible("dropButton"));
    Back();
    EXPECT_EQ(Window<Mission::MissionUI>(), nullptr);
    // Loads a second copy from the stored file, so this checks what was written and not the data
    // in memory.
    auto stored = GameSave::LoadUserPlayData(GameSave::CurrentUserProfile()->GetPlayDataFileName());
    EXPECT_EQ(static_cast<int>(stored->mission.progress[0].id), Mission::Mission::EmptyMissionID);
}

TEST_F(MissionShopBookWindowTest, TheShopRestocksSellsAndShowsTheSoldOutNotice) {
    Enter();
    ASSERT_TRUE(Click("ShopButton"));
    auto* shop = Window<VillageShopUI>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(static_cast<std::uint32_t>(Data().villageShop.receiptDate), 1u);
    // Index 2 is the normal ore, which is why the price and the counts below use normalOre.
    auto& ore = shop->Product(2);
    const int price = VillageShopTrade::Price(Data().villageShop.normalOre.id);
    // With a price of 0 the coin check below would pass without anything being paid.
    ASSERT_GT(price, 0);
    EXPECT_FALSE(ore.buyButton->IsInteractable()) << "nothing chosen";
    ore.Slider()->SetValue(2);
    ASSERT_TRUE(ore.buyButton->IsInteractable());
    const int coins = Data().GetItemCount(Inventory::Item_Coin);
    // The stock decides which ore this is, so the count already held is measured and not assumed.
    const int held = Data().GetItemCount(Data().villageShop.normalOre.id);
    // Called on the product itself, so the purchase is sure to be the ore's. Two pieces are paid
    // at twice the unit price.
    ore.OnClickBuy();
    EXPECT_EQ(Data().GetItemCount(Inventory::Item_Coin), coins - 2 * price);
    EXPECT_EQ(Data().GetItemCount(Data().villageShop.normalOre.id), held + 2);
    // The choice goes back to 0 after a purchase, so a second click cannot buy the same amount
    // again.
    EXPECT_EQ(ore.CurrentCount(), 0);
    EXPECT_FALSE(Visible("noMoreSell"));
    Click("CloseButton");
    EXPECT_EQ(Window<VillageShopUI>(), nullptr);
    // All four are set while the window is closed. The notice stands for the whole shop, and
    // opening it again must not restock them.
    for (auto* product : {&Data().villageShop.normalFood, &Data().villageShop.normalOre, &Data().villageShop.highRankFood,
                          &Data().villageShop.highRankOre})
        product->state = VillageShopItemState::NoMoreSell;
    Click("ShopButton");
    EXPECT_TRUE(Visible("noMoreSell"));
    EXPECT_FALSE(Visible("normalRoot"));
}

TEST_F(MissionShopBookWindowTest, TheBookRevealsAMonsterAsItIsMetAndKilled) {
    Enter();
    // Fills LoadedData, which the next line reads.
    NpcListData::Load();
    const NpcData* first = NpcListData::LoadedData->GetNpcByType(NpcType::Slime).front();
    ASSERT_TRUE(Click("EncyclopediaButton"));
    auto* book = Window<EncyclopediaUI>();
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(Visible("nameHide"));
    EXPECT_FALSE(Visible("nameShow"));
    auto& records = Data().monsterBook;
    records.RecordMonsterMeetCount(first->id);
    // The records do not redraw the page, so it is shown again after each change to them.
    book->MonsterPage().ShowMonsterPage(*first);
    EXPECT_TRUE(Visible("nameShow"));
    EXPECT_EQ(TextOf("textName"), first->name.Text());
    EXPECT_TRUE(Visible("sizeHide"));
    records.RecordMonsterSize(first->id, 1.0f);
    records.RecordMonsterKill(first->id);
    book->MonsterPage().ShowMonsterPage(*first);
    EXPECT_TRUE(Visible("sizeShow"));
    EXPECT_TRUE(Visible("skill1")) << "one plain kill lists one pattern";
    EXPECT_FALSE(Visible("skill2"));
    EXPECT_EQ(book->MonsterPage().ShownStampCount(), 0);
    // The stamps stop at 100 while the text goes on counting, so the two are checked apart.
    for (int i = 0; i < 150; ++i) records.RecordMonsterPerfectKill(first->id);
    book->MonsterPage().ShowMonsterPage(*first);
    EXPECT_EQ(book->MonsterPage().ShownStampCount(), 100) << "150 perfect kills: 100 stamps";
    EXPECT_EQ(TextOf("textPerfectKill"), L("Encyclopedia/PerfectKill") + "  150");
    book->MonsterPage().Next();
    EXPECT_EQ(book->MonsterPage().Index(), 1);
    book->SelectTab(EncyclopediaUI::SlotItemBook);
    EXPECT_GT(book->SlotItemCount(), 0);
    EXPECT_TRUE(Visible("SlotItemInfo"));
}

// A family without monsters shows the empty page; the buttons stay within the list.
TEST_F(MissionShopBookWindowTest, AnEmptyCategoryShowsAnEmptyPage) {
    Enter();
    // Replaces the list before the book opens. It holds a single slime, so the Beast family is
    // sure to be empty.
    NpcListData::LoadedData = std::make_unique<NpcListData>();
    NpcData slime;
    slime.id = 101;
    NpcListData::LoadedData->data.push_back(slime);
    ASSERT_TRUE(Click("EncyclopediaButton"));
    auto* book = Window<EncyclopediaUI>();
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(Visible("pageContent"));
    book->MonsterPage().SelectCategory(static_cast<int>(NpcType::Beast));
    EXPECT_TRUE(Visible("emptyPage"));
    EXPECT_FALSE(Visible("pageContent"));
    // With no monsters there is nowhere to go: neither direction may move the index off 0 or wrap
    // round.
    book->MonsterPage().Next();
    book->MonsterPage().Previous();
    EXPECT_EQ(book->MonsterPage().Index(), 0);
    EXPECT_EQ(TextOf("textBefore"), "◀ 0");
    EXPECT_EQ(TextOf("textAfter"), "0 ▶");
    // LoadedData outlives this test, so the made-up list must not stay for the next one.
    NpcListData::Unload();
}

TEST_F(MissionShopBookWindowTest, TheMissionButtonBlinksWhileAMissionIsComplete) {
    Enter();
    // Long enough for a blink to show up if the mark were wrongly running.
    Frames(30);
    EXPECT_FALSE(Visible("missionComplete"));
    auto& slot = Data().mission.progress[1];
    ASSERT_TRUE(slot.missionData);
    slot.value1 = slot.missionData->value1;
    Frames(1);
    // The first frame counts for one of the two states, and the loop then looks for the other.
    // This way the test does not depend on the phase or the exact length of the blink.
    bool seenOn = Visible("missionComplete"), seenOff = !seenOn;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        (Visible("missionComplete") ? seenOn : seenOff) = true;
    }
    EXPECT_TRUE(seenOn && seenOff) << "it blinks";
    // Going back below the goal must put the mark out whichever half of the blink it was in.
    slot.value1 = 0u;
    Frames(2);
    EXPECT_FALSE(Visible("missionComplete"));
}
