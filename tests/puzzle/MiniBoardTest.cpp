// The help pages' demonstration board: its stored layout, its one swap, the cascade it lets run and
// the layout it always returns to, and that nothing it plays is counted.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/Log.h"
#include "puzzle/PuzzleComboHud.h"
#include "puzzle/PuzzleMiniBoard.h"

using Korvane::PuzzleMiniBoard;
using Type = Korvane::PuzzleBlockType;

namespace {

class MiniBoardTest : public BoardFixture {
protected:
    // A demonstration board laid out from a picture (top row first), started at once.
    PuzzleMiniBoard* MakeMini(const std::vector<std::string>& rows, Type target) {
        mini = Engine::World::Instance().Create<PuzzleMiniBoard>();
        mini->verticalCount = static_cast<int>(rows.size());
        mini->horizonCount = static_cast<int>(rows.front().size());
        mini->boardPreset = mini->CreateBoardPreset();
        for (int i = 0; i < mini->verticalCount; ++i)
            for (int h = 0; h < mini->horizonCount; ++h) {
                Type type = Type::None;
                EXPECT_TRUE(Korvane::PuzzleBoardPicture::LetterToType(rows[static_cast<size_t>(i)][static_cast<size_t>(h)], type));
                mini->boardPreset[static_cast<size_t>(h)][static_cast<size_t>(mini->verticalCount - 1 - i)] = type;
            }
        mini->hintTarget = target;
        mini->_InitMiniBoard();
        board = mini; // Picture() reads it
        return mini;
    }
    void Watch(float seconds, const std::function<void()>& eachFrame = {}) {
        const int frames = static_cast<int>(seconds / Engine::Time::fixedStep + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frame();
            if (eachFrame) eachFrame();
        }
    }
    PuzzleMiniBoard* mini = nullptr;
};

// A board that no qualifying swap can solve shows its layout and hint every second and never swaps;
// one that can swaps once per layout, whatever else the swap matches.
struct DemoCase {
    const char* what;
    std::vector<std::string> rows;
    Type target;
    bool swaps;
};

class MiniBoardDemoTest : public MiniBoardTest, public testing::WithParamInterface<DemoCase> {};

TEST_P(MiniBoardDemoTest, ItSwapsOnlyWhenOneSwapOfATargetBlockMatchesExactlyTheMarkedBlocks) {
    const DemoCase& c = GetParam();
    MakeMini(c.rows, c.target);
    const auto preset = Picture();
    EXPECT_EQ(preset, c.rows);
    const size_t marked = mini->HintList().size();
    bool swappedWithoutTarget = false;
    int mostHints = 0;
    Watch(5.5f, [&] {
        for (const Block* b : mini->Grid())
            if (b && b->IsSwapping && b->BlockType != c.target) {
                // Both blocks of a demonstration swap are swapping: one of them is of the target kind.
                const Block* partner = nullptr;
                for (const Block* o : mini->Grid())
                    if (o && o != b && o->IsSwapping) partner = o;
                if (!partner || partner->BlockType != c.target) swappedWithoutTarget = true;
            }
        mostHints = std::max(mostHints, static_cast<int>(mini->HintEffects().size()));
    });
    EXPECT_FALSE(swappedWithoutTarget);
    EXPECT_LE(mostHints, static_cast<int>(marked)) << "one mark per marked block, however often it is shown";
    if (c.swaps) {
        EXPECT_GE(mini->DemonstrationCount(), 2) << "a swap per layout";
    } else {
        EXPECT_EQ(mini->DemonstrationCount(), 0);
        EXPECT_GE(mini->LayoutCount(), 5) << "the layout and hint come back every second";
        EXPECT_EQ(Picture(), preset);
        EXPECT_EQ(mini->HintEffects().size(), marked);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MiniBoardDemoTest,
    testing::Values(
        // A moves up into the row of two: exactly the three marked blocks match.
        DemoCase{"plain", {"GASPG", "ASAGS", "SPGPG"}, Type::Attack1, true},
        // The swap also completes a line of five shields, examined first: the first group of the
        // marked size (four) is still the As.
        DemoCase{"also matches others", {"SSASS", "AASAG", "PGPGP"}, Type::Attack1, true},
        // Only a swap of two blocks of other kinds (the grapes' column) would match anything.
        DemoCase{"only other kinds match", {"ASPSG", "GPSGA", "PGAPG"}, Type::Attack1, false},
        // A swap makes a line of three marked blocks, but a fourth stays out of it.
        DemoCase{"a marked block left out", {"GASPA", "ASAGS", "SPGPG"}, Type::Attack1, false}),
    [](const testing::TestParamInfo<DemoCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(MiniBoardTest, AfterTheCascadeTheBoardIsTheExactLayoutAgainFallenBlocksAndMergedPowerIncluded) {
    // Five shields in a row after the swap: their power merges into one block, others fall in.
    const std::vector<std::string> rows = {"GPSGP", "SSGSS", "PAPAG"};
    MakeMini(rows, Type::Shield);
    ASSERT_EQ(mini->HintList().size(), 5u);
    Watch(0.9f);
    EXPECT_EQ(mini->DemonstrationCount(), 0) << "the first layout is shown a second before it is played";
    bool sawPower = false;
    std::vector<std::string> relaid;
    int relaidPower = 0;
    std::vector<const Block*> relaidHints, relaidShields;
    const int firstLayouts = mini->LayoutCount();
    Watch(3.0f, [&] {
        for (const Block* b : mini->Grid())
            if (b && b->Power > 1) sawPower = true;
        if (!relaid.empty() || mini->LayoutCount() == firstLayouts) return;
        relaid = Picture();
        for (const Block* b : mini->Grid()) {
            relaidPower = std::max(relaidPower, b->Power);
            if (b->BlockType == Type::Shield) relaidShields.push_back(b);
        }
        relaidHints.assign(mini->HintList().begin(), mini->HintList().end());
    });
    EXPECT_GE(mini->DemonstrationCount(), 1);
    EXPECT_TRUE(sawPower) << "the five shields merged their power";
    EXPECT_EQ(relaid, rows);
    EXPECT_EQ(relaidPower, 1);
    EXPECT_EQ(relaidHints, relaidShields);
}

TEST_F(MiniBoardTest, ItFollowsNoBattleAndDrawsNothingFromTheRulesStream) {
    // The fixture's host is in play: a demonstration shown over a battle still leaves it alone.
    Engine::Random::Rules().Seed(77);
    const int expected = Engine::Random::Rules().Range(0, 1000000);
    Engine::Random::Rules().Seed(77);
    MakeMini({"GASPG", "ASAGS", "SPGPG"}, Type::Attack1);
    EXPECT_EQ(mini->Host(), nullptr);
    EXPECT_EQ(mini->GetBackBoard(), nullptr);
    Watch(3.0f);
    EXPECT_GE(mini->DemonstrationCount(), 2);
    EXPECT_EQ(Engine::Random::Rules().Range(0, 1000000), expected);
}

// Whether a board reports what it plays is its own flag: the battle's board counts its breaks and
// combos, a demonstration board nothing.
TEST_F(MiniBoardTest, OnlyABoardThatReportsRaisesItsBreaksAndCombos) {
    for (bool reports : {true, false}) {
        Make({"GASPG", "ASAGS", "SPGPG"});
        board->comboHud = Korvane::PuzzleComboHud::CreateDefault(board);
        board->reportsPlay = reports;
        int breaks = 0, combos = 0;
        board->OnBlockBreak.Subscribe([&](Type, int) { ++breaks; });
        board->OnComboCount.Subscribe([&](int) { ++combos; });
        ASSERT_TRUE(board->SwapBlock(At(1, 1), At(1, 2), Dir::Up));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(breaks > 0, reports) << "reports " << reports;
        EXPECT_EQ(combos > 0, reports) << "reports " << reports;
        board->Destroy();
        Frame();
    }
    EXPECT_FALSE(PuzzleMiniBoard().reportsPlay);
}

TEST_F(MiniBoardTest, TheStoredLayoutIsOneEntryPerCellColumnByColumnAndBadEntriesAreSkipped) {
    PuzzleMiniBoard demo;
    demo.horizonCount = 2;
    demo.verticalCount = 2;
    demo.boardPreset = {{Type::Shield, Type::Grape}, {Type::Pickax, Type::Stone}};
    using P = PuzzleMiniBoard::BoardPreset;
    const std::vector<P> stored = demo.SerializablePreset();
    EXPECT_EQ(stored, (std::vector<P>{{0, 0, Type::Shield}, {0, 1, Type::Grape}, {1, 0, Type::Pickax}, {1, 1, Type::Stone}}));
    EXPECT_EQ(Engine::RecordToJson(stored[1]).dump(), R"({"x":0,"y":1,"blockType":4})");
    P named;
    std::string error;
    ASSERT_TRUE(Engine::RecordFromJson(Engine::Json::parse(R"({"x":1,"y":0,"blockType":"Shield"})"), named, error)) << error;
    EXPECT_EQ(named, (P{1, 0, Type::Shield})) << "a kind is read by its name too";

    Engine::LogCapture log;
    demo.SetSerializablePreset({{1, 1, Type::Grape}, {2, 0, Type::Shield}, {0, 1, Type::Item}});
    EXPECT_EQ(demo.boardPreset, (PuzzleMiniBoard::Layout{{Type::Attack1, Type::Attack1}, {Type::Attack1, Type::Grape}}))
        << "cells without an entry stay Attack1";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
}

} // namespace
