// The target-block system: objective counts, absorption, enhancements and the fever.
#include <gtest/gtest.h>

#include <set>

#include "BattleFixture.h"
#include "battle/BattleRecorder.h"
#include "battle/BlockAction_Attack.h"
#include "engine/Random.h"

namespace {

using Korvane::TargetBlockModule;
using Korvane::TargetBlockModuleType;

// Drives the target-block system through the battle fixture and checks the objectives it draws and
// the enhancements it times. An objective is a map from block kind to the count still needed. It
// is filled by a random, anything, specific or absorbed start, lowered by removal reports, and its
// callback fires once it is met. Draws are random, so tests sample many starts through Counts, or
// copy the generator and predict the draw. The timed tests enter a battle room first and then
// advance the clock with Run, because the fever and single-kind enhancements expire with battle
// time.
class GuanacoTest : public BattleFixture {
protected:
    // Restarts the objective for each try and pools the counts of all its kinds. The set is
    // ordered, so callers read the smallest count from begin() and the largest from rbegin(). Both
    // are only what the sample happened to hit, so tries must stay high enough to reach the rare
    // ends of the range.
    std::set<int> Counts(TargetBlockModuleType type, const std::function<void()>& start, int tries = 300) {
        std::set<int> seen;
        for (int i = 0; i < tries; ++i) {
            start();
            for (const auto& [kind, count] : Guanaco().Module(type)->Targets()) seen.insert(count);
        }
        return seen;
    }
};

TEST_F(GuanacoTest, RandomObjectiveCountsUseRealDivisionAndNeverFallBelowOne) {
    Korvane::Balance balance;
    Guanaco().balance = &balance;
    // Two kinds divide the 6 by 3, giving floor(2 x u): u = 1.2 gives 2 and u = 1.6 gives 3. A 4
    // needs u at the very top of its range, which is why the largest count is only required to
    // reach 3.
    const auto counts = Counts(TargetBlockModuleType::AttackCancel,
                               [&] { Guanaco().StartRandomBlock(TargetBlockModuleType::AttackCancel, 2, 6, nullptr); });
    EXPECT_EQ(*counts.begin(), 2);
    EXPECT_GE(*counts.rbegin(), 3);
    EXPECT_LE(*counts.rbegin(), 4) << "floor(6 / 3 x u), u in [1, 2]";
    EXPECT_EQ(Guanaco().GetTargetBlockType(TargetBlockModuleType::AttackCancel).size(), 2u);
}

TEST_F(GuanacoTest, AnAnythingObjectiveTruncatesItsBasisThenDrawsItsCount) {
    Korvane::Balance balance;
    balance.addBlockCount = 2;
    Guanaco().balance = &balance;
    // The added 2 joins the 4 before scaling, so the basis is 1.5 x 6 = 9. The lowest count, 4,
    // appears only while u is below about 1.11, roughly one try in nine, so this test leans on the
    // 300 tries.
    const auto counts = Counts(TargetBlockModuleType::AttackCancel,
                               [&] { Guanaco().StartAnythingBlock(TargetBlockModuleType::AttackCancel, 4, nullptr); });
    EXPECT_EQ(*counts.begin(), 4);
    EXPECT_GE(*counts.rbegin(), 8) << "real division: 4.5 x u reaches 8; whole division would stop at 8 only from 4 x 2";
    EXPECT_LE(*counts.rbegin(), 9) << "basis 9 = whole part of 1.5 x 6; floor(9 / 2 x u)";
    EXPECT_TRUE(counts.count(5) || counts.count(6)) << "4.5 x u passes 5 and 6";
}

// Kinds are kept within 1..5 and every count within at least 1, so every objective can be met.
TEST_F(GuanacoTest, EveryObjectiveCanBeMet) {
    Engine::Random random(3);
    struct Case {
        int kinds;
        size_t expectKinds;
    };
    // Kinds outside the range are clamped, not refused: 0 and -2 both start one kind, and 9 starts
    // five.
    for (const Case c : {Case{0, 1}, Case{-2, 1}, Case{9, 5}}) {
        TargetBlockModule module;
        module.StartRandom(c.kinds, 6, {}, nullptr, false);
        EXPECT_EQ(module.Targets().size(), c.expectKinds) << c.kinds;
    }
    // A block count of 0 makes the product 0 whatever u is, so the result comes purely from the
    // floor of 1.
    EXPECT_EQ(TargetBlockModule::GetTargetBlockCount(1, 0, 0.0f, random), 1);
    EXPECT_EQ(TargetBlockModule::GetTargetBlockCount(1, 8, 1.0f, random), 1) << "a mastery share of everything leaves 1";
    EXPECT_EQ(TargetBlockModule::GetTargetBlockCount(1, 8, 5.0f, random), 1);
    TargetBlockModule absorbed;
    // Entries absorbed zero times are dropped. That empties the list, and the start falls back to
    // a random kind instead of leaving an objective with nothing to remove.
    absorbed.StartWithAbsorb({{Korvane::PuzzleBlockType::Attack1, 0}}, 0, nullptr, false);
    ASSERT_EQ(absorbed.Targets().size(), 1u);
    EXPECT_EQ(absorbed.Targets().begin()->second, 1) << "only zero absorptions: one random kind of at least 1";
}

TEST_F(GuanacoTest, TheMasteryShareIsTheWholePartOfTheProduct) {
    // 7 with DecreaseCancelCount 0.3: 7 - int(2.1) = 5. A count of 7 needs blockCount 7 x 2 over u = 1.
    for (int seed = 0; seed < 200; ++seed) {
        Engine::Random random(static_cast<std::uint64_t>(seed));
        // The copy has the same state, so its first draw equals the one GetTargetBlockCount makes
        // below. This holds only while that function draws u first, from the same range; an extra
        // draw there would break the prediction.
        Engine::Random probe = random;
        const float u = probe.Range(1.0f, 2.0f);
        const int n = static_cast<int>(std::floor(14.0f / 2.0f * u));
        // The share is cut to a whole number before it is subtracted. For n = 9, 0.3 x 9 = 2.7
        // takes off 2 and leaves 7, where rounding the final result down would give 6.
        const int expect = std::max(1, n - static_cast<int>(0.3f * static_cast<float>(n)));
        EXPECT_EQ(TargetBlockModule::GetTargetBlockCount(1, 14, 0.3f, random), expect);
        if (n == 7) {
            EXPECT_EQ(expect, 5);
        }
    }
}

// Objectives count a group by its total power.
TEST_F(GuanacoTest, AGroupCountsByItsTotalPowerAndStopsAtZero) {
    // This start only serves to read the needed count; the second one replaces it and installs the
    // callback.
    Guanaco().StartSpecificBlock(TargetBlockModuleType::AttackCancel, {{Type::Shield, 1}}, nullptr);
    const int need = Guanaco().Module(TargetBlockModuleType::AttackCancel)->Targets().at(Type::Shield);
    bool cleared = false;
    Guanaco().StartSpecificBlock(TargetBlockModuleType::AttackCancel, {{Type::Shield, 1}}, [&] { cleared = true; });
    // Removing a kind that is not a target must not count, however large the group.
    Guanaco().UpdateBlockRemoveInfo(TargetBlockModuleType::AttackCancel, Type::Attack1, 99);
    EXPECT_FALSE(cleared);
    // Overshooting by 5 still completes the objective, and the remainder rests at 0 instead of
    // going to -5.
    Guanaco().UpdateBlockRemoveInfo(TargetBlockModuleType::AttackCancel, Type::Shield, need + 5);
    EXPECT_TRUE(cleared);
    EXPECT_EQ(Guanaco().Module(TargetBlockModuleType::AttackCancel)->Targets().at(Type::Shield), 0);
}

TEST_F(GuanacoTest, AbsorbedBlocksBecomeTheNextObjectiveKeepingTheTwoLargest) {
    Guanaco().SetAbsorbMode(3);
    Guanaco().ReserveTargetBlock(Type::Attack1, 6);
    Guanaco().ReserveTargetBlock(Type::Shield, 4);
    Guanaco().ReserveTargetBlock(Type::Grape, 2);
    // The reserved blocks take precedence over the arguments: one random kind was asked for, yet
    // two kinds start with exactly their absorbed counts of 6 and 4, with no draw. Grape, the
    // smallest, is dropped.
    Guanaco().StartRandomBlock(TargetBlockModuleType::AttackCancel, 1, 6, nullptr);
    const auto& targets = Guanaco().Module(TargetBlockModuleType::AttackCancel)->Targets();
    EXPECT_EQ(targets, (std::map<Type, int>{{Type::Attack1, 6}, {Type::Shield, 4}}));
    EXPECT_FALSE(Guanaco().InAbsorbMode());
}

TEST_F(GuanacoTest, ASecondDisplayOfOneKindIsRefused) {
    Korvane::TargetBlockHud extra;
    Guanaco().RegistBattleHud(TargetBlockModuleType::Chest, &extra);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "TargetBlockSystem에 같은 Type(Chest)의 Hud(Chest)가 추가되었습니다."));
}

// A kind stays enhanced while any enhancement covering it runs.
TEST_F(GuanacoTest, TheEndOfOneEnhancementDoesNotEndTheFever) {
    StartRoom(Room::Battle);
    auto* attack1 = Party().Action(Type::Attack1);
    Guanaco().StartEnhance(Type::Attack1, 1.0f);
    Guanaco().StartFever();
    // By now the one-second enhancement has ended while the five-second fever has not, so Attack1
    // must still be enhanced.
    Run(1.5f);
    EXPECT_TRUE(attack1->enhanced) << "the fever still runs";
    EXPECT_TRUE(Party().Action(Type::Shield)->enhanced);
    Run(4.0f);
    EXPECT_FALSE(attack1->enhanced);
    Guanaco().StartFever();
    Guanaco().StartEnhance(Type::Attack2, 5.0f);
    Run(0.5f);
    // Extending a running fever must leave Attack2's own enhancement in place.
    Guanaco().StartFever(); // an extension
    EXPECT_TRUE(Party().Action(Type::Attack2)->enhanced);
}

TEST_F(GuanacoTest, FeverExtensionsAddUpToFiveSeconds) {
    StartRoom(Room::Battle);
    Guanaco().StartFever();
    Run(4.0f);
    // One second is left after the run. Each extension adds 0.75 s, so three give 1 + 2.25 = 3.25;
    // five more would reach 7 and are capped at 5.
    for (int i = 0; i < 3; ++i) Guanaco().StartFever();
    EXPECT_NEAR(Guanaco().FeverRemainTime(), 3.25f, 0.05f);
    for (int i = 0; i < 5; ++i) Guanaco().StartFever();
    EXPECT_FLOAT_EQ(Guanaco().FeverRemainTime(), 5.0f);
}

TEST_F(GuanacoTest, AFeverThatRunsOutRecordsItsTime) {
    StartRoom(Room::Battle);
    Guanaco().StartFever();
    // Running a second past the end shows that the recorded time is the fever's own length, not
    // the time that passed.
    Run(6.0f);
    EXPECT_NEAR(Korvane::BattleRecorder::Instance->FeverTime(), 5.0f, 0.05f);
}

TEST_F(GuanacoTest, LeavingPlayRoomStopsTheFeverAndEndsTheObjectives) {
    StartRoom(Room::Battle);
    Guanaco().StartFever();
    Guanaco().StartAnythingBlock(TargetBlockModuleType::AttackCancel, 3, nullptr);
    Enemy()->curHP = 0;
    Enemy()->OnDamagePost();
    // Long enough for the enemy's death to clear the room, but well short of the fever's five
    // seconds. The fever is therefore gone because play ended, not because it ran out.
    Run(1.6f);
    ASSERT_EQ(battle->CurBattleState, Korvane::BattleState::ClearRoom);
    EXPECT_FALSE(Guanaco().IsEnhanced(Type::Attack1));
    EXPECT_FALSE(Guanaco().FeverShown());
    EXPECT_FALSE(Guanaco().Module(TargetBlockModuleType::AttackCancel)->HasTargets());
}

TEST_F(GuanacoTest, LeavingWithoutAnyEnhancementRecordsNoFeverTime) {
    StartRoom(Room::Battle);
    // Stopping with nothing running must add no time to the recorder.
    Guanaco().StopAllEnhance();
    EXPECT_FLOAT_EQ(Korvane::BattleRecorder::Instance->FeverTime(), 0.0f);
}

TEST_F(GuanacoTest, TheBoardStartsTheFeverAtItsComboThreshold) {
    StartRoom(Room::Battle);
    ASSERT_TRUE(board->startFever);
    // Calls the board's hook directly instead of building a combo, so this proves that the hook is
    // connected to the fever, not when the board fires it.
    board->startFever();
    EXPECT_TRUE(Guanaco().FeverShown());
    EXPECT_EQ(Guanaco().FeverCount(), 1);
}

} // namespace
