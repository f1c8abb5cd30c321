// The inventory's views on their own widgets: the header counters and their listeners, the day,
// and the item counts with icon, colour and name.
#include <gtest/gtest.h>

#include <memory>

#include "data/DataManager.h"
#include "engine/ui/Localization.h"
#include "framework/StaticInstance.h"
#include "save/SaveFixture.h"
#include "shell/views/ItemCount_CheckEnough.h"
#include "shell/views/ItemCount_WithName.h"
#include "shell/views/PlayDateInfo.h"
#include "shell/views/UserCoin.h"
#include "shell/views/UserIron.h"
#include "shell/views/UserWood.h"

using namespace Korvane;

namespace {

// Each test hangs text and image widgets under one `screen`, attaches views to them and changes
// the play data to see what the widgets show. Inventory changes reach a shown counter at once
// through the inventory's callbacks, while a replaced play data or a new day is expected only
// after `Frame()`.
class InventoryViewsTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        Engine::Localization::SetLanguage("Korean");
        screen = std::make_unique<Engine::Widget>("screen");
        GameSave::CurrentPlayData = NewPlayData(1234, 5, 0);
    }
    void TearDown() override {
        // The screen goes first, so the attached views let go of their listeners while the play
        // data still exists. `openItemInfo` is static and may hold a lambda that refers to a
        // test's local vector, so it must not outlive the test. The language is global too, and
        // one test leaves it on English.
        screen.reset();
        ItemCount::openItemInfo = nullptr;
        Nuvio::StaticInstanceRegistry::DestroyAll();
        Engine::Localization::SetLanguage("Korean");
        SaveFixture::TearDown();
    }
    static std::shared_ptr<UserPlayData> NewPlayData(int coin, int ore, int food) {
        auto data = std::make_shared<UserPlayData>();
        // A count of 0 is skipped, so that id gets no entry at all; this is how the tests obtain
        // an item the player does not hold.
        for (auto [id, count] : {std::pair{1, coin}, {100, ore}, {200, food}})
            if (count) data->IncreaseItem(id, count, true);
        return data;
    }
    Engine::Text* NewText(const std::string& name) { return screen->AddChild<Engine::Text>(name); }
    // Counts the callback table's entries for one id, which is separate from the items held: an
    // item can be spent to nothing while its listener stays.
    static size_t Listeners(const UserPlayData& data, int itemID) {
        return data.inventory.OnSpecificItemCountChangeCallback.count(itemID);
    }
    void Frame() { screen->UpdateTree(); }

    // Owns the whole widget tree; resetting it destroys the texts together with the views attached
    // to them.
    std::unique_ptr<Engine::Widget> screen;
};

} // namespace

TEST_F(InventoryViewsTest, CountersListenWhileShownAndShowTheCountFormat) {
    auto* coin = NewText("coin");
    auto* ore = NewText("ore");
    auto* food = NewText("food");
    ASSERT_NE(PlayDataView::Attach<UserCoin>(coin), nullptr);
    // `UserIron` follows `Item_Stone` and `UserWood` follows `Item_Grape`, whatever the view names
    // suggest.
    PlayDataView::Attach<UserIron>(ore);
    PlayDataView::Attach<UserWood>(food);
    EXPECT_EQ(PlayDataView::Attach<UserCoin>(nullptr), nullptr);
    // From a thousand on, the count is cut to two decimals with a suffix: 1234 shows as 1.23K and
    // 2500000 as 2.50M.
    EXPECT_EQ(coin->GetText(), "x1.23K") << "shown at once";
    EXPECT_EQ(ore->GetText(), "x5");
    EXPECT_EQ(food->GetText(), "x0") << "an id not held counts 0";

    UserPlayData& data = *GameSave::CurrentPlayData;
    data.IncreaseItem(Inventory::Item_Grape, 2500000, true);
    data.DecreaseItem(Inventory::Item_Stone, 5);
    EXPECT_EQ(food->GetText(), "x2.50M");
    EXPECT_EQ(ore->GetText(), "x0") << "spent to nothing";
    EXPECT_EQ(coin->GetText(), "x1.23K");
    EXPECT_EQ(Listeners(data, Inventory::Item_Stone), 1u) << "a removed id keeps its listener";

    // Only the parent is hidden, so this also checks that hiding reaches the views on its
    // children.
    screen->Show(false);
    for (int id : {1, 100, 200}) EXPECT_EQ(Listeners(data, id), 0u) << id;
    data.IncreaseItem(Inventory::Item_Coin, 1000000, true);
    EXPECT_EQ(coin->GetText(), "x1.23K") << "a hidden counter hears nothing";

    screen->Show(true);
    // 1234 + 1000000 = 1001234, shown as 1.00M. The change came while nothing listened, so the
    // text can only be right if showing reads the inventory again.
    EXPECT_EQ(coin->GetText(), "x1.00M") << "showing reads the count again";
    EXPECT_EQ(Listeners(data, Inventory::Item_Coin), 1u) << "one listener, however often shown";

    // The play data outlives the screen here, so a listener left behind would remain in its table
    // and could call into a destroyed view.
    screen.reset();
    for (int id : {1, 100, 200}) EXPECT_EQ(Listeners(data, id), 0u) << "a destroyed counter let go of " << id;
}

TEST_F(InventoryViewsTest, ViewsFollowAPlayDataThatReplacesTheShownOne) {
    auto* coin = NewText("coin");
    auto* day = NewText("day");
    PlayDataView::Attach<UserCoin>(coin);
    PlayDataView::Attach<PlayDateInfo>(day);
    // A weak pointer, so the test itself does not keep the old record alive.
    std::weak_ptr<UserPlayData> old = GameSave::CurrentPlayData;

    // A cloud load or another profile: the old record goes away while the screen is shown.
    auto next = NewPlayData(7, 0, 0);
    next->playDate = 12u;
    GameSave::CurrentPlayData = next;
    // The assignment dropped the last owner, which proves that the views hold no owning pointer.
    // On the next frame they must move to the new record without touching the old one.
    EXPECT_TRUE(old.expired());
    Frame();
    EXPECT_EQ(coin->GetText(), "x7");
    EXPECT_EQ(day->GetText(), "12일차");
    // No frame runs before the check, so the counter must already be listening to the new record.
    next->IncreaseItem(Inventory::Item_Coin, 3, true);
    EXPECT_EQ(coin->GetText(), "x10");

    GameSave::CurrentPlayData = nullptr;
    Frame();
    EXPECT_EQ(coin->GetText(), "");
    EXPECT_EQ(day->GetText(), "");
    // `next` is still owned by the test, so the views had to take their listener off a living
    // record that merely stopped being the current one.
    EXPECT_EQ(Listeners(*next, Inventory::Item_Coin), 0u);
    screen->Show(false); // nothing left to let go of
    screen->Show(true);
    EXPECT_EQ(coin->GetText(), "");
}

TEST_F(InventoryViewsTest, TheDayFollowsTheLanguage) {
    GameSave::CurrentPlayData->playDate = 3u;
    auto* day = NewText("day");
    PlayDataView::Attach<PlayDateInfo>(day);
    EXPECT_EQ(day->GetText(), "3일차");
    // The text must change on the language switch itself, as no frame runs in between.
    ASSERT_TRUE(Engine::Localization::SetLanguage("English"));
    EXPECT_EQ(day->GetText(), "Day 3");
}

TEST_F(InventoryViewsTest, TheDayMovesOnUnderAShownHeader) {
    GameSave::CurrentPlayData->playDate = 3u;
    auto* day = NewText("day");
    PlayDataView::Attach<PlayDateInfo>(day);
    GameSave::CurrentPlayData->playDate = 4u; // an expedition's end counts a day
    Frame();
    EXPECT_EQ(day->GetText(), "4일차");
}

TEST_F(InventoryViewsTest, ItemCountsShowIconCountColourAndName) {
    // The item table has to exist before icons and names can be looked up by id.
    DataManager::CreateInstance();
    Engine::Widget* group = screen->AddChild<Engine::Widget>("slot");
    auto* icon = group->AddChild<Engine::Image>("imageIcon");
    auto* count = group->AddChild<Engine::Text>("textCount");

    ItemCount plain;
    // `Bind` needs the children `imageIcon` and `textCount` inside the given widget and reports
    // failure when they are missing.
    EXPECT_FALSE(plain.Bind(screen->AddChild<Engine::Widget>("empty"))) << "no icon or count inside";
    ASSERT_TRUE(plain.Bind(group));
    plain.SetItemInfo(Inventory::Item_Stone, 600);
    EXPECT_EQ(icon->image, "Art/Item/Item_100");
    EXPECT_TRUE(icon->IsVisible());
    EXPECT_EQ(count->GetText(), "x600");
    plain.HideIcon(true);
    EXPECT_FALSE(group->IsVisible());
    plain.HideIcon(false);
    // An unknown id hides only the picture: the count is still written, and the warning names the
    // id.
    plain.SetItemInfo(99999, 2);
    EXPECT_FALSE(icon->IsVisible()) << "an id the table lacks has no picture";
    EXPECT_EQ(count->GetText(), "x2");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "99999"));

    ItemCount_CheckEnough cost;
    // Bound to the same group as `plain`, so both write to the same icon and count widgets, and
    // the last call decides what they show.
    ASSERT_TRUE(cost.Bind(group));
    struct Case {
        int itemID, needed;
        // The player holds 1234 of item 1, 5 of item 100 and none of item 200. Holding exactly the
        // needed amount is enough, one more is not, and a need of 0 is met even by an item not
        // held.
        bool enough;
    } cases[] = {{100, 5, true}, {100, 6, false}, {1, 1234, true}, {1, 1235, false}, {200, 1, false}, {200, 0, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(cost.SetAndCheckItemInfo(c.itemID, c.needed), c.enough) << c.itemID << " x" << c.needed;
        EXPECT_EQ(cost.IsEnough(), c.enough);
        EXPECT_EQ(count->color, c.enough ? cost.enoughColor : cost.notEnoughColor) << c.itemID << " x" << c.needed;
    }
    GameSave::CurrentPlayData = nullptr;
    EXPECT_FALSE(cost.SetAndCheckItemInfo(1, 1)) << "without play data nothing is held";

    ItemCount_WithName named;
    ASSERT_TRUE(named.Bind(group));
    named.SetItemInfo(Inventory::Item_Stone, 600);
    EXPECT_EQ(count->GetText(), Engine::Localization::Get("Item/Name_100") + " x600");
    // Unlike the plain count, which still shows "x2" for an unknown id, the named one leaves the
    // text empty.
    named.SetItemInfo(99999, 600);
    EXPECT_EQ(count->GetText(), "");
}

TEST_F(InventoryViewsTest, ItemInfoRequestsCarryTheShownOrTheHeldCount) {
    Engine::Widget* group = screen->AddChild<Engine::Widget>("slot");
    group->AddChild<Engine::Image>("imageIcon");
    group->AddChild<Engine::Text>("textCount");
    ItemCount slot;
    ASSERT_TRUE(slot.Bind(group));
    slot.SetItemInfo(Inventory::Item_Coin, 50);

    slot.ShowItemInfo(); // no window yet: only logged
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "아이템 정보 창이 아직 없습니다"));
    std::vector<std::pair<int, int>> opened;
    ItemCount::openItemInfo = [&](int id, int n) { opened.emplace_back(id, n); };
    slot.ShowItemInfo();
    slot.ShowMyItemInfo();
    // The request made before the callback was set is not delivered later, so two entries remain:
    // the 50 put in the slot, then the 1234 held in the inventory.
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{1, 50}, {1, 1234}}));
}
