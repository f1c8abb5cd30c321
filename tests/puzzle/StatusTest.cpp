// Turn-driven block statuses: stone bombs, bedbugs and pollution; floating damage numbers.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "puzzle/PuzzleSimpleDamage.h"

namespace {

using Korvane::PuzzleBlockStatus;

class StatusTest : public BoardFixture {
protected:
    void Turn() { board->OnTurnUpdated.Raise(); }
    int CountStatus(PuzzleBlockStatus status) const {
        int n = 0;
        for (const Block* b : board->Grid())
            if (b && b->BlockStatus == status) ++n;
        return n;
    }
};

TEST_F(StatusTest, StoneBombInACornerTurnsItselfAndThreeNeighboursToStone) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    At(0, 0)->SetStoneBomb(2);
    Turn();
    EXPECT_EQ(At(0, 0)->CountdownText(), "1");
    EXPECT_EQ(At(0, 0)->BlockType, Type::Attack1);
    Turn();
    EXPECT_EQ(Picture(), (std::vector<std::string>{"GSPBG", "##ABS", "##APS"}));
    EXPECT_EQ(At(0, 0)->BlockStatus, PuzzleBlockStatus::Normal);
}

TEST_F(StatusTest, StoneBombFromASwapsOwnRefillAlreadyCountsThatTurn) {
    Make({"GPGPG", "PGPAP", "AAAGS", "SSGSB"});
    board->CurseStoneBomb(1, 5);
    Drag(At(3, 0), -30.0f, 0.0f);
    Run(0.2f);
    ASSERT_EQ(board->TurnCount, 1);
    const Block* bomb = nullptr;
    for (const Block* queued : board->SpawnQueue())
        if (queued->BlockStatus == PuzzleBlockStatus::StoneBomb) bomb = queued;
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->BlockStatusTurnCounter, 4);
}

TEST_F(StatusTest, BedbugDrainsOnePowerEachTurn) {
    struct Case {
        int power, turns, powerLeft;
    };
    for (Case c : {Case{2, 1, 1}, Case{7, 5, 2}}) {
        Make({"GSPBG", "ABAPS"});
        Block* block = At(0, 0);
        block->SetPower(c.power, false);
        block->SetBlockStatus(PuzzleBlockStatus::빈대, -1);
        for (int i = 0; i < c.turns; ++i) {
            EXPECT_EQ(block->BlockStatus, PuzzleBlockStatus::빈대) << "power " << c.power << " turn " << i;
            Turn();
        }
        EXPECT_EQ(block->BlockStatus, PuzzleBlockStatus::Normal) << "power " << c.power;
        EXPECT_EQ(block->Power, c.powerLeft);
        board->Destroy();
        Frame();
    }
}

TEST_F(StatusTest, PollutionCountsItsCycleAndSpreadsAtItsEnd) {
    Make({"GSPBG", "PGABS", "ABAPS"});
    At(2, 1)->SetPollution(3);
    Turn();
    EXPECT_EQ(At(2, 1)->CountdownText(), "2");
    Turn();
    EXPECT_EQ(At(2, 1)->CountdownText(), "1");
    Turn();
    EXPECT_EQ(At(2, 1)->CountdownText(), "3");
    EXPECT_EQ(CountStatus(PuzzleBlockStatus::Pollution), 2);
    battle->SetGameState(State::ClearRoom);
    Turn();
    EXPECT_EQ(At(2, 1)->CountdownText(), "3") << "only while the room is played";
}

TEST_F(StatusTest, FencedPollutionDoesNotSpread) {
    Make({"G#PBG", "#A#BS", "AGAPS"});
    At(1, 0)->SetPollution(5); // the one way out is polluted already
    At(1, 1)->SetPollution(1);
    Turn();
    EXPECT_EQ(CountStatus(PuzzleBlockStatus::Pollution), 2) << "no stone and no third block caught it";
}

TEST_F(StatusTest, DamageNumberShowsOneDecimalForASecond) {
    Make({"GSPBG", "ABAPS"});
    Korvane::PuzzleSimpleDamage* number = board->ShowSimpleDamage(12.345f, board->GetBlockPosition(1, 1));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->Text(), "12.3");
    EXPECT_EQ(number->Parent(), board->comboRoot);
    Run(1.1f);
    EXPECT_FALSE(number->IsSpawned);
}

} // namespace
