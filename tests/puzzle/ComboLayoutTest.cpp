// Combo labels on show: inside the board, never over one another, the older ones where they were.
#include <gtest/gtest.h>

#include "puzzle/PuzzleComboLayout.h"

using Engine::Rect;
using Korvane::PuzzleComboLayout;

namespace {

// The board area the labels must stay in, x from 10 to 710 and y from 450 to 950. Each test hands
// Place the wanted rectangles, oldest first, and checks the returned ones, which keep the same
// order.
const Rect kBoard{10, 450, 700, 500};

void ExpectInsideAndApart(const std::vector<Rect>& placed, const Rect& area, const char* what) {
    for (size_t i = 0; i < placed.size(); ++i) {
        const Rect& b = placed[i];
        EXPECT_TRUE(b.x >= area.x && b.y >= area.y && b.x + b.w <= area.x + area.w && b.y + b.h <= area.y + area.h)
            << what << ": label " << i << " leaves the board";
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(PuzzleComboLayout::Overlap(b, placed[j])) << what << ": " << j << " and " << i;
    }
}

} // namespace

TEST(ComboLayoutTest, LabelsStayOnTheBoardAndApart) {
    struct Case {
        const char* what;
        std::vector<Rect> wanted;
    };
    // The edge row would leave the area on three sides: it starts at -60, ends at 820 and reaches
    // down to 980. The wide label of 900 can only pass if Place also narrows it to 700 or less.
    const Case cases[] = {
        {"a cascade at one block", {{300, 700, 180, 50}, {300, 700, 180, 50}, {300, 700, 180, 50}, {305, 690, 200, 56}}},
        {"at the top row: the next steps down", {{300, 455, 180, 50}, {300, 455, 180, 50}, {300, 440, 180, 50}}},
        {"past the edge columns and below the board", {{-60, 600, 180, 50}, {640, 600, 180, 50}, {300, 930, 180, 50}}},
        {"a wide label", {{0, 700, 900, 60}}},
    };
    for (const Case& c : cases) ExpectInsideAndApart(PuzzleComboLayout::Place(c.wanted, kBoard), kBoard, c.what);
}

TEST(ComboLayoutTest, AnOlderLabelKeepsItsPlace) {
    const std::vector<Rect> placed = PuzzleComboLayout::Place({{300, 700, 180, 50}, {300, 700, 180, 50}}, kBoard);
    EXPECT_EQ(placed[0], (Rect{300, 700, 180, 50}));
    EXPECT_EQ(placed[1].y, 700 - PuzzleComboLayout::Gap - 50) << "the newer one steps up";
}

TEST(ComboLayoutTest, AFullBoardStillPlacesEveryLabel) {
    // Forty labels cannot all be apart: the area holds at most 3 across and 10 down, so 30. Only
    // the count and the vertical bounds are therefore checked here.
    std::vector<Rect> wanted(40, Rect{300, 700, 180, 50});
    const std::vector<Rect> placed = PuzzleComboLayout::Place(wanted, kBoard);
    ASSERT_EQ(placed.size(), wanted.size());
    for (const Rect& b : placed) EXPECT_TRUE(b.y >= kBoard.y && b.y + b.h <= kBoard.y + kBoard.h);
}
