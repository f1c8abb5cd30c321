// Curses by kind and the blackened board: counts, targets, ends, releases, battle time.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "BoardFixture.h"
#include "puzzle/CurseBlockManager.h"
#include "puzzle/CurseBlock_Blackening.h"

namespace {

using Curse = Korvane::PuzzleBoardCurseType;
using Korvane::PuzzleBlockStatus;

// Starts curses through the board or its curse manager and checks that the curse, the blocks it
// marks and the board's queries agree. Paralysis and hacking hold a block kind for a number of
// turns, or without end at -1, and count down when Turn raises the board's turn event. Blackening
// covers the whole board and runs on the host's battle time instead, so it needs frames. Changes
// of the host's game state can also end a curse.
class CurseTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Make({"GSPBG", "ASAPS"});
    }
    Korvane::CurseBlock* Paralysis() const { return board->CurseManager()->Item(Curse::Paralysis); }
    Korvane::CurseBlock* Hacking() const { return board->CurseManager()->Item(Curse::Hacking); }
    void Turn() { board->OnTurnUpdated.Raise(); }
    bool InCache(Korvane::CurseBlock* curse, Type kind) const {
        const auto& cache = curse->RandomCache();
        return std::find(cache.begin(), cache.end(), kind) != cache.end();
    }
};

TEST_F(CurseTest, CountedParalysisMarksItsKindCountsDownAndEnds) {
    Paralysis()->StartCurse(Type::Shield, 2);
    // RandomCache holds the kinds a random cast may still pick; a cursed kind leaves it and
    // returns when its curse ends.
    EXPECT_FALSE(InCache(Paralysis(), Type::Shield));
    // These are all the S cells of the picture, (1,1) in the top row and two in the bottom row.
    for (auto [h, v] : {std::pair{1, 1}, std::pair{1, 0}, std::pair{4, 0}}) {
        EXPECT_EQ(At(h, v)->BlockStatus, PuzzleBlockStatus::Paralysis);
        EXPECT_EQ(At(h, v)->CountdownText(), "2");
    }
    Turn();
    EXPECT_EQ(At(1, 1)->CountdownText(), "1");
    Turn();
    EXPECT_EQ(At(1, 1)->BlockStatus, PuzzleBlockStatus::Normal);
    EXPECT_FALSE(board->IsParalyzedBlock(Type::Shield));
    EXPECT_TRUE(InCache(Paralysis(), Type::Shield)) << "the kind may be picked again";
}

TEST_F(CurseTest, EndlessParalysisIgnoresTurnsAndEndsWhenPlayStops) {
    Paralysis()->StartCurse(Type::Attack1, -1);
    EXPECT_EQ(At(0, 0)->CountdownText(), "∞");
    Turn();
    // Neither a turn nor a direct decrease shortens an endless curse; leaving play for ClearRoom
    // ends it.
    Paralysis()->DecreaseCurseTime(Type::Attack1, 1);
    EXPECT_TRUE(board->IsParalyzedBlock(Type::Attack1));
    battle->SetGameState(State::ClearRoom);
    EXPECT_FALSE(board->IsParalyzedBlock(Type::Attack1));
    EXPECT_EQ(At(0, 0)->BlockStatus, PuzzleBlockStatus::Normal);
}

TEST_F(CurseTest, CountedCursesCarryOverOutOfPlay) {
    Hacking()->StartCurse(Type::Pickax, 3);
    battle->SetGameState(State::Map);
    EXPECT_TRUE(board->IsHackedBlock(Type::Pickax));
}

TEST_F(CurseTest, AMatchAndTheTurnEachShortenParalysis) {
    Paralysis()->StartCurse(Type::Attack1, 3);
    Paralysis()->StartCurse(Type::Attack1, 2);
    EXPECT_EQ(Paralysis()->GetCureseRemainTurn(Type::Attack1), 5) << "a second start adds up";
    Paralysis()->DecreaseCurseTime(Type::Attack1, 1);
    // 3 + 2 gives 5 turns; the decrease takes one and the turn another, which leaves 3.
    Turn();
    EXPECT_EQ(Paralysis()->GetCureseRemainTurn(Type::Attack1), 3);
}

TEST_F(CurseTest, ReleaseAnyLiftsTheFirstCursedInCreationOrder) {
    Paralysis()->StartCurse(Type::Grape, 4);
    Paralysis()->StartCurse(Type::Attack1, 4);
    board->ReleaseCurseAny(Curse::Paralysis);
    EXPECT_FALSE(board->IsParalyzedBlock(Type::Grape));
    EXPECT_TRUE(board->IsParalyzedBlock(Type::Attack1));
}

TEST_F(CurseTest, ParalysingAHackedKindLiftsTheHacking) {
    // With four of the five kinds already paralysed, the random pick further down can only fall on
    // Shield, which makes the outcome certain.
    for (Type other : {Type::Attack1, Type::Attack2, Type::Pickax, Type::Grape}) Paralysis()->StartCurse(other, 5);
    Hacking()->StartCurse(Type::Shield, 5);
    board->CurseParalysis(3); // only Shield is left to pick
    EXPECT_TRUE(board->IsParalyzedBlock(Type::Shield));
    EXPECT_FALSE(board->IsHackedBlock(Type::Shield));
    EXPECT_FALSE(board->CheckCursed(Curse::Hacking)) << "only the paralysis holds a kind";
    board->CurseParalysis(3); // every kind is held: nothing happens
    // A cast that hit Shield again would have added up to 6.
    EXPECT_EQ(Paralysis()->GetCureseRemainTurn(Type::Shield), 3);
}

TEST_F(CurseTest, NewBlocksOfACursedKindJoinTheCurse) {
    Hacking()->StartCurse(Type::Attack1, 4);
    Block* broken = At(0, 0);
    broken->ReservePower(2); // its replacement keeps the kind
    Block* replacement = board->CreateBlockToHorizontalIndex(broken, Korvane::ItemBlockType::None);
    EXPECT_EQ(replacement->BlockStatus, PuzzleBlockStatus::Hacking);
    EXPECT_EQ(replacement->CountdownText(), "4");
    // The replacement joined with the 4 turns left on the curse and from here counts down together
    // with it.
    Turn();
    EXPECT_EQ(replacement->CountdownText(), "3");
}

TEST_F(CurseTest, StoneOfAParalysedKindKeepsItsStatusUntilTheCurseStops) {
    Paralysis()->StartCurse(Type::Shield, 3);
    At(1, 1)->SetBlockType(Type::Stone);
    // The curse itself drops to 2 turns, but the stone is no longer a Shield and so its text stays
    // at 3.
    Turn();
    EXPECT_EQ(At(1, 1)->BlockStatus, PuzzleBlockStatus::Paralysis);
    EXPECT_EQ(At(1, 1)->CountdownText(), "3") << "no countdown updates on a block of another kind";
    // The release has to reach blocks that were marked and have since changed kind; going by the
    // current kind alone would leave the stone paralysed.
    board->ReleaseAllCurse();
    EXPECT_EQ(At(1, 1)->BlockStatus, PuzzleBlockStatus::Normal);
}

TEST_F(CurseTest, ARestartedCurseStillReleasesItsBlockTurnedToStone) {
    Paralysis()->StartCurse(Type::Shield, 3);
    At(1, 1)->SetBlockType(Type::Stone);
    // This marking finds only the blocks that are still Shields. The curse must add them to the
    // ones it marked before, not replace those, or the stone would be forgotten.
    Paralysis()->StartCurse(Type::Shield, 2); // a second cast adds turns and marks the kind again
    board->ReleaseCurseAny(Curse::Paralysis);
    EXPECT_EQ(At(1, 1)->BlockStatus, PuzzleBlockStatus::Normal) << "no stone keeps the status for ever";
}

TEST_F(CurseTest, BlackeningRunsOnBattleTimeOnly) {
    bool busy = false;
    // The host asks this callback whether the board is busy, so the test can stop battle time by
    // changing the local flag.
    battle->isBoardBusy = [&] { return busy; };
    auto* blackening = static_cast<Korvane::CurseBlock_Blackening*>(board->CurseManager()->Item(Curse::Blackening));
    board->CurseBlackening(3);
    EXPECT_TRUE(board->IsGrayScale());
    EXPECT_TRUE(At(0, 0)->IsGrayScale());
    busy = true;
    // Five seconds would outlast the 3 second curse if its timer ran while the board is busy.
    Run(5.0f);
    EXPECT_FLOAT_EQ(blackening->Timer().RemainTime(), 3.0f) << "a locked board stops battle time";
    busy = false;
    battle->NowPause = true;
    Run(1.0f);
    EXPECT_FLOAT_EQ(blackening->Timer().RemainTime(), 3.0f);
    battle->NowPause = false;
    Run(1.0f);
    EXPECT_NEAR(blackening->Timer().RemainTime(), 2.0f, 0.02f);
    board->CurseBlackening(1);
    EXPECT_NEAR(blackening->Timer().RemainTime(), 2.0f, 0.02f) << "keeps the longer time";
    board->CurseBlackening(10);
    // The longer time replaces the remaining 2 seconds and is not added to them, so the timer
    // reads 10 and not 12.
    EXPECT_FLOAT_EQ(blackening->Timer().RemainTime(), 10.0f);
    Run(10.1f);
    EXPECT_FALSE(board->IsGrayScale());
    EXPECT_FALSE(At(0, 0)->IsGrayScale());
}

} // namespace

// The battle reads the cursed kinds as bits every frame; they follow each way a curse starts,
// shortens and ends, and agree with asking kind by kind.
TEST_F(CurseTest, ParalysedOrHackedKindsFollowEveryStartAndEnd) {
    auto bit = [](Type kind) { return 1u << static_cast<int>(kind); };
    // Recounts the bits by asking about each kind, as an independent check on the board's own
    // answer.
    auto byKind = [&] {
        unsigned bits = 0;
        for (Type kind : {Type::Attack1, Type::Attack2, Type::Shield, Type::Pickax, Type::Grape})
            if (board->IsParalyzedBlock(kind) || board->IsHackedBlock(kind)) bits |= bit(kind);
        return bits;
    };
    // Each step runs on the state the steps before it left, so their order matters and expected
    // describes the total, not the change.
    struct Step {
        const char* what;
        std::function<void()> run;
        unsigned expected;
    };
    const Step steps[] = {
        {"none yet", [] {}, 0},
        {"counted paralysis", [&] { Paralysis()->StartCurse(Type::Shield, 2); }, bit(Type::Shield)},
        {"endless hacking", [&] { Hacking()->StartCurse(Type::Grape, -1); }, bit(Type::Shield) | bit(Type::Grape)},
        {"a turn", [&] { Turn(); }, bit(Type::Shield) | bit(Type::Grape)},
        {"shortened past its end", [&] { Paralysis()->DecreaseCurseTime(Type::Shield, 5); }, bit(Type::Grape)},
        {"restarted", [&] { Paralysis()->StartCurse(Type::Shield, 1); }, bit(Type::Shield) | bit(Type::Grape)},
        {"the turn ends it", [&] { Turn(); }, bit(Type::Grape)},
        {"blackening is no kind", [&] { board->CurseBlackening(3); }, bit(Type::Grape)},
        {"hacked kind paralysed", [&] {
             // Leaves Grape as the only kind to pick, so all five bits are set, 0x1F. Attack1
             // starts before Shield here, yet the release in the next step lifts Shield: its curse
             // was first made in an earlier step and keeps that place even after it has ended.
             for (Type k : {Type::Attack1, Type::Attack2, Type::Shield, Type::Pickax}) Paralysis()->StartCurse(k, 4);
             board->CurseParalysis(2); // only Grape left: its hacking is lifted
         }, 0x1Fu},
        {"release any: the first made, Shield", [&] { board->ReleaseCurseAny(Curse::Paralysis); }, 0x1Fu & ~bit(Type::Shield)},
        {"release all", [&] { board->ReleaseAllCurse(); }, 0},
        {"endless again", [&] { Hacking()->StartCurse(Type::Pickax, -1); }, bit(Type::Pickax)},
        {"play stops", [&] { battle->SetGameState(State::ClearRoom); }, 0},
    };
    for (const Step& step : steps) {
        step.run();
        // The first check compares with the table and the second with the recount, so a wrong mask
        // and a disagreement between the two queries are told apart.
        EXPECT_EQ(board->ParalysedOrHackedKinds(), step.expected) << step.what;
        EXPECT_EQ(board->ParalysedOrHackedKinds(), byKind()) << step.what;
    }
}
