// Which tutorial each moment of play brings, by what the profile has seen.
#include <gtest/gtest.h>

#include "progression/TutorialTriggers.h"

using namespace Korvane;
using namespace Korvane::Tutorial;

namespace {

// Checks the order in which tutorials are offered and that one already seen is not offered again.
// TutorialProgress keeps what was seen and walks its village and battle lists, giving the first
// entry not yet done or None. TutorialTriggers chooses by the room or the enemy's attack and only
// reads the progress, so the caller has to call TutorialDone to move on.
TEST(TutorialProgressRules, TheListsAreWalkedInOrderAndEndWithNone) {
    TutorialProgress progress;
    std::vector<TutorialType> village;
    // Six rounds for five tutorials: the last shows that the list ends in None. Each answer is
    // marked as done at once, since the query alone would keep giving the same one.
    for (int i = 0; i < 6; ++i) {
        village.push_back(progress.HasVillageTutorial());
        progress.TutorialDone(village.back());
    }
    EXPECT_EQ(village, (std::vector<TutorialType>{TutorialType::FirstVillage, TutorialType::Menu_Enhance,
                                                  TutorialType::Menu_Shop, TutorialType::Menu_Encyclopedia,
                                                  TutorialType::Menu_Mastery, TutorialType::None}));
    std::vector<TutorialType> battle;
    // The same progress is used on, so this also shows that finishing the village list does not
    // shorten the battle list.
    for (int i = 0; i < 5; ++i) {
        battle.push_back(progress.HasBattleStartTutorial());
        progress.TutorialDone(battle.back());
    }
    EXPECT_EQ(battle, (std::vector<TutorialType>{TutorialType::DefaultBlockMatch, TutorialType::BlockDescription,
                                                 TutorialType::BattleHudInfo, TutorialType::BlockPower,
                                                 TutorialType::None}));
}

TEST(TutorialProgressRules, AnEntryOtherThanZeroCountsAsDoneAndNoneIsNeverRecorded) {
    TutorialProgress progress;
    // An entry may exist and still mean "not seen": the value decides, not the presence of the
    // key.
    progress.progress[TutorialType::WorldMap] = 0;
    progress.progress[TutorialType::AreaMap] = 7;
    EXPECT_FALSE(progress.IsCompleted(TutorialType::WorldMap));
    EXPECT_TRUE(progress.IsCompleted(TutorialType::AreaMap));
    progress.TutorialDone(TutorialType::None);
    // None is what the queries answer at the end of a list, so callers may pass it straight back.
    // It must leave no entry behind.
    EXPECT_EQ(progress.progress.Find(TutorialType::None), nullptr);
}

TEST(TutorialTriggersTest, ARoomStartBringsItsRoomsTutorialOrTheNextOfTheFirstBattle) {
    struct Case {
        const char* what;
        RoomType room;
        bool slotItem;
        std::vector<TutorialType> seen;
        TutorialType expected;
    };
    using T = TutorialType;
    // The item flag matters only in rooms with a fight. In the boss room SlotItem goes before
    // BlockDescription, which would be next, but the chest room keeps its own tutorial and the
    // event room gives None even with the flag set.
    const Case cases[] = {
        {"first battle", RoomType::Battle, false, {}, T::DefaultBlockMatch},
        {"second battle room", RoomType::Elite, false, {T::DefaultBlockMatch}, T::BlockDescription},
        {"an item in a slot comes first", RoomType::Boss, true, {T::DefaultBlockMatch}, T::SlotItem},
        {"the item tutorial once", RoomType::Battle, true, {T::SlotItem}, T::DefaultBlockMatch},
        // The chest, ore and food rooms show their own tutorial as they start, not only in the book.
        {"chest room", RoomType::Chest, true, {}, T::EventRoom_Chest},
        {"ore room", RoomType::Ore, false, {}, T::EventRoom_Ore},
        {"food room", RoomType::Food, false, {}, T::EventRoom_Food},
        {"food room seen", RoomType::Food, false, {T::EventRoom_Food}, T::None},
        {"event room", RoomType::Event, true, {}, T::None},
        {"shop", RoomType::Shop, false, {}, T::None},
        {"bonfire", RoomType::Bonfire, false, {}, T::None},
        {"all battle tutorials seen", RoomType::Battle, false,
         {T::DefaultBlockMatch, T::BlockDescription, T::BattleHudInfo, T::BlockPower}, T::None},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh progress, so only its own seen list counts.
        TutorialProgress progress;
        for (T t : c.seen) progress.TutorialDone(t);
        EXPECT_EQ(TutorialTriggers::RoomStart(progress, c.room, c.slotItem), c.expected) << c.what;
    }
}

TEST(TutorialTriggersTest, AnEnemyTelegraphBringsTheCancelOrTheAttackTutorialOnce) {
    TutorialProgress progress;
    EXPECT_EQ(TutorialTriggers::EnemyAttack(progress, true), TutorialType::DefenceAndCancel);
    EXPECT_EQ(TutorialTriggers::EnemyAttack(progress, false), TutorialType::EnemyAttack);
    progress.TutorialDone(TutorialType::DefenceAndCancel);
    // Once DefenceAndCancel is seen, such an attack brings nothing. It does not fall back to
    // EnemyAttack, although that one is still unseen, as the next line shows.
    EXPECT_EQ(TutorialTriggers::EnemyAttack(progress, true), TutorialType::None);
    EXPECT_EQ(TutorialTriggers::EnemyAttack(progress, false), TutorialType::EnemyAttack);
}

} // namespace
