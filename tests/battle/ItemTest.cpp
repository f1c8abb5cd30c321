// The battle items: slots (unlocking, filling, the stepping bomb, taps only in play), what each
// item does to the party, the enemy and the board, and the loot inventory's balance and limits.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "BattleFixture.h"
#include "battle/BattleInventory.h"
#include "battle/ItemSlot.h"
#include "data/ItemBlockData.h"
#include "engine/Log.h"
#include "puzzle/PuzzleBlock.h"

using Korvane::ItemBlockType;
using Korvane::ItemSlot;

// Checks battle items from the slot that holds them to the effect they have, and then the loot
// inventory. The ItemSlot tests work on bare slots: Init opens them, AddItem fills them, Update
// steps bombs and use animations, and a tap hands the item to the useItem callback. The
// ItemUseTest cases run the same path inside a real battle, where a tap changes the party, enemy
// or board at once but is accepted only during play. The inventory tests need no battle and cover
// reward scaling and refused additions.
TEST(ItemSlotTest, UnlockedSlotsAreOnePlusTheMasteryClampedToFive) {
    struct Case { float mastery; int unlocked; };
    // One plus the mastery is held within 0..5: 2 opens 3, 9 would open 10 and stops at 5, and -3
    // gives -2, which becomes 0, so even the first slot can be locked.
    for (const Case c : {Case{0, 1}, Case{2, 3}, Case{4, 5}, Case{9, 5}, Case{-3, 0}}) {
        ItemSlot slots;
        slots.Init(c.mastery);
        EXPECT_EQ(slots.UnlockedCount(), c.unlocked) << c.mastery;
    }
    ItemSlot slots;
    slots.Init(2);
    EXPECT_TRUE(slots.slots[3].IsLock);
    // Mastery 2 opened slots 0 to 2. Each unlock opens just the next locked slot, so slot 4 stays
    // shut.
    slots.SlotUnlock();
    EXPECT_FALSE(slots.slots[3].IsLock);
    EXPECT_TRUE(slots.slots[4].IsLock);
}

TEST(ItemSlotTest, AddingToFullSlotsOrAnUnknownItemChangesNothing) {
    ItemSlot slots;
    slots.Init(1);
    EXPECT_TRUE(slots.AddItem(ItemBlockType::Fire));
    EXPECT_TRUE(slots.AddItem(ItemBlockType::Frozen));
    EXPECT_FALSE(slots.HasEmptySlot());
    EXPECT_FALSE(slots.AddItem(ItemBlockType::Cleanse));
    Engine::LogCapture log;
    // A free slot is needed here so that the next item is refused for being unknown and not for
    // lack of room.
    slots.SlotUnlock();
    EXPECT_FALSE(slots.AddItem(static_cast<ItemBlockType>(40)));
    // Counted before the out-of-range tap below, which logs an error of its own.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    EXPECT_EQ(slots.slots[0].ItemType, ItemBlockType::Fire);
    EXPECT_EQ(slots.slots[1].ItemType, ItemBlockType::Frozen);
    EXPECT_TRUE(slots.slots[2].IsEmpty());
    EXPECT_FALSE(slots.OnClickItem(7)); // out of range: logged, refused
    EXPECT_TRUE(slots.Discard(1));
    EXPECT_TRUE(slots.slots[1].IsEmpty());
}

TEST(ItemSlotTest, ABombUsesTheKindShownAtTheTap) {
    struct Case { float tapAfter; ItemBlockType used; };
    // A bomb changes kind every half second. It shows Pickax from the first pass at 10.0, so a tap
    // 0.3 s later still uses Pickax, while one at 0.6 s comes after the step to Net.
    for (const Case c : {Case{0.3f, ItemBlockType::Bomb_Pickax}, Case{0.6f, ItemBlockType::Bomb_Net}}) {
        ItemSlot slots;
        slots.Init(0);
        ItemBlockType used = ItemBlockType::None;
        slots.useItem = [&](ItemBlockType type, int) { used = type; };
        slots.AddItem(ItemBlockType::Bomb_Shield);
        slots.Update(10.0f, 0.0f); // a fresh bomb steps at once
        ASSERT_EQ(slots.slots[0].ItemType, ItemBlockType::Bomb_Pickax);
        const float step = 0.05f;
        // Time moves in small passes as it would in play. The small tolerance keeps the last pass
        // from being lost when the repeated additions of 0.05 drift slightly above the target.
        for (float t = step; t <= c.tapAfter + 1e-4f; t += step) slots.Update(10.0f + t, step);
        EXPECT_TRUE(slots.OnClickItem(0));
        EXPECT_EQ(used, c.used) << c.tapAfter;
    }
}

// Slots left quiet by a pass (no use animation, no bomb) are not stepped again until they change;
// whatever changes them, through the slot's own calls or written straight into a slot, the next
// pass follows it as if none had been skipped.
TEST(ItemSlotTest, SlotsWakeFromQuietWhateverChangesThem) {
    struct Case {
        const char* what;
        std::function<void(ItemSlot&)> change;
        std::function<void(const ItemSlot&)> check; // after one pass of 0.25 s
    };
    // Each check expects exactly one pass of progress. An age moves on by 0.25, so 0.5 becomes
    // 0.75, and a bomb moves to the next kind in the cycle Shield, Pickax, Net, Attack1, Attack2
    // and back to Shield. A useAge of -1 means no use animation is running.
    const std::vector<Case> cases = {
        {"nothing changes", [](ItemSlot&) {},
         [](const ItemSlot& s) {
             EXPECT_EQ(s.slots[0].ItemType, ItemBlockType::Fire);
             EXPECT_EQ(s.slots[0].useAge, -1.0f);
         }},
        {"an item is tapped", [](ItemSlot& s) { ASSERT_TRUE(s.OnClickItem(0)); },
         [](const ItemSlot& s) { EXPECT_FLOAT_EQ(s.slots[0].useAge, 0.25f); }},
        {"a bomb comes in", [](ItemSlot& s) { ASSERT_TRUE(s.AddItem(ItemBlockType::Bomb_Shield)); },
         [](const ItemSlot& s) { EXPECT_EQ(s.slots[1].ItemType, ItemBlockType::Bomb_Pickax); }},
        {"a bomb is restored", [](ItemSlot& s) { s.Restore({ItemBlockType::Fire, ItemBlockType::Bomb_Net}, 1); },
         [](const ItemSlot& s) { EXPECT_EQ(s.slots[1].ItemType, ItemBlockType::Bomb_Attack1); }},
        {"a bomb is written into a slot", [](ItemSlot& s) { s.slots[2].ItemType = ItemBlockType::Bomb_Attack2; },
         [](const ItemSlot& s) { EXPECT_EQ(s.slots[2].ItemType, ItemBlockType::Bomb_Shield); }},
        {"an age is written into a slot", [](ItemSlot& s) { s.slots[3].useAge = 0.5f; },
         [](const ItemSlot& s) { EXPECT_FLOAT_EQ(s.slots[3].useAge, 0.75f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemSlot slots;
        slots.Init(4);
        ASSERT_TRUE(slots.AddItem(ItemBlockType::Fire));
        slots.Update(1.0f, 0.25f);
        // This pass must come before the change: it lets the slots settle into the quiet state
        // that the change then has to break.
        slots.Update(1.25f, 0.25f); // quiet: nothing to step
        c.change(slots);
        slots.Update(1.5f, 0.25f);
        c.check(slots);
    }

    // Busy, quiet, busy again: a used bomb's animation runs out, and the next bomb still steps.
    ItemSlot slots;
    slots.Init(0);
    ASSERT_TRUE(slots.AddItem(ItemBlockType::Bomb_Attack1));
    slots.Update(1.0f, 0.25f);
    ASSERT_TRUE(slots.OnClickItem(0));
    // Seven passes, 1.75 s in all, outlast the use animation. The age returns to -1 and the only
    // open slot can take the next bomb.
    for (float t = 1.25f; t < 3.0f; t += 0.25f) slots.Update(t, 0.25f);
    EXPECT_EQ(slots.slots[0].useAge, -1.0f);
    ASSERT_TRUE(slots.AddItem(ItemBlockType::Bomb_Attack1));
    // The new bomb steps on its first pass, from Attack1 to Attack2, and does not wait out a half
    // second left over from the bomb before it.
    slots.Update(3.0f, 0.25f);
    EXPECT_EQ(slots.slots[0].ItemType, ItemBlockType::Bomb_Attack2);
    slots.Update(3.6f, 0.25f);
    EXPECT_EQ(slots.slots[0].ItemType, ItemBlockType::Bomb_Shield) << "half a second later";
}

// Runs items inside a full battle with all five slots open, so a test can use several items
// without running out of room.
class ItemUseTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        battle->items.itemSlot.Init(4);
    }
    // Puts the item into a free slot and taps the first slot showing that type. Slots accept taps
    // only during play, so a test must call StartRoom before this. The effect is applied within
    // the tap, and callers can check it without running the battle.
    void Use(ItemBlockType type) {
        ASSERT_TRUE(battle->items.itemSlot.AddItem(type));
        for (int i = 0; i < ItemSlot::SlotCount; ++i)
            if (battle->items.itemSlot.slots[static_cast<size_t>(i)].ItemType == type) {
                ASSERT_TRUE(battle->items.itemSlot.OnClickItem(i));
                return;
            }
    }
    // Expected values are worked out from the loaded item data, so tuning an item's value does not
    // by itself break these tests.
    const Korvane::ItemBlockInfo& Info(ItemBlockType type) const { return Korvane::ItemBlockData::LoadedData->Item(type); }
};

TEST_F(ItemUseTest, ATapOutsidePlayKeepsTheItem) {
    ASSERT_EQ(battle->CurBattleState, State::Map);
    battle->items.itemSlot.AddItem(ItemBlockType::HP_Restore);
    // No room has been started, so the battle is still on the map. The refused tap must leave the
    // potion in its slot.
    EXPECT_FALSE(battle->items.itemSlot.OnClickItem(0));
    EXPECT_EQ(battle->items.itemSlot.slots[0].ItemType, ItemBlockType::HP_Restore);
}

TEST_F(ItemUseTest, PotionsHealAShareOfMaximumHpUpToTheMaximum) {
    StartRoom(Room::Battle);
    // Starting at half leaves room for the first potion to heal its full share, which the exact
    // comparison relies on.
    Party().SetCurHP(Party().maxHp * 0.5f, false);
    Use(ItemBlockType::HP_Restore);
    EXPECT_FLOAT_EQ(Party().CurHp, Party().maxHp * (0.5f + Info(ItemBlockType::HP_Restore).value));
    Use(ItemBlockType::HP_Restore_Great);
    // The second great potion pushes the healing past the maximum, where HP must stop exactly.
    Use(ItemBlockType::HP_Restore_Great);
    EXPECT_FLOAT_EQ(Party().CurHp, Party().maxHp);
}

TEST_F(ItemUseTest, FireHitsThroughTheDefenceAndAHitBelowItDealsNothing) {
    StartRoom(Room::Battle);
    Korvane::EnemyBase* enemy = Enemy();
    ASSERT_NE(enemy, nullptr);
    const auto& stats = battle->partyStats;
    // Fire's power is its value times the average damage of the two attack actions.
    const float fire = Info(ItemBlockType::Fire).value *
                       (stats.Level(Type::Attack1).damage + stats.Level(Type::Attack2).damage) * 0.5f;
    // Defence is subtracted from the hit: with a fire of 50 and a defence of 1 the enemy loses 49.
    // The shield is set to zero so that it absorbs nothing, and ten hits' worth of HP keeps the
    // enemy alive for the second use.
    enemy->defence = 1.0f;
    enemy->curShield = 0.0f;
    enemy->maxHP = enemy->curHP = fire * 10.0f;
    Use(ItemBlockType::Fire);
    EXPECT_FLOAT_EQ(enemy->curHP, fire * 10.0f - (fire - 1.0f));
    const float before = enemy->curHP;
    // With defence at twice the hit, the difference is negative. It must count as no damage and
    // not raise the enemy's HP.
    enemy->defence = fire * 2.0f;
    Use(ItemBlockType::Fire);
    EXPECT_FLOAT_EQ(enemy->curHP, before);
}

TEST_F(ItemUseTest, ThunderShocksAndFrozenFreezesTheEnemy) {
    StartRoom(Room::Battle);
    Use(ItemBlockType::Thunder);
    EXPECT_TRUE(Enemy()->HasBuff(Korvane::StatusEffectType::ElectricShock));
    Use(ItemBlockType::Frozen);
    EXPECT_TRUE(Enemy()->HasBuff(Korvane::StatusEffectType::Frozen));
}

TEST_F(ItemUseTest, CleanseLiftsEveryCurseAndStatusAndTheMassCleanseOneOrNothing) {
    StartRoom(Room::Battle);
    {
        Engine::LogCapture quiet;
        Use(ItemBlockType::양산형Cleanse); // nothing to lift: nothing happens
    }
    EXPECT_FALSE(board->HasBlockStatus());
    // Blackening changes no block status, so the two candidates stay apart.
    board->CurseBlackening(10);
    board->Grid()[3]->SetBlockStatus(Korvane::PuzzleBlockStatus::Lock, 3);
    board->Grid()[9]->SetBlockStatus(Korvane::PuzzleBlockStatus::Lock, 3);
    // The blackening is one candidate and the block statuses together are the other, so two locked
    // blocks still give two candidates and not three.
    EXPECT_EQ(battle->items.itemUse.CleanseCandidates().size(), 2u);
    Use(ItemBlockType::양산형Cleanse);
    // One of the two lifted: the blackening, or the first status in scan order (and only that one).
    const bool blackeningLifted = !board->CheckCursed(Korvane::PuzzleBoardCurseType::Blackening);
    const bool firstStatusLifted = board->Grid()[3]->BlockStatus == Korvane::PuzzleBlockStatus::Normal;
    // The choice between the candidates is not fixed, so the test accepts either, but requires
    // that exactly one was lifted: both or neither would make the two flags equal.
    EXPECT_NE(blackeningLifted, firstStatusLifted);
    EXPECT_EQ(board->Grid()[9]->BlockStatus, Korvane::PuzzleBlockStatus::Lock);
    board->CurseHacking(10.0f);
    // Whichever candidate was lifted before, block 9 is still locked here, so the full cleanse has
    // both a curse and a block status to remove.
    Use(ItemBlockType::Cleanse);
    EXPECT_FALSE(board->CheckCursed(Korvane::PuzzleBoardCurseType::Hacking));
    EXPECT_FALSE(board->HasBlockStatus());
}

TEST_F(ItemUseTest, ShieldSummoningAddsTheShieldActionTimesItsValue) {
    StartRoom(Room::Battle);
    Party().SetCurShield(0.0f);
    Use(ItemBlockType::방패소환);
    // The gain is capped by the party's maximum shield, so the expected value takes the smaller of
    // the two.
    EXPECT_FLOAT_EQ(Party().CurShield, std::min(Party().MaxShield, battle->partyStats.Level(Type::Shield).damage *
                                                                       Info(ItemBlockType::방패소환).value));
}

TEST_F(ItemUseTest, ATappedPotionBlockHealsTheParty) {
    StartRoom(Room::Battle);
    Party().SetCurHP(Party().maxHp * 0.5f, false);
    Korvane::PuzzleBlock* block = board->GetBlock(2, 2);
    block->SetBlockType(Type::Item);
    block->SetItemType(ItemBlockType::HP_Restore);
    // An item block on the board takes effect straight from the click, without passing through a
    // slot.
    board->OnBlockClick(block);
    EXPECT_GT(Party().CurHp, Party().maxHp * 0.5f);
}

TEST(BattleInventoryTest, TheBalanceScalesByKindAndRoundsDown) {
    Korvane::SpotData spot;
    spot.ore_common = 100, spot.ore_uncommon = 101, spot.food_common = 200, spot.rare = 1001;
    Korvane::BattleInventory loot(spot);
    loot.rewardBalanceData = Korvane::RewardBalance{1, 2.0f, 1.5f, 1.25f, 0.5f};
    struct Case { int item; int count; int expected; };
    // The spot decides which multiplier an item id gets. Item 100 takes 1.5, so 7 gives 10.5 and
    // then 10; 101 takes 1.25, so 4 gives 5; and 1001 takes 0.5, so a single one rounds down to 0.
    // Coins, item 1, double without being named by the spot, and 555, which belongs to no kind,
    // keeps its count.
    for (const Case c : {Case{100, 7, 10}, Case{100, 3, 4}, Case{1001, 1, 0}, Case{1, 5, 10}, Case{101, 4, 5},
                         Case{555, 9, 9}}) {
        Korvane::BaseItem item{c.item, c.count};
        loot.ApplySpotRewardBalance(item);
        EXPECT_EQ(item.itemCount, c.expected) << c.item;
    }
}

TEST(BattleInventoryTest, AMissingBalanceRowIsLoggedAndKeepsCounts) {
    Engine::LogCapture log;
    Korvane::BattleInventory loot;
    // An id without a row is named in the error, and the counts then pass through unscaled: 9
    // coins stay 9.
    loot.SetRewardBalanceID(987654);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "987654"));
    Korvane::BaseItem coins{1, 9};
    loot.ApplySpotRewardBalance(coins);
    EXPECT_EQ(coins.itemCount, 9);
}

TEST(BattleInventoryTest, AddingRefusesCountsOfZeroOrLessAndOverflow) {
    Engine::LogCapture log;
    Korvane::BattleInventory loot;
    loot.IncreaseItem(1, 0, false);
    loot.IncreaseItem(1, -5, false);
    // Refused additions must not leave an entry with a zero count behind, or the loot would no
    // longer be empty.
    EXPECT_TRUE(loot.IsEmpty());
    loot.IncreaseItem(1, std::numeric_limits<int>::max() - 1, false);
    // Adding 5 would pass the largest int. The whole addition is refused, so the earlier total
    // stays as it was and is not topped up to the limit.
    loot.IncreaseItem(1, 5, false);
    EXPECT_EQ(loot[1], std::numeric_limits<int>::max() - 1);
    // One error for each refusal: the zero, the negative count and the overflow.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);
}
