// What the board draws: kinds, power badges, statuses, breaks, hints, labels, lock and shuffle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <algorithm>
#include <map>
#include <set>

#include "BoardFixture.h"
#include "RecordingRenderer.h"
#include "engine/Assets.h"
#include "engine/RenderPass.h"
#include "puzzle/PuzzleBackBoard.h"
#include "puzzle/PuzzleBlockPainter.h"
#include "puzzle/PuzzleComboHud.h"

namespace {

// Tests change one thing on a fixed 7x5 board, draw the world into a RecordingRenderer and check
// the recorded calls by op, text, rectangle or colour. Many compare with an earlier drawing from
// the same test, so they measure what the change adds and not how the plain board is built up.
class DrawTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Rows are written top first, so At(0, 0) is the G of the last row and the stone sits at
        // (5, 4). That leaves 34 base blocks, the number the select test counts on.
        Make({"ABSPG#A", "BSPGABS", "SPGABSP", "PGABSPG", "GABSPGA"});
        board->localPosition = {360.0f, 700.0f};
    }
    void TearDown() override {
        // MaxPower is static and outlives the fixture; the 3 set by the badge test would otherwise
        // carry over into the next test.
        Block::MaxPower = -1;
        BoardFixture::TearDown();
    }
    RecordingRenderer Draw() {
        RecordingRenderer renderer;
        Engine::RenderPass::DrawWorld(renderer);
        // For a look at the picture: KORVANE_DRAW_DUMP=<file> writes the calls out, one per line.
        if (const char* dump = std::getenv("KORVANE_DRAW_DUMP")) {
            // Opened for appending, since one test may draw several times; an older file is not
            // emptied first.
            std::ofstream out(dump, std::ios::app);
            out << "frame\n";
            for (const auto& c : renderer.calls) {
                out << c.op << '\t' << c.rect.x << '\t' << c.rect.y << '\t' << c.rect.w << '\t' << c.rect.h << '\t'
                    << int(c.color.r) << ',' << int(c.color.g) << ',' << int(c.color.b) << ',' << int(c.color.a) << '\t'
                    << c.value << '\t' << c.text << '\t';
                for (auto p : c.points) out << p.x << ',' << p.y << ' ';
                out << '\n';
            }
        }
        return renderer;
    }
};

TEST_F(DrawTest, FiveKindsAndStonesHaveTheirOwnPictures) {
    RecordingRenderer r = Draw();
    std::set<std::string> pictures;
    // The set folds repeated pictures, and comparing whole sets makes an unexpected picture fail
    // just as a missing one does.
    for (const auto& c : r.calls)
        if (c.op == "DrawImage" && c.text != Korvane::PuzzleBackBoard::Asset) pictures.insert(c.text);
    const std::set<std::string> expected = {"Art/Blocks/Attack1", "Art/Blocks/Attack2", "Art/Blocks/Shield",
                                            "Art/Blocks/Pickax", "Art/Blocks/Grape", "Art/Blocks/Stone"};
    EXPECT_EQ(pictures, expected);
    for (const auto& path : expected) EXPECT_TRUE(Engine::Assets::Exists(path, {".svg"})) << path;
    // The top-left block sits in the top-left cell of the canvas board.
    const DrawCall* first = r.Find("DrawImage", "Art/Blocks/Attack1");
    ASSERT_NE(first, nullptr);
    EXPECT_LT(first->rect.x, 360.0f);
}

TEST_F(DrawTest, ThePlaneIsDrawnFirstRoundTheCellsAndTheCellsOverIt) {
    ASSERT_NE(board->GetBackBoard(), nullptr);
    EXPECT_EQ(board->GetBackBoard()->Parent(), board);
    EXPECT_TRUE(Engine::Assets::Exists(Korvane::PuzzleBackBoard::Asset, {".svg"}));
    RecordingRenderer r = Draw();
    ASSERT_FALSE(r.calls.empty());
    const DrawCall& plane = r.calls.front();
    EXPECT_EQ(plane.op, "DrawImage");
    EXPECT_EQ(plane.text, Korvane::PuzzleBackBoard::Asset);
    EXPECT_EQ(r.Count("DrawImage", Korvane::PuzzleBackBoard::Asset), 1);
    const Engine::Rect cells = Korvane::PuzzleBlockPainter::BoardRect(*board);
    EXPECT_LT(plane.rect.x, cells.x);
    EXPECT_LT(plane.rect.y, cells.y);
    EXPECT_GT(plane.rect.x + plane.rect.w, cells.x + cells.w);
    EXPECT_GT(plane.rect.y + plane.rect.h, cells.y + cells.h);
    // Blocks come after the plane and its 35 cells.
    const DrawCall* block = r.Find("DrawImage", "Art/Blocks/Attack1");
    ASSERT_NE(block, nullptr);
    // The pointer difference is the block's index in the calls: the plane is 0 and its 35 cells
    // take at least 1 to 35, so 36 is the earliest place for a block.
    EXPECT_GT(block - r.calls.data(), 35);
}

TEST_F(DrawTest, PowerBadgeShowsTheNumberAndTheMaximumLook) {
    // A Grape block, so its power shows in three calls: the badge, the number and the powered
    // Grape picture.
    At(0, 0)->SetPower(3, false);
    RecordingRenderer r = Draw();
    EXPECT_EQ(r.Count("DrawImage", "Art/Blocks/PowerBadge"), 1);
    EXPECT_EQ(r.Count("DrawText", "3"), 1);
    EXPECT_EQ(r.Count("DrawImage", "Art/Blocks/Grape_Power"), 1);
    // Power 3 now equals the maximum, so the Max badge has to replace the plain one; the zero
    // count below rules out drawing both.
    Block::MaxPower = 3;
    At(0, 0)->SetPower(3, false);
    r = Draw();
    EXPECT_EQ(r.Count("DrawImage", "Art/Blocks/PowerBadgeMax"), 1);
    EXPECT_EQ(r.Count("DrawImage", "Art/Blocks/PowerBadge"), 0);
    for (const auto& path : {"Art/Blocks/PowerBadge", "Art/Blocks/PowerBadgeMax", "Art/Blocks/Grape_Power"})
        EXPECT_TRUE(Engine::Assets::Exists(path, {".svg"})) << path;
}

TEST_F(DrawTest, LockedOverlayAndShuffleIndicatorShowOnlyWhileOn) {
    // Kept as a baseline, as only the difference belongs to the overlay; unlocking has to bring
    // back exactly this count.
    const int idle = Draw().Count("FillRoundRect");
    board->Lock(true);
    EXPECT_GT(Draw().Count("FillRoundRect"), idle);
    board->Lock(false);
    EXPECT_EQ(Draw().Count("FillRoundRect"), idle);
    const int idleLines = Draw().Count("DrawLine");
    // Switched on by hand with no shuffle running, so the indicator has to follow its active flag
    // alone.
    board->boardShuffle->SetActive(true);
    EXPECT_GT(Draw().Count("DrawLine"), idleLines);
}

TEST_F(DrawTest, BreakHidesThePictureAndDrawsItsBurst) {
    const int pictures = Draw().Count("DrawImage");
    At(0, 0)->BlockBreak(nullptr);
    Frame();
    RecordingRenderer r = Draw();
    // Exactly one image fewer: the broken block loses its picture within a frame while the others
    // keep theirs.
    EXPECT_EQ(r.Count("DrawImage"), pictures - 1);
    EXPECT_GT(r.Count("FillPolygon"), 0) << "shards fly out";
}

TEST_F(DrawTest, HintComboLabelStatusAndGreyScale) {
    // The states pile up on one board, but each is looked for by its own op or text: rectangles
    // for the hint, "2 Combo" for the label, "3" for the countdown.
    board->ShowHint();
    EXPECT_EQ(Draw().Count("DrawRect"), static_cast<int>(board->HintEffects().size()));
    board->comboHud = Korvane::PuzzleComboHud::CreateDefault(board);
    board->GetCombo(false);
    board->GetCombo(false);
    EXPECT_EQ(Draw().Count("DrawText", "2 Combo"), 10) << "a shadow, an outline of eight strokes and the label";
    At(1, 1)->SetBlockStatus(Korvane::PuzzleBlockStatus::Paralysis, 3);
    At(1, 1)->OnCountdownUpdate(3);
    EXPECT_EQ(Draw().Count("DrawText", "3"), 1);
    board->CurseBlackening(5);
    for (const auto& c : Draw().calls) {
        if (c.op != "DrawImage" || c.text.find("Badge") != std::string::npos) continue;
        if (c.text == Korvane::PuzzleBackBoard::Asset) continue; // the plane is not a block
        EXPECT_EQ(c.color, (Engine::Color{120, 120, 120, 255})) << c.text;
    }
}

} // namespace

namespace {

TEST_F(DrawTest, BlocksAboveTheBoardStayUnseenAndOthersAreClippedToIt) {
    const int pictures = Draw().Count("DrawImage");
    // Row 9 lies well above the top row, 4, so this block's image is missing and 35 - 1 = 34
    // blocks are left to clip.
    At(0, 4)->SetPosition(board->GetBlockPosition(0, 9)); // falling in from above
    RecordingRenderer r = Draw();
    EXPECT_EQ(r.Count("DrawImage"), pictures - 1);
    EXPECT_EQ(r.Count("PushClip"), 34) << "each block seen is clipped to the board";
    EXPECT_EQ(r.depth, 0) << "and every clip is popped";
}

} // namespace

namespace {

using Korvane::PuzzleBlockStatus;

// The ops a drawing adds to the plain board's, counted by name: a mark's shape, not its colour.
std::map<std::string, int> Added(const RecordingRenderer& with, const RecordingRenderer& without) {
    // An op drawn equally often in both cancels out, as 35 images less 35. One drawn less often
    // stays as a negative entry, so dropping something counts as a change too.
    std::map<std::string, int> added;
    for (const auto& c : with.calls) ++added[c.op];
    for (const auto& c : without.calls) --added[c.op];
    // Zeros have to go, or a status that draws nothing would still leave a filled map and pass the
    // emptiness check.
    std::erase_if(added, [](const auto& entry) { return entry.second == 0; });
    return added;
}

TEST_F(DrawTest, EveryStatusIsReadByItsShape) {
    const RecordingRenderer plain = Draw();
    std::set<std::map<std::string, int>> shapes;
    for (PuzzleBlockStatus status : {PuzzleBlockStatus::Lock, PuzzleBlockStatus::Paralysis, PuzzleBlockStatus::Pollution,
                                     PuzzleBlockStatus::Hacking, PuzzleBlockStatus::StoneBomb, PuzzleBlockStatus::빈대}) {
        At(2, 2)->SetBlockStatus(status, 3);
        const auto added = Added(Draw(), plain);
        EXPECT_FALSE(added.empty()) << Engine::EnumToString(status);
        // The insert fails when an equal map is already in the set, that is, when two statuses add
        // the same ops in the same numbers.
        EXPECT_TRUE(shapes.insert(added).second) << Engine::EnumToString(status) << " looks like another status";
        At(2, 2)->ReleaseBlockStatus();
        Run(0.5f); // the end ring has gone
    }
}

TEST_F(DrawTest, TheStoneBombCarriesItsNumberAndABurstFillsItsSquare) {
    At(2, 2)->SetStoneBomb(4);
    const RecordingRenderer r = Draw();
    const DrawCall* number = r.Find("DrawText", "4");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->color, (Engine::Color{255, 120, 90, 255})) << "on the bomb, not in the plain badge";
    At(2, 2)->SetStoneBomb(4);
    board->LaunchStoneBombBlock(At(2, 2));
    const RecordingRenderer burst = Draw();
    float widest = 0.0f;
    for (const auto& c : burst.calls)
        if (c.op == "FillRoundRect") widest = std::max(widest, c.rect.w);
    EXPECT_GT(widest, board->BlockSize() * 1.0f) << "the burst spreads over more than its own cell";
}

TEST_F(DrawTest, SelectModeMarksWhatCanBePickedAndTheBackdropFlashes) {
    const RecordingRenderer plain = Draw();
    board->StartBlockSelectMode([](Block*) {});
    const RecordingRenderer picking = Draw();
    // Eight corner strokes on each of the 34 base blocks; the stone is dimmed instead.
    EXPECT_EQ(picking.Count("DrawLine") - plain.Count("DrawLine"), 34 * 8);
    board->EndBlockSelectMode();
    board->GetBackBoard()->ShowHit();
    const RecordingRenderer hit = Draw();
    bool red = false;
    for (const auto& c : hit.calls) red = red || (c.op == "DrawRect" && c.color.r == 255 && c.color.g == 40);
    EXPECT_TRUE(red);
}

} // namespace
