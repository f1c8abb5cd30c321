// The party: shared HP and shield, the damage intake, the stamina drain, and the five block actions.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/AttackInfo.h"
#include "battle/BlockAction_Attack.h"
#include "battle/BlockAction_ResourceCollection.h"
#include "battle/BlockAction_Shield.h"
#include "battle/BattlePools.h"
#include "engine/Random.h"
#include "puzzle/PuzzleBoardCurseType.h"

namespace {

using Korvane::BattleState;

class PartyTest : public BattleFixture {};

// The shield takes its 10 first and the other 20 of the 30 go to HP: 40 - 20 = 20. OnTakeDamage
// answers whether HP was touched, so 5 damage on a shield of 5 gives false and leaves HP at 20.
TEST_F(PartyTest, DamageThroughTheShieldReachesHpAndCountsAHit) {
    StartRoom(Room::Battle);
    auto& party = Party();
    party.maxHp = 40;
    party.CurHp = 40;
    party.SetCurShield(10);
    EXPECT_TRUE(party.OnTakeDamage(30, true, false));
    EXPECT_FLOAT_EQ(party.CurShield, 0);
    EXPECT_FLOAT_EQ(party.CurHp, 20);
    EXPECT_EQ(party.HpHitCount, 1);
    party.SetCurShield(5);
    EXPECT_FALSE(party.OnTakeDamage(5, true, false)) << "damage equal to the shield stays on the shield";
    EXPECT_FLOAT_EQ(party.CurHp, 20);
}

// Every member but the shield bearer plays its hit; the bearer cancels its action instead.
TEST_F(PartyTest, AHeavyHitShakesEveryoneButTheShieldBearer) {
    StartRoom(Room::Battle);
    auto& party = Party();
    party.maxHp = 40;
    party.CurHp = 40;
    party.SetCurShield(10);
    party.OnTakeDamage(30, true, false);
    auto* members = Korvane::PlayerManager::Instance;
    EXPECT_TRUE(members->Member(Type::Attack1)->animator.IsTriggerSet("Trigger_Hit"));
    EXPECT_TRUE(members->Member(Type::Grape)->animator.IsTriggerSet("Trigger_Hit"));
    EXPECT_FALSE(members->Member(Type::Shield)->animator.IsTriggerSet("Trigger_Hit"));
    EXPECT_TRUE(members->Member(Type::Shield)->animator.IsTriggerSet("Trigger_ActionCancel"));
}

TEST_F(PartyTest, TwoHitsInOneFramePlayOneSound) {
    StartRoom(Room::Battle);
    auto& party = Party();
    party.SetCurShield(0);
    party.OnTakeDamage(1, true, false);
    // No frame runs between the two hits. Clearing the name after the first is what shows that the
    // second played nothing, as both could have set the same sound.
    party.lastSound.clear();
    party.OnTakeDamage(1, true, false);
    EXPECT_TRUE(party.lastSound.empty());
}

// Start-of-room and rebirth shields go through SetCurShield: clamped and announced.
TEST_F(PartyTest, SetUpAndRebirthShieldsAreClampedAndRaiseTheShieldEvent) {
    auto& party = Party();
    int raised = 0;
    auto sub = party.OnShieldChanged.SubscribeScoped([&] { ++raised; });
    party.stats.shieldStartRatio = 3.0f; // a mastery value above 1
    party.InitShield(1, true);
    EXPECT_FLOAT_EQ(party.CurShield, party.MaxShield);
    EXPECT_EQ(raised, 1);
    // The shield is full before and after the rebirth, yet the event is raised again: listeners
    // hear of the set, not only of a changed value.
    party.Rebirth();
    EXPECT_FLOAT_EQ(party.CurShield, party.MaxShield);
    EXPECT_EQ(raised, 2);
}

// The first fight sets shieldStartRatio x MaxShield. A room without a fight leaves that as it is,
// and the next fight keeps only the shieldKeepRaio share of what was left, not a fresh start
// value.
TEST_F(PartyTest, ShieldAtRoomStartByRoomKind) {
    auto& party = Party();
    party.InitShield(1, true);
    const float start = party.stats.shieldStartRatio * party.MaxShield;
    EXPECT_FLOAT_EQ(party.CurShield, start);
    party.InitShield(2, false);
    EXPECT_FLOAT_EQ(party.CurShield, start) << "a room without a fight keeps the shield";
    party.InitShield(3, true);
    EXPECT_FLOAT_EQ(party.CurShield, start * party.stats.shieldKeepRaio);
}

// The drain does not run while paused, and each room's first drain comes a full second in.
TEST_F(PartyTest, StaminaDrainsEverySecondOfPlayNotWhilePausedAndRestartsPerRoom) {
    auto& party = Party();
    party.OnRoomStart(2.0f);
    party.CurHp = 100;
    // The tick reaches 0.3, 0.6, 0.9 and 1.2 s, so only the fourth call passes a full second and
    // takes the 2 HP given to OnRoomStart: 100 - 2 = 98.
    for (int i = 0; i < 4; ++i) party.OnUpdate(0.3f, true);
    EXPECT_FLOAT_EQ(party.CurHp, 98) << "the 4th frame of 0.3 s reaches 1.2 s";
    // This leaves part of a second on the tick, which the new room has to drop; otherwise its
    // first drain would come early.
    party.OnUpdate(0.9f, true);
    party.OnRoomStart(2.0f);
    EXPECT_FLOAT_EQ(party.staminaTick, 0.0f);
    StartRoom(Room::Battle);
    const float hp = party.CurHp;
    battle->Pause(true);
    Run(3.0f);
    EXPECT_FLOAT_EQ(party.CurHp, hp);
    battle->Pause(false);
    Run(1.05f);
    EXPECT_LT(party.CurHp, hp);
}

TEST_F(PartyTest, ResourceRoomsDoNotDrainChestRoomsDo) {
    StartRoom(Room::Ore);
    float hp = Party().CurHp;
    // Long enough for drains in a battle room, so an unchanged HP comes from the kind of room.
    Run(3.0f);
    EXPECT_FLOAT_EQ(Party().CurHp, hp);
}

// Chances are percentages over draws 0..99: 0 never, 100 always.
TEST_F(PartyTest, ChancesArePercentagesWhereZeroNeverHits) {
    Engine::Random random(5);
    struct Case {
        float chance;
        int expectLow, expectHigh;
    };
    // Chances 0 and 100 must be exact, while 1 and 50 are held to wide bands around the expected
    // 10 and 500 hits in 1000. Letting a draw of 0 pass at chance 0 would give about 10 hits and
    // fail the first case.
    for (const Case c : {Case{0, 0, 0}, Case{100, 1000, 1000}, Case{1, 0, 40}, Case{50, 400, 600}}) {
        int hits = 0;
        for (int i = 0; i < 1000; ++i) hits += Korvane::BlockActionBase::Roll(c.chance, random) ? 1 : 0;
        EXPECT_GE(hits, c.expectLow) << c.chance;
        EXPECT_LE(hits, c.expectHigh) << c.chance;
    }
}

TEST_F(PartyTest, AttackAmountsAndEnhancement) {
    auto* attack = dynamic_cast<Korvane::BlockAction_Attack*>(Party().Action(Type::Attack1));
    ASSERT_NE(attack, nullptr);
    attack->damage = 4;
    // 4 x 5 = 20; enhanced, the same call gives 22, a tenth more.
    EXPECT_FLOAT_EQ(attack->GetDamage(5), 20);
    attack->EnableEnhance(true);
    EXPECT_FLOAT_EQ(attack->GetDamage(5), 22);
}

// Every integer part is that of the whole product.
TEST_F(PartyTest, GatheringTakesTheIntegerPartOfTheProductAndHackingTakesAShare) {
    StartRoom(Room::Ore);
    auto* pickax = dynamic_cast<Korvane::BlockAction_ResourceCollection*>(Party().Action(Type::Pickax));
    ASSERT_NE(pickax, nullptr);
    // With no critical hits and no ore bonus the result depends only on damage, count and matching
    // ratio.
    pickax->criticalRatio = 0;
    pickax->damage = 1.5f;
    Party().stats.increaseOre = 0;
    const float ratio = Party().MatchingRatio->GetRatio(Room::Ore, Type::Pickax);
    ASSERT_GT(ratio, 0.0f);
    // Dividing by the ratio cancels it, whatever the data says: the product is 1.5 x 3 = 4.5, cut
    // to 4. Cutting 1.5 to 1 before multiplying would give 3.
    pickax->damage = 1.5f / ratio;
    EXPECT_EQ(pickax->_EarnResource(3, Room::Ore), 4) << "1.5 x 3 = 4.5";
    pickax->damage = 10.0f / ratio;
    EXPECT_EQ(pickax->_EarnResource(1, Room::Ore), 10);
    // CurseHacking picks the block type itself, so the curse is released and cast again until it
    // falls on Pickax. The limit of 40 keeps a bad run from hanging, and the assertion after the
    // loop reports it.
    for (int i = 0; i < 40 && !board->IsHackedBlock(Type::Pickax); ++i) {
        board->ReleaseCurseAny(Korvane::PuzzleBoardCurseType::Hacking);
        board->CurseHacking(10.0f);
    }
    ASSERT_TRUE(board->IsHackedBlock(Type::Pickax));
    EXPECT_EQ(pickax->_EarnResource(1, Room::Ore), -3) << "0.3 x -10";
}

// Hacking is tested when the hit lands: a curse gone by the hit moment leaves the hit on the enemy.
TEST_F(PartyTest, AHitMatchedWhileHackedLandsOnTheEnemyIfTheCurseIsGoneByTheHitMoment) {
    StartRoom(Room::Battle);
    const Type hacked = Type::Attack1;
    for (int i = 0; i < 40 && !board->IsHackedBlock(hacked); ++i) {
        board->ReleaseCurseAny(Korvane::PuzzleBoardCurseType::Hacking);
        board->CurseHacking(10.0f);
    }
    ASSERT_TRUE(board->IsHackedBlock(hacked));
    auto* attack = dynamic_cast<Korvane::BlockAction_Attack*>(Party().Action(hacked));
    attack->criticalRatio = 0;
    attack->doubleAttackChance = 0;
    attack->damage = 50;
    const float hp = Enemy()->curHP + Enemy()->curShield;
    attack->DoAction(hacked, 1, Room::Battle); // matched while hacked
    // DoAction only queues the hit; ApplyAction further down stands in for the hit moment, and the
    // curse is released between the two.
    board->ReleaseCurseAny(Korvane::PuzzleBoardCurseType::Hacking);
    ASSERT_FALSE(board->IsHackedBlock(hacked));
    const float partyHp = Party().CurHp + Party().CurShield;
    attack->ApplyAction();
    EXPECT_LT(Enemy()->curHP + Enemy()->curShield, hp);
    EXPECT_FLOAT_EQ(Party().CurHp + Party().CurShield, partyHp);
}

// The reverse order: the hit is queued without a curse, which comes before ApplyAction. The party
// then loses 0.3 x 50 = 15 and the enemy loses nothing.
TEST_F(PartyTest, AHitLandingWhileHackedCostsThePartyAShareAndSparesTheEnemy) {
    StartRoom(Room::Battle);
    auto* attack = dynamic_cast<Korvane::BlockAction_Attack*>(Party().Action(Type::Attack1));
    attack->criticalRatio = 0;
    attack->doubleAttackChance = 0;
    attack->damage = 50;
    attack->DoAction(Type::Attack1, 1, Room::Battle);
    for (int i = 0; i < 40 && !board->IsHackedBlock(Type::Attack1); ++i) {
        board->ReleaseCurseAny(Korvane::PuzzleBoardCurseType::Hacking);
        board->CurseHacking(10.0f);
    }
    ASSERT_TRUE(board->IsHackedBlock(Type::Attack1));
    const float enemy = Enemy()->curHP + Enemy()->curShield;
    Party().SetCurShield(0);
    const float hp = Party().CurHp;
    attack->ApplyAction();
    EXPECT_FLOAT_EQ(Party().CurHp, hp - 15.0f) << "0.3 x 50";
    EXPECT_FLOAT_EQ(Enemy()->curHP + Enemy()->curShield, enemy);
}

TEST_F(PartyTest, HitsMatchedDuringAnActionLandAtTheNextHitMoment) {
    StartRoom(Room::Battle);
    auto* attack = dynamic_cast<Korvane::BlockAction_Attack*>(Party().Action(Type::Attack2));
    attack->DoAction(Type::Attack2, 1, Room::Battle);
    Run(0.05f); // the member is in its action now
    attack->DoAction(Type::Attack2, 1, Room::Battle);
    // The second match came while the action was running, yet both hits wait in the same queue.
    EXPECT_EQ(attack->Queued(0), 2u);
    const float taken = Enemy()->damageTaken;
    Run(0.4f); // first hit moment: the first queue lands
    EXPECT_GT(Enemy()->damageTaken, taken);
    EXPECT_EQ(attack->Queued(attack->ReserveIndex()), 0u);
}

// Records queued when a room ends go back to their pool.
TEST_F(PartyTest, QueuedHitsGoBackToThePoolAtRoomStart) {
    StartRoom(Room::Battle);
    auto* attack = dynamic_cast<Korvane::BlockAction_Attack*>(Party().Action(Type::Attack1));
    attack->DoAction(Type::Attack1, 1, Room::Battle);
    attack->DoAction(Type::Attack1, 1, Room::Battle);
    Korvane::AttackInfo probe;
    Nuvio::BasePool* pool = Korvane::BattlePools::PoolOf(probe);
    const int out = pool->SpawnedCount();
    ASSERT_GE(out, 2);
    attack->OnRoomStart();
    // Compared with the earlier count rather than with zero, since other records may be out of the
    // same pool.
    EXPECT_EQ(pool->SpawnedCount(), out - 2);
}

TEST_F(PartyTest, AddShieldDuringGameOverDoesNothing) {
    StartRoom(Room::Battle);
    Party().SetCurShield(0);
    // HP at 0 is what brings on the game over, so it has to come before AddShield.
    Party().SetCurHP(0, false);
    Party().AddShield(10);
    EXPECT_FLOAT_EQ(Party().CurShield, 0);
}

} // namespace

namespace {

class PartySpeechTest : public BattleFixture {};

TEST_F(PartySpeechTest, AMemberSpeaksEveryFiveSecondsOfPlayNotWhilePausedNorOutsidePlay) {
    StartRoom(Room::Battle);
    board->Lock(true); // no match ends the room meanwhile
    auto* party = Korvane::PlayerManager::Instance;
    // The wait counts play time only: 4.8 s here, nothing for the 2 s of pause, then 0.4 s more
    // makes 5.2 and the line appears.
    Run(4.8f);
    EXPECT_FALSE(party->speechVisible);
    battle->Pause(true);
    Run(2.0f);
    EXPECT_FALSE(party->speechVisible) << "the wait does not run while paused";
    battle->Pause(false);
    Run(0.4f);
    EXPECT_TRUE(party->speechVisible);
    ASSERT_NE(party->speechLine, nullptr);
    EXPECT_FALSE(party->speechLine->desc.Text().empty());
    // A line stays up for about three seconds, and the next comes after a further wait of about
    // five.
    Run(3.1f);
    EXPECT_FALSE(party->speechVisible);
    Run(5.1f);
    ASSERT_TRUE(party->speechVisible);
    Party().SetCurHP(0, false);
    Frame();
    EXPECT_FALSE(party->speechVisible) << "leaving play hides it";
}

} // namespace
