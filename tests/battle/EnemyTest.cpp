// The enemy: figures from its row and the balance, the attack cycle on its animation phases,
// pauses and freezes, cancels, combos, death and the hits it takes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/AttackInfo.h"
#include "battle/BattleRecorder.h"
#include "battle/StateCondition_Attack.h"
#include "battle/StateCondition_Skill.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoardCurseType.h"
#include "engine/TextFormat.h"

namespace {

using Korvane::AttackStep;
using Korvane::EnemyState;
using Korvane::StatusEffectType;

// Plays a hand-made enemy in a real Battle room. Make() builds it from a JSON pattern and puts it
// in place of the enemy the battle points to; the tests then drive it with frames, hits and
// reports of matched blocks. The fixture owns the enemy and the battle holds a plain pointer to
// it.
class EnemyTest : public BattleFixture {
protected:
    // The order matters: the battle's pointer is cleared before the enemy is freed, and both come
    // before the base teardown, so nothing torn down later can reach a freed enemy through the
    // battle.
    void TearDown() override {
        if (battle) battle->enemyInfo.EnemyAvatar = nullptr;
        enemy.reset();
        BattleFixture::TearDown();
    }

    // An enemy of 100 HP, attack 10, defence `defence`, playing `states` (a JSON list), in a Battle room.
    Korvane::EnemyBase& Make(const std::string& states, float defence = 0, const std::string& combos = "[]") {
        // The room is started first because the enemy takes the party in Init and replaces the
        // room's own enemy afterwards.
        StartRoom(Room::Battle);
        std::string error;
        // The idle wait is 1 s in every pattern made here; the timings the tests expect build on
        // it. On a bad pattern the parser's message is shown by the check below.
        auto pattern = Korvane::EnemyPattern::Parse(
            "{\"idleWaitTime\": 1, \"attackStates\": " + states + ", \"comboStates\": " + combos + "}", error);
        EXPECT_TRUE(pattern) << error;
        Korvane::NpcData row;
        row.hp = 100;
        row.attack = 10;
        row.defence = defence;
        row.sizeMin = row.sizeMax = 1;
        enemy = std::make_unique<Korvane::EnemyBase>();
        enemy->Init(900, &row, nullptr, std::move(*pattern), &Party());
        battle->enemyInfo.EnemyAvatar = enemy.get();
        enemy->OnBattleStart();
        return *enemy;
    }
    // One attack entry as JSON, with a cool-down of 4 s and a telegraph of 3 s. `extra` is spliced
    // in behind the last field, so it must be empty or begin with a comma.
    static std::string Attack(const std::string& extra = "") {
        return R"({"kind": "Attack", "trigger": "Trigger_NormalAttack", "cooltime": 4, "attackDuringTime": 3)" + extra + "}";
    }
    // Game seconds until the enemy's attack starts (its telegraph phase), -1 when it does not within `limit`.
    float UntilAttack(float limit) {
        // Time is counted in fixed steps, one frame for each. The result is the time before the
        // frame that showed the attack, so an attack in the very first frame gives 0, and callers
        // test for >= 0 rather than > 0.
        for (float t = 0; t < limit; t += Engine::Time::fixedStep) {
            Frame();
            if (enemy->AttackInProgress()) return t;
        }
        return -1;
    }
    // `damage` is the raw figure, before defence, shield and status effects. The info goes on to
    // TakeDamage, and the test does not touch it again.
    void Hit(float damage) {
        Korvane::AttackInfo* info = Korvane::AttackInfo::Take();
        info->baseDamage->damage = damage;
        enemy->TakeDamage(info);
    }

    std::unique_ptr<Korvane::EnemyBase> enemy;
};

// With defence 5 a hit of 3 would come to -2; it must count as 0, or the subtraction would add to
// the shield or HP.
TEST_F(EnemyTest, AHitBelowTheDefenceDealsNothingAndNeverHeals) {
    auto& e = Make("[" + Attack() + "]", 5);
    e.curShield = 10;
    e.maxShield = 10;
    Hit(3);
    EXPECT_FLOAT_EQ(e.curShield, 10);
    EXPECT_FLOAT_EQ(e.curHP, 100);
    Hit(30);
    EXPECT_FLOAT_EQ(e.curShield, 0);
    EXPECT_FLOAT_EQ(e.curHP, 85) << "30 - 5 = 25: 10 on the shield, 15 on HP";
    e.BuffHolder().AddStatusEffect(StatusEffectType::ElectricShock, 5, 0);
    // The shield is already gone, so HP takes it all: (30 - 5) * 1.5 = 37.5. The factor applies
    // after the defence; applied before it, the loss would be 30 * 1.5 - 5 = 40.
    Hit(30);
    EXPECT_FLOAT_EQ(e.curHP, 85 - 37.5f);
}

// The damage numbers: each hit shows in a free slot for DamageNumberTime, each ageing out at its
// own time; with all eight shown, a new hit takes the oldest one's slot, which then ages anew.
TEST_F(EnemyTest, DamageNumbersAgeOutOneByOneAndANewOneTakesTheOldestSlot) {
    auto& e = Make("[" + Attack() + "]");
    // A negative age marks a free slot. The values come in slot order, not in order of arrival,
    // which is why a 9 that reuses the first slot is expected at the front.
    const auto shown = [&e] {
        std::vector<float> values;
        for (const auto& hit : e.recentHits)
            if (hit.age >= 0.0f) values.push_back(hit.value);
        return values;
    };
    Hit(1);
    Run(0.5f);
    Hit(2);
    Run(0.6f);
    EXPECT_EQ(shown(), std::vector<float>{2}) << "the first went after a second, the second stays";
    Run(0.5f);
    EXPECT_TRUE(shown().empty());
    // Eight hits 0.05 s apart take 0.4 s in all, so none has aged out and no slot is free when the
    // ninth lands.
    for (int i = 1; i <= 8; ++i) {
        Hit(static_cast<float>(i));
        Run(0.05f);
    }
    Hit(9); // takes the slot of 1, the oldest
    EXPECT_EQ(shown(), (std::vector<float>{9, 2, 3, 4, 5, 6, 7, 8}));
    // The clock goes from 0.40 s to 1.18 s. The 4th hit landed at 0.15 s and is 1.03 s old; the
    // 5th landed at 0.20 s and is 0.98 s old. The 9, only 0.78 s old, outlives the older hits.
    Run(0.78f); // 1 s after the 4th, not yet after the 5th
    EXPECT_EQ(shown(), (std::vector<float>{9, 5, 6, 7, 8}));
    Run(0.4f);
    EXPECT_TRUE(shown().empty());
}

// Both waits run side by side and the longer decides: 1 s of idle wait and 2 s of prevCooltime
// give 2 s, not 3.
TEST_F(EnemyTest, AnAttackIsPickedOnlyOnceTheIdleWaitAndCoolDownHavePassedSincePlayBegan) {
    Make("[" + Attack(R"(, "prevCooltime": 2)") + "]");
    const float t = UntilAttack(10);
    EXPECT_NEAR(t, 2.0f, 0.1f) << "prevCooltime counts from the start of play, after the ready overlay";
}

// One of the 2 s is used up before the pause, so 1 s must be left after it. If the 10 s of pause
// counted, the attack would start at once on resuming.
TEST_F(EnemyTest, APauseDuringIdleDelaysTheNextAttackByThePause) {
    Make("[" + Attack(R"(, "prevCooltime": 2)") + "]");
    Run(1.0f);
    enemy->Pause(true, true);
    Run(10.0f);
    EXPECT_EQ(enemy->AttackInProgress(), nullptr) << "a paused enemy picks nothing";
    enemy->Pause(false, true);
    EXPECT_NEAR(UntilAttack(10), 1.0f, 0.1f);
}

// The prevCooltime of 100 s keeps an attack from starting meanwhile, so a change in either time
// could only come from the resume. The 2 s run lets a wrong shift show as a difference.
TEST_F(EnemyTest, AResumeWithoutAPauseChangesNothing) {
    auto& e = Make("[" + Attack(R"(, "prevCooltime": 100)") + "]");
    const double last = e.attackStates[0]->LastTime;
    const double start = e.StateStartTime();
    Run(2.0f);
    e.Pause(false, true);
    e.Pause(false, false);
    EXPECT_DOUBLE_EQ(e.attackStates[0]->LastTime, last);
    EXPECT_DOUBLE_EQ(e.StateStartTime(), start);
    e.Pause(true, false);
    e.Pause(false, false);
    // The pause count goes 1, 0 and stays 0. If it fell to -1, the next pause would only bring it
    // back to 0 and the enemy would keep moving.
    e.Pause(false, false); // one resume too many
    EXPECT_FALSE(e.IsPaused());
    e.Pause(true, false);
    EXPECT_TRUE(e.IsPaused()) << "the count never went below zero";
}

// The boundary case: the pause and the phase begin at the same game time. A comparison that shifts
// only phases begun strictly before the pause would leave this one out, and the 5 s would count as
// part of the phase.
TEST_F(EnemyTest, APauseBegunInTheSameMomentAsThePhaseShiftsThePhase) {
    auto& e = Make("[" + Attack() + "]");
    const double start = e.StateStartTime();
    e.Pause(true, true); // same game time as the phase's start
    Run(5.0f);
    e.Pause(false, true);
    EXPECT_NEAR(e.StateStartTime() - start, 5.0, 0.05);
}

// Pause and Frozen stop the animator independently. Ending one must not restart it while the other
// holds; the speed returns to 1 only when Frozen goes too.
TEST_F(EnemyTest, EndingAPauseWhileFrozenKeepsTheEnemyStopped) {
    auto& e = Make("[" + Attack() + "]");
    e.BuffHolder().AddStatusEffect(StatusEffectType::Frozen, 5, 0);
    e.Pause(true, true);
    e.Pause(false, true);
    EXPECT_EQ(e.Animator().speed, 0.0f);
    e.BuffHolder().RemoveStatusEffect(StatusEffectType::Frozen);
    EXPECT_EQ(e.Animator().speed, 1.0f);
}

// The 5 s pause is longer than the 2 s effect, so a timer that kept running would have ended it.
// Afterwards the full 2 s are still to run, and 2.1 s just passes them.
TEST_F(EnemyTest, StatusTimersAreHeldWhileTheBattleIsPaused) {
    auto& e = Make("[" + Attack() + "]");
    e.BuffHolder().AddStatusEffect(StatusEffectType::Frozen, 2, 0);
    battle->Pause(true);
    Run(5.0f);
    EXPECT_TRUE(e.HasBuff(StatusEffectType::Frozen));
    battle->Pause(false);
    Run(2.1f);
    EXPECT_FALSE(e.HasBuff(StatusEffectType::Frozen));
}

TEST_F(EnemyTest, RepeatedEffectsExtendAndRepeatTheirBegin) {
    auto& e = Make("[" + Attack() + "]");
    e.attackDamage = e.attackDamageOrigin = 100;
    e.BuffHolder().AddStatusEffect(StatusEffectType::DamageUP, -1, 0.2f);
    e.BuffHolder().AddStatusEffect(StatusEffectType::DamageUP, -1, 0.2f);
    // Each begin adds 20% of the original damage: 100 + 20 + 20 = 140. Compounding would give 144.
    // The single removal below takes both back.
    EXPECT_FLOAT_EQ(e.attackDamage, 140);
    EXPECT_EQ(e.buffBar[static_cast<size_t>(StatusEffectType::DamageUP)], 2);
    e.BuffHolder().RemoveStatusEffect(StatusEffectType::DamageUP);
    EXPECT_FLOAT_EQ(e.attackDamage, 100);
    e.BuffHolder().AddStatusEffect(StatusEffectType::Frozen, 3, 0);
    Run(1.0f);
    e.BuffHolder().AddStatusEffect(StatusEffectType::Frozen, 2, 0);
    // The durations add up, 3 + 2 = 5 s from the first begin. The checks stand on either side of
    // that end, at 4.9 s and 5.1 s.
    Run(3.9f);
    EXPECT_TRUE(e.HasBuff(StatusEffectType::Frozen)) << "one effect, ending 5 s after its first begin";
    Run(0.2f);
    EXPECT_FALSE(e.HasBuff(StatusEffectType::Frozen));
    e.BuffHolder().RemoveStatusEffect(StatusEffectType::ElectricShock); // not held: nothing
}

// Weights of 0 are never picked, and usable entries that weigh nothing start no attack.
TEST_F(EnemyTest, EntriesThatAllWeighNothingStartNoAttack) {
    auto& e = Make("[" + Attack(R"(, "ratio": 0)") + "]");
    // The same attack with its usual weight starts within 6 s in other tests, so 8 s without one
    // is down to the weight and not to the waits.
    Run(8.0f);
    EXPECT_FALSE(e.CanAttack());
    EXPECT_EQ(e.AttackInProgress(), nullptr);
    EXPECT_EQ(e.attacksLaunched, 0);
}

TEST_F(EnemyTest, WeightsSplitThePicks) {
    auto& e = Make("[" + Attack(R"(, "ratio": 1)") + "," + Attack(R"(, "ratio": 3)") + "]");
    int second = 0;
    // Looking 100 s ahead puts both entries past their 4 s cool-down, so the weights alone decide.
    // The second should get 3 of 4 picks, 300 of 400; the standard deviation is about 8.7, so a
    // margin of 40 leaves chance little room to fail the test.
    for (int i = 0; i < 400; ++i)
        second += Korvane::StateCondition::Select(e.attackStates, Engine::Time::time + 100) == e.attackStates[1].get();
    EXPECT_NEAR(second, 300, 40);
}

TEST_F(EnemyTest, AnUncancelledAttackHitsThePartyAndCountsAsACancelFailureOnlyWhenCancelable) {
    auto& e = Make("[" + Attack() + "]");
    // Without a shield the hit must show on HP.
    Party().SetCurShield(0);
    const float hp = Party().CurHp;
    Run(9.0f);
    EXPECT_GE(e.attacksLaunched, 1);
    EXPECT_LT(Party().CurHp, hp);
    EXPECT_EQ(Party().EnemyStateCancelFailCount, 0) << "a plain attack that cannot be cancelled is no failure";
}

TEST_F(EnemyTest, ACancelObjectiveMetDuringTheTelegraphCancelsTheAttack) {
    auto& e = Make("[" + Attack(R"(, "isCancelable": true, "cancelType": "Anything", "cancelBlockCount": 2)") + "]");
    ASSERT_GE(UntilAttack(6), 0);
    Run(0.6f); // into the telegraph
    ASSERT_EQ(e.CurrentState, EnemyState::ATTACK_DURING);
    // "Anything" accepts blocks of any kind, so 99 Shield blocks meet the objective of 2 within
    // this call, and the cancel is checked before another frame runs.
    Guanaco().UpdateBlockRemoveInfo(Korvane::TargetBlockModuleType::AttackCancel, Type::Shield, 99);
    EXPECT_EQ(e.attacksCancelled, 1);
    EXPECT_EQ(e.AttackInProgress()->Step, AttackStep::End) << "a cancelled attack's step ends";
    // As long as the whole telegraph, so an attack that was still alive would have launched by
    // now.
    Run(3.0f);
    EXPECT_EQ(e.attacksLaunched, 0) << "and it never launches";
    EXPECT_EQ(Korvane::BattleRecorder::Instance->SkillCancelCount(), 1);
}

TEST_F(EnemyTest, ACancelAfterTheTelegraphEndedIsIgnored) {
    auto& e = Make("[" + Attack(R"(, "isCancelable": true, "cancelType": "Anything", "cancelBlockCount": 2)") + "]");
    e.OnAttackCancel(); // no attack under way: nothing
    EXPECT_EQ(e.attacksCancelled, 0);
    ASSERT_GE(UntilAttack(6), 0);
    Run(0.6f);
    // The step is ended by hand while the attack is still the one in progress. A late cancel must
    // then neither count nor set the animator's trigger.
    e.AttackInProgress()->End();
    e.OnAttackCancel();
    EXPECT_EQ(e.attacksCancelled, 0);
    EXPECT_FALSE(e.Animator().IsTriggerSet("Trigger_AttackCancel"));
}

TEST_F(EnemyTest, ACancelComboNeedsEveryObjectiveInARow) {
    auto& e = Make("[" + Attack(R"(, "isCancelable": true, "cancelType": "Anything", "cancelBlockCount": 2, "useCancelCombo": true, "comboCount": 3, "attackDuringTime": 8)") + "]");
    ASSERT_GE(UntilAttack(6), 0);
    Run(0.6f);
    // A surplus does not carry over: 99 blocks would cover all three objectives of 2, yet one
    // report meets one objective. No frame runs between reports, so the next objective must be in
    // place when the call returns.
    for (int i = 0; i < 2; ++i) {
        Guanaco().UpdateBlockRemoveInfo(Korvane::TargetBlockModuleType::AttackCancel, Type::Shield, 99);
        EXPECT_EQ(e.attacksCancelled, 0) << i;
    }
    Guanaco().UpdateBlockRemoveInfo(Korvane::TargetBlockModuleType::AttackCancel, Type::Shield, 99);
    EXPECT_EQ(e.attacksCancelled, 1);
}

// The 50 Grape blocks are never reported, so the attack launches uncancelled. This is the
// counterpart of the plain attack above, which leaves the same count at 0.
TEST_F(EnemyTest, ALaunchedCancelableAttackCountsAgainstAPerfectKill) {
    Make("[" + Attack(R"(, "isCancelable": true, "cancelType": "Specific", "cancelSpecificBlocks": [{"blockType": "Grape", "count": 50}])") + "]");
    Run(9.0f);
    EXPECT_GE(Party().EnemyStateCancelFailCount, 1);
}

TEST_F(EnemyTest, AComboIndexOutsideTheListIsLoggedAndReservesNothing) {
    auto& e = Make("[" + Attack(R"(, "hasComboState": true, "comboIndex": 3)") + "]");
    // The message names the enemy by the id given to Init in Make() and counts attack states from
    // 1, so the entry at index 0 is the first. The combo list is empty here, so index 3 has no
    // entry.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Enemy 900의 1번째 AttackState에 콤보 Index3가 잘못되었습니다."));
    Run(9.0f);
    EXPECT_GE(e.attacksLaunched, 1);
    // Taken together these conditions describe a reserved combo: idle, no attack under way, less
    // than the 1 s idle wait gone, and still able to attack.
    EXPECT_FALSE(e.CanAttack() && e.CurrentState == EnemyState::IDLE && e.AttackInProgress() == nullptr &&
                 Engine::Time::time - e.StateStartTime() < 1.0)
        << "no combo was reserved, so the idle wait applies";
}

TEST_F(EnemyTest, AComboFollowsItsAttackAtOnce) {
    // The combo's own cool-down of 100 s cannot pass within the 9 s run, so it must not hold the
    // combo back.
    auto& e = Make("[" + Attack(R"(, "hasComboState": true, "comboIndex": 0)") + "]", 0,
                   "[" + Attack(R"(, "cooltime": 100, "damageRatio": 2)") + "]");
    Run(9.0f);
    EXPECT_GE(e.attacksLaunched, 2) << "the combo came without waiting for its own cool-down";
}

TEST_F(EnemyTest, KillingDuringATelegraphCompletesTheAttackAndClearsTheRoomAfterTheDeath) {
    auto& e = Make("[" + Attack(R"(, "isCancelable": true, "cancelType": "Anything", "cancelBlockCount": 50)") + "]");
    ASSERT_GE(UntilAttack(6), 0);
    Run(0.6f);
    // Shows that the objective is live before the kill, so its absence afterwards is the work of
    // the death. With 50 blocks asked for and none reported, it cannot have been met.
    ASSERT_TRUE(Guanaco().Module(Korvane::TargetBlockModuleType::AttackCancel)->HasTargets());
    Hit(1000);
    Run(0.1f);
    EXPECT_EQ(e.CurrentState, EnemyState::DEATH);
    EXPECT_FALSE(Guanaco().Module(Korvane::TargetBlockModuleType::AttackCancel)->HasTargets());
    // The room is cleared in a later step than the death itself, so the death state is checked
    // first and the battle's state after this wait.
    Run(1.5f);
    EXPECT_EQ(battle->CurBattleState, Korvane::BattleState::ClearRoom);
}

} // namespace

namespace {

// Uses the room's own enemy and a real board. Skills are built by hand and launched directly, past
// the attack cycle, so what changes on the board comes from the skill under test.
class EnemySkillTest : public BattleFixture {
protected:
    int Count(bool (*pick)(const Korvane::PuzzleBlock&)) const {
        int n = 0;
        // A cell of the grid may hold no block; the null test must come before the call to `pick`.
        for (const Korvane::PuzzleBlock* block : board->Grid()) n += block && pick(*block) ? 1 : 0;
        return n;
    }
};

// Every skill reaches the board through its own operation.
TEST_F(EnemySkillTest, EachSkillCastsItsCurseOnTheBoard) {
    using Korvane::PuzzleBlockStatus;
    using Korvane::SkillType;
    StartRoom(Room::Battle);
    struct Case {
        SkillType skill;
        bool (*pick)(const Korvane::PuzzleBlock&);
    };
    const Case cases[] = {
        {SkillType::ChangeBlock_Stone, [](const Korvane::PuzzleBlock& b) { return b.BlockType == Type::Stone; }},
        {SkillType::ChangeBlock_Lock, [](const Korvane::PuzzleBlock& b) { return b.BlockStatus == PuzzleBlockStatus::Lock; }},
        {SkillType::ChangeBlock_Pollution, [](const Korvane::PuzzleBlock& b) { return b.BlockStatus == PuzzleBlockStatus::Pollution; }},
    };
    for (const Case& c : cases) {
        // Counted anew for each case, since the board keeps what the earlier skills did to it.
        const int before = Count(c.pick);
        Korvane::StateCondition_Skill skill;
        skill.skillType = c.skill;
        skill.count = 2;
        skill.skillDuration = 2.9f;
        skill.trigger = "Trigger_Skill";
        skill.Init(Enemy(), Engine::Time::time);
        skill.Launch();
        EXPECT_GT(Count(c.pick), before) << static_cast<int>(c.skill);
    }
    // Paralysis is looked up as a curse on the board as a whole, not by counting changed blocks.
    Korvane::StateCondition_Skill paralysis;
    paralysis.skillType = SkillType::Paralysis;
    paralysis.skillDuration = 3;
    paralysis.Init(Enemy(), Engine::Time::time);
    paralysis.Launch();
    EXPECT_TRUE(board->CheckCursed(Korvane::PuzzleBoardCurseType::Paralysis));
    Korvane::StateCondition_Skill shield;
    shield.skillType = SkillType::Shield;
    shield.skillValue = 0.2f;
    shield.Init(Enemy(), Engine::Time::time);
    // Raised well above the starting value so that the limit does not cut the gain. The gain is a
    // share of max HP, not of max shield: with 500 max HP, 0.2 adds 100.
    Enemy()->maxShield = 1000;
    const float before = Enemy()->curShield;
    shield.Launch();
    EXPECT_FLOAT_EQ(Enemy()->curShield, before + Enemy()->maxHP * 0.2f);
}

} // namespace
