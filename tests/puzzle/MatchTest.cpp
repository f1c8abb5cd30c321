// Match detection: lines, squares and chains, their groups and grades, stones beside a match, test scans.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "puzzle/PuzzleMatchGroup.h"

using Korvane::MatchGrade;
using Korvane::MatchType;
using Korvane::PuzzleBlockStatus;
using Korvane::PuzzleMatch;
using Dir = Korvane::BlockSwapDirection;

namespace {

// One expected group of a scan. The count covers all blocks of a combined shape, each once: an L
// of two lines of three sharing a corner gives 3 + 3 - 1 = 5.
struct GroupShape {
    MatchType type;
    MatchGrade grade;
    size_t count;
};

// The block's own cell and the examined cell differ when a swap is tried out: the block stays
// where it is and the scan treats it as having arrived. The groups are listed in the order they
// are found; an empty list means no match.
struct ScanCase {
    const char* name;
    std::vector<std::string> picture;
    int blockH, blockV; // the examined block
    int atH, atV;       // where it is examined
    Korvane::BlockSwapDirection direction;
    std::vector<GroupShape> groups;
};

// Shows a case by its name in test listings and failures.
void PrintTo(const ScanCase& c, std::ostream* out) { *out << c.name; }

class MatchTest : public BoardFixture {
protected:
    // Builds the case's board and hands back the record still filled. Without isTest the scan also
    // claims the matched blocks, which the shape test relies on.
    PuzzleMatch* Scan(const ScanCase& c, bool isTest = false) {
        Make(c.picture);
        PuzzleMatch* record = board->TakeMatch();
        record->ProcessMatch(At(c.blockH, c.blockV), c.atH, c.atV, c.direction, isTest);
        return record;
    }
};

// In the first case the A of (1, 0) arrives at (2, 0) and joins (3, 0) and (4, 0); the A at (0, 0)
// lies behind the cell it left, so the line is 3 long, not more. In the swap up to (1, 1), row 1
// gives four and the square adds (1, 2) and (2, 2), six in all, with the type of the square but
// the grade of the line.
const std::vector<ScanCase> ScanCases = {
    {"SwapCompletesLineAndIgnoresTheOldSide", {"PGSPGS", "AABAAS"}, 1, 0, 2, 0, Dir::Right,
     {{MatchType::Horizon, MatchGrade::Match3, 3}}},
    {"LShapeIsOneGroupOfFive", {"APGSP", "AGSPG", "AAAGS"}, 0, 0, 0, 0, Dir::None,
     {{MatchType::Vertical, MatchGrade::Match5, 5}}},
    {"SquareIsRect", {"PGS", "AAG", "AAS"}, 0, 0, 0, 0, Dir::None, {{MatchType::Rect, MatchGrade::Rect, 4}}},
    {"LineOfFourAndSquareFromOneSwap", {"GAAPS", "ABAAG", "SAGPS"}, 1, 0, 1, 1, Dir::Up,
     {{MatchType::Rect, MatchGrade::Match4, 6}}},
    {"LineOfFourAndSquareWhereItStands", {"AAGPS", "AAAAG"}, 0, 0, 0, 0, Dir::None,
     {{MatchType::Rect, MatchGrade::Match4, 6}}},
    {"TwoInARowIsNothing", {"AAGPS", "GSAPB"}, 0, 1, 0, 1, Dir::None, {}},
    {"ItemOrStoneNeverMatches", {"###GS", "GSAPB"}, 0, 1, 0, 1, Dir::None, {}},
};

class MatchScanTest : public MatchTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(MatchScanTest, FindsTheExpectedGroups) {
    const ScanCase& c = GetParam();
    PuzzleMatch* record = Scan(c);
    // Has to stop the test on a mismatch, as the loop below indexes the found groups by the
    // expected ones.
    ASSERT_EQ(record->GroupCount(), static_cast<int>(c.groups.size()));
    for (size_t i = 0; i < c.groups.size(); ++i) {
        const auto& group = record->matchingGroups[i];
        EXPECT_EQ(group->matchType, c.groups[i].type) << "group " << i;
        EXPECT_EQ(group->grade, c.groups[i].grade) << "group " << i;
        EXPECT_EQ(group->blocks.size(), c.groups[i].count) << "group " << i;
        EXPECT_EQ(group->blocks.front(), At(c.blockH, c.blockV)) << "the examined block comes first";
    }
    for (Block* block : record->despawnList) EXPECT_TRUE(block->IsMatching);
}

// The case names become part of the test names, so they have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, MatchScanTest, ::testing::ValuesIn(ScanCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchTest, TwoSeparateLinesOfOneKindAreTwoGroups) {
    Make({"AAAGS", "PGSPB", "AAASG"});
    PuzzleMatch* record = board->TakeMatch();
    record->ProcessMatch(At(0, 0), 0, 0, Dir::None, false);
    // A second scan into the same record adds to it: 3 + 3 blocks in two groups, kept apart by a
    // middle row without any A.
    record->ProcessMatch(At(0, 2), 0, 2, Dir::None, false);
    EXPECT_EQ(record->GroupCount(), 2);
    EXPECT_EQ(record->despawnList.size(), 6u);
}

TEST_F(MatchTest, BusyBlocksNeverExtendALine) {
    // Pointers to the members let one loop try each flag by itself; with (2, 0) taken out, only
    // two A blocks are left in line.
    bool Block::*flags[] = {&Block::IsMoving, &Block::IsBreaking, &Block::IsSwapping, &Block::IsMatching};
    for (bool Block::*flag : flags) {
        Make({"GSPBG", "AAAGS"});
        At(2, 0)->*flag = true;
        PuzzleMatch* record = board->TakeMatch();
        record->ProcessMatch(At(0, 0), 0, 0, Dir::None, false);
        EXPECT_FALSE(record->HasMatchedBlock());
        board->ReturnMatch(record);
        // Cleared before the board is destroyed, and a frame is run before the next round builds
        // its own.
        At(2, 0)->*flag = false;
        board->Destroy();
        Frame();
    }
}

TEST_F(MatchTest, StoneBesideAMatchIsClaimedButInNoGroup) {
    Make({"#GSPB", "AAAGS"});
    PuzzleMatch* record = board->TakeMatch();
    record->ProcessMatch(At(0, 0), 0, 0, Dir::None, false);
    // A separate step after the scan: it adds the stone above (0, 0) to the end of the removal
    // list, making 3 + 1 = 4, while the group and its count stay at three.
    record->AnalysisNeighborBreak();
    ASSERT_EQ(record->GroupCount(), 1);
    EXPECT_EQ(record->matchingGroups[0]->blocks.size(), 3u);
    ASSERT_EQ(record->despawnList.size(), 4u);
    EXPECT_EQ(record->despawnList.back(), At(0, 1));
    EXPECT_TRUE(At(0, 1)->IsMatching);
}

TEST_F(MatchTest, ATestScanLeavesEveryMatchingFlagAsItWas) {
    // An L with one more block beside it: the scan also examines the rest of the area.
    Make({"AGSPB", "AGAPB", "AAAGS"});
    At(4, 2)->SetMatching(true); // claimed by some other removal
    PuzzleMatch* scan = board->TakeMatch();
    scan->ProcessMatch(At(0, 0), 0, 0, Dir::None, true);
    EXPECT_TRUE(scan->HasMatchedBlock());
    // Only the claim made by hand at (4, 2) may be set; the five blocks of the L and the A at (2,
    // 1) must be unmarked again.
    for (int h = 0; h < board->horizonCount; ++h)
        for (int v = 0; v < board->verticalCount; ++v)
            EXPECT_EQ(At(h, v)->IsMatching, h == 4 && v == 2) << h << "," << v;
    // Resetting a test record must not clear a claim it never made.
    scan->Reset();
    // Scans the B right below the claimed B, so the reset that follows has every chance to touch
    // the foreign claim.
    scan->ProcessMatch(At(4, 1), 4, 1, Dir::None, true);
    scan->Reset();
    EXPECT_TRUE(At(4, 2)->IsMatching);
}

TEST_F(MatchTest, EffectiveCountLeavesOutParalysedAndPollutedBlocks) {
    Make({"GSPBG", "AAAAA"});
    // Powers run from 1 to 5 along the line. The statuses do not break the line, but they take out
    // the blocks with 2, 3 and 4, which leaves two blocks with 1 + 5 = 6.
    for (int h = 0; h < 5; ++h) At(h, 0)->SetPower(h + 1, false);
    At(1, 0)->SetBlockStatus(PuzzleBlockStatus::Pollution, 3);
    At(2, 0)->SetBlockStatus(PuzzleBlockStatus::Paralysis, 3);
    At(3, 0)->SetBlockStatus(PuzzleBlockStatus::Paralysis, 3);
    PuzzleMatch* record = board->TakeMatch();
    record->ProcessMatch(At(0, 0), 0, 0, Dir::None, false);
    ASSERT_EQ(record->GroupCount(), 1);
    EXPECT_EQ(record->matchingGroups[0]->EffectiveBlockCount(), 2);
    EXPECT_EQ(record->matchingGroups[0]->TotalPower(), 1 + 5);
}

TEST_F(MatchTest, EffectiveCountIsFixedAtFirstRequestEvenWhenZero) {
    Make({"GSPBG", "AAASG"});
    for (int h = 0; h < 3; ++h) At(h, 0)->SetBlockStatus(PuzzleBlockStatus::Paralysis, 3);
    PuzzleMatch* record = board->TakeMatch();
    record->ProcessMatch(At(0, 0), 0, 0, Dir::None, false);
    auto& group = *record->matchingGroups[0];
    EXPECT_EQ(group.EffectiveBlockCount(), 0);
    EXPECT_EQ(group.TotalPower(), 0);
    // The blocks would all count again from here, so a group that took zero for "not counted yet"
    // would now answer 3.
    for (int h = 0; h < 3; ++h) At(h, 0)->ReleaseBlockStatus();
    EXPECT_EQ(group.EffectiveBlockCount(), 0) << "counted once, when the battle first asked";
    EXPECT_EQ(group.TotalPower(), 0);
    group.Reset();
    group.AddMatchBlock(At(0, 0));
    EXPECT_EQ(group.EffectiveBlockCount(), 1) << "a reset group counts again";
}

TEST_F(MatchTest, SameMatchLooksAtTheFirstGroupOfThatSize) {
    Make({"GSPBG", "AAASG"});
    PuzzleMatch* record = board->TakeMatch();
    record->ProcessMatch(At(0, 0), 0, 0, Dir::None, true);
    // The order of the blocks does not matter. The next two calls fail for one foreign block and
    // for a size no group has.
    EXPECT_TRUE(record->HasSameMatchBlock({At(2, 0), At(0, 0), At(1, 0)}));
    EXPECT_FALSE(record->HasSameMatchBlock({At(0, 0), At(1, 0), At(0, 1)}));
    EXPECT_FALSE(record->HasSameMatchBlock({At(0, 0), At(1, 0)}));
}

TEST_F(MatchTest, SquareTestOutsideTheGridIsLoggedAndFails) {
    Make({"AA", "AA"});
    PuzzleMatch* record = board->TakeMatch();
    EXPECT_FALSE(record->RectCell(2, 0, Type::Attack1));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[2,0] 사각 매치 비교 에러"));
    // The edge rules keep the scans themselves inside: the whole 2x2 square is found without errors.
    log.Clear();
    // Starts from the top right corner, so the square has to be found towards the left and below;
    // looking right or up from here would leave the grid.
    record->ProcessMatch(At(1, 1), 1, 1, Dir::None, false);
    EXPECT_EQ(record->matchingGroups[0]->grade, MatchGrade::Rect);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

} // namespace
