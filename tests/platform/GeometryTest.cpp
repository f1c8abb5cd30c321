// The renderer's pure geometry: where the canvas sits in a window, outlines, triangulation.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sdl/CanvasViewport.h"
#include "platform/sdl/ShapeOutline.h"
#include "platform/sdl/Triangulator.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

struct FitCase {
    int width, height;
    PixelRect area;
};

// GoogleTest finds this by argument-dependent lookup and prints the size in failure messages
// instead of raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class CanvasFitTest : public ::testing::TestWithParam<FitCase> {};

// Half the absolute cross product of two edges, so the winding of the corners does not matter:
// (0,0), (10,0), (10,10) gives 100 / 2 = 50.
float TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
}

} // namespace

// The expected areas come from the smaller of width / 720 and height / 1280. For 1000x1000 that is
// 0.78125, which makes the canvas 562.5 pixels wide, listed as 563, and leaves 437 pixels of bars
// with 218 of them on the left.
TEST_P(CanvasFitTest, CanvasIsCentredAtNineBySixteen) {
    const FitCase& c = GetParam();
    const CanvasViewport v = CanvasViewport::Fit(c.width, c.height);
    EXPECT_EQ(v.Area(), c.area);
    // The mapping goes both ways: a pointer at a drawn point lands on that canvas point.
    for (Vector2 p : {Vector2{0, 0}, Vector2{360, 640}, Vector2{719, 1279}, Vector2{12.5f, 1000.25f}}) {
        // The round trip holds only if ToPixels keeps fractions. At 720x1280 the scale is 1, so
        // rounding 12.5 to a whole pixel would already miss the tolerance.
        const Vector2 back = v.ToCanvas(v.ToPixels(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, CanvasFitTest,
                         ::testing::Values(FitCase{720, 1280, {0, 0, 720, 1280}},   // exact
                                           FitCase{360, 640, {0, 0, 360, 640}},     // half size
                                           FitCase{1000, 1000, {218, 0, 563, 1000}}, // square: bars left and right
                                           FitCase{1920, 1080, {656, 0, 608, 1080}}, // landscape fullscreen
                                           FitCase{720, 1600, {0, 160, 720, 1280}},  // taller phone: bars above and below
                                           FitCase{0, 0, {0, 0, 1, 1}}),             // minimised: no division by zero
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             // Parameterised test names must be unique and may not contain spaces
                             // or punctuation, hence "1000x1000".
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(CanvasViewportTest, WindowPointsMapToTheCanvasOnAnyPixelDensity) {
    struct Case {
        const char* what;
        int windowW, windowH, outputW, outputH;
        Vector2 point, canvas;
    };
    // In the square window, point 250 is pixel 500. The canvas area starts at 218 and is 563 wide,
    // so that is 282 / 563 of the way across, about 360.6 units against the expected 360. With an
    // output size of zero the window size stands in for it: 90 of 360 points becomes 180 of 720
    // units.
    const Case cases[] = {
        {"one pixel a point", 360, 640, 360, 640, {180, 320}, {360, 640}},
        {"two pixels a point", 360, 640, 720, 1280, {180, 320}, {360, 640}},
        {"two pixels a point, square window", 500, 500, 1000, 1000, {250, 0}, {360, 0}},
        {"no output size known", 360, 640, 0, 0, {90, 160}, {180, 320}},
    };
    for (const Case& c : cases) {
        const Vector2 p = CanvasViewport::WindowPointToCanvas(c.point, c.windowW, c.windowH, c.outputW, c.outputH);
        // Within the bars' whole-pixel rounding (under one pixel, here under 1.3 units).
        EXPECT_NEAR(p.x, c.canvas.x, 1.3f) << c.what;
        EXPECT_NEAR(p.y, c.canvas.y, 1.3f) << c.what;
    }
}

TEST(CanvasViewportTest, CanvasRectanglesMapBackToWindowPoints) {
    // Two pixels a point, bars left and right: the round trip lands where it started.
    const Rect field{160, 300, 400, 80};
    // One window point here spans 1280 / 500 = 2.56 canvas units. Rounding the rectangle to whole
    // points could shift an edge by up to 1.28 units, far beyond the 0.01 allowed below, so the
    // result has to stay fractional.
    const Rect w = CanvasViewport::CanvasToWindowRect(field, 500, 500, 1000, 1000);
    const Vector2 topLeft = CanvasViewport::WindowPointToCanvas({w.x, w.y}, 500, 500, 1000, 1000);
    const Vector2 bottomRight = CanvasViewport::WindowPointToCanvas({w.x + w.w, w.y + w.h}, 500, 500, 1000, 1000);
    EXPECT_NEAR(topLeft.x, field.x, 0.01f);
    EXPECT_NEAR(topLeft.y, field.y, 0.01f);
    EXPECT_NEAR(bottomRight.x, field.x + field.w, 0.01f);
    EXPECT_NEAR(bottomRight.y, field.y + field.h, 0.01f);
    // 400 units come to about 156 points. This catches a conversion that returns its input
    // unchanged.
    EXPECT_LT(w.w, field.w) << "a 500-point window is smaller than the canvas";
}

TEST(CanvasViewportTest, PointerInTheBarsMapsOutsideTheCanvas) {
    const CanvasViewport v = CanvasViewport::Fit(1000, 1000);
    // The canvas covers pixels 218 to 781 here, so 10 and 990 lie in the bars. ToCanvas must not
    // clamp, or a press in a bar would count as one on the canvas edge.
    EXPECT_LT(v.ToCanvas({10, 500}).x, 0.0f);
    EXPECT_GT(v.ToCanvas({990, 500}).x, CanvasWidth);
}

struct PolygonCase {
    const char* name;
    std::vector<Vector2> points;
    float area;        // of the outline
    int maxTriangles;  // at most points - 2
};

void PrintTo(const PolygonCase& c, std::ostream* os) { *os << c.name; }

class TriangulatorTest : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(TriangulatorTest, TrianglesCoverTheOutlineExactly) {
    const PolygonCase& c = GetParam();
    const auto indices = Triangulator::Triangulate(c.points.data(), static_cast<int>(c.points.size()));
    ASSERT_EQ(indices.size() % 3, 0u);
    // An upper bound rather than an exact count, because a repeated point or one on a straight
    // edge adds no area. The "point on an edge" square has five points and a limit of three, yet
    // two triangles can cover it.
    EXPECT_LE(static_cast<int>(indices.size() / 3), c.maxTriangles);
    float sum = 0;
    for (size_t i = 0; i < indices.size(); i += 3)
        sum += TriangleArea(c.points[indices[i]], c.points[indices[i + 1]], c.points[indices[i + 2]]);
    // Equal areas with no triangle outside: any overlap or spill would add to the sum.
    EXPECT_NEAR(sum, c.area, c.area * 1e-4f + 1e-3f) << c.name;
}

// Areas are worked out by hand. The L is a 2x5 column plus a 3x2 foot, 10 + 6 = 16. The arrow is a
// triangle of 50 less a notch of 15. The comb is a 5x1 base plus three 1x4 teeth, 5 + 12 = 17.
// Outlines with no area allow no triangles at all.
INSTANTIATE_TEST_SUITE_P(
    Outlines, TriangulatorTest,
    ::testing::Values(
        PolygonCase{"square clockwise on screen", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100, 2},
        PolygonCase{"square the other way", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 100, 2},
        PolygonCase{"L shape", {{0, 0}, {2, 0}, {2, 3}, {5, 3}, {5, 5}, {0, 5}}, 16, 4},
        PolygonCase{"arrow with a deep notch", {{0, 0}, {10, 5}, {0, 10}, {3, 5}}, 35, 2},
        PolygonCase{"point on an edge", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, 100, 3},
        PolygonCase{"repeated point", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}, 100, 3},
        PolygonCase{"comb", {{0, 0}, {1, 0}, {1, 4}, {2, 4}, {2, 0}, {3, 0}, {3, 4}, {4, 4}, {4, 0}, {5, 0}, {5, 5}, {0, 5}},
                    17, 10},
        PolygonCase{"all on one line", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0, 0},
        PolygonCase{"two points", {{0, 0}, {1, 1}}, 0, 0}),
    [](const ::testing::TestParamInfo<PolygonCase>& info) {
        std::string n = info.param.name;
        // Turns "L shape" into "L_shape", as test names cannot hold spaces. The cast matters
        // because isalnum is undefined for negative char values. Case names must still differ
        // after the replacement.
        for (char& ch : n) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Two edges of the bowtie cross at (5, 5), so no area is checked, only that the call returns with
// at most two triangles. A null pointer must give an empty result even when the count says 5.
TEST(TriangulatorTest, SelfCrossingOutlineEndsWithoutHanging) {
    const Vector2 bowtie[] = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    const auto indices = Triangulator::Triangulate(bowtie, 4);
    EXPECT_LE(indices.size(), 6u);
    EXPECT_TRUE(Triangulator::Triangulate(nullptr, 5).empty());
}

namespace {

// Rows must never overlap (a translucent shape would be darker there) and must stay in bounds.
void ExpectDisjointRows(const std::vector<PixelRect>& rows, const char* what) {
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_GT(rows[i].w, 0) << what;
        EXPECT_GT(rows[i].h, 0) << what;
        for (size_t j = i + 1; j < rows.size(); ++j) {
            const PixelRect& a = rows[i];
            const PixelRect& b = rows[j];
            // The comparisons are strict because the far edges are exclusive: a row ending at y =
            // 1 and the next starting at y = 1 touch without overlapping.
            const bool overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
            EXPECT_FALSE(overlap) << what << ": rows " << i << " and " << j;
        }
    }
}

// Adds up the rectangles' areas, which equals the number of distinct pixels only when they are
// disjoint. Callers therefore check with ExpectDisjointRows first.
long CoveredPixels(const std::vector<PixelRect>& rows) {
    long n = 0;
    for (const PixelRect& r : rows) n += static_cast<long>(r.w) * r.h;
    return n;
}

} // namespace

TEST(ShapeOutlineTest, CircleRowsCoverTheDiscOnce) {
    struct Case {
        Vector2 center;
        float radius;
    };
    for (const Case& c : {Case{{100, 100}, 40}, Case{{50.5f, 20.25f}, 7.3f}, Case{{0, 0}, 200}, Case{{10, 10}, 0.6f}}) {
        const auto rows = ShapeOutline::CircleRows(c.center, c.radius);
        ExpectDisjointRows(rows, "circle");
        const double area = 3.14159265 * c.radius * c.radius;
        // Whole pixels can only approximate the disc along its rim, so the allowed error grows
        // with the circumference: radius 40 has an area of about 5027 and a tolerance of about
        // 253.
        EXPECT_NEAR(static_cast<double>(CoveredPixels(rows)), area, 2.0 * 3.14159265 * c.radius + 2) << c.radius;
        for (const PixelRect& r : rows) {
            EXPECT_GE(r.y, std::floor(c.center.y - c.radius));
            EXPECT_LE(r.y + r.h, std::ceil(c.center.y + c.radius));
        }
    }
    EXPECT_TRUE(ShapeOutline::CircleRows({5, 5}, 0).empty());
    EXPECT_TRUE(ShapeOutline::CircleRows({5, 5}, -3).empty());
}

TEST(ShapeOutlineTest, RoundRectRowsFillTheBoxWithoutSeams) {
    struct Case {
        const char* what;
        Rect rect;
        float radius;
    };
    // A radius of 500 exceeds half of either side, so it has to be limited to fit the box. The odd
    // height of 5 has a middle row belonging to neither half, which must be neither skipped nor
    // emitted twice.
    const Case cases[] = {
        {"ordinary", {10, 20, 100, 40}, 8},
        {"capsule, even height", {0, 0, 150, 100}, 500},
        {"capsule, odd height", {0, 0, 40, 5}, 500},
        {"circle", {0, 0, 50, 50}, 25},
        {"fractional edges", {10.4f, 20.6f, 30.3f, 10.2f}, 3.5f},
        {"no radius", {5, 5, 30, 10}, 0},
        {"negative radius", {5, 5, 30, 10}, -3},
    };
    for (const Case& c : cases) {
        const auto rows = ShapeOutline::RoundRectRows(c.rect, c.radius);
        ExpectDisjointRows(rows, c.what);
        // The box's edges are rounded, not its size. For the fractional case x runs from 10.4 to
        // 40.7, giving 10 to 41 and a width of 31, where rounding 30.3 alone would give 30.
        const int x0 = static_cast<int>(std::lround(c.rect.x)), y0 = static_cast<int>(std::lround(c.rect.y));
        const int x1 = static_cast<int>(std::lround(c.rect.x + c.rect.w));
        const int y1 = static_cast<int>(std::lround(c.rect.y + c.rect.h));
        // Every pixel row of the box is filled, within the box; a seam would leave a row empty.
        std::vector<int> perRow(static_cast<size_t>(y1 - y0), 0);
        for (const PixelRect& r : rows) {
            EXPECT_GE(r.x, x0) << c.what;
            EXPECT_LE(r.x + r.w, x1) << c.what;
            for (int y = r.y; y < r.y + r.h; ++y) ++perRow[static_cast<size_t>(y - y0)];
        }
        // Exactly one span per pixel row: 0 is a seam, and 2 means the row was split or drawn
        // twice.
        for (size_t y = 0; y < perRow.size(); ++y) EXPECT_EQ(perRow[y], 1) << c.what << ", row " << y;
    }
    EXPECT_EQ(ShapeOutline::RoundRectRows({0, 0, 30, 10}, 0).size(), 1u) << "a plain box is one rectangle";
    EXPECT_TRUE(ShapeOutline::RoundRectRows({0, 0, 0, 10}, 4).empty());
}

TEST(ShapeOutlineTest, ThickLineIsAQuadOfTheThickness) {
    const auto quad = ShapeOutline::ThickLine({0, 0}, {10, 0}, 4);
    ASSERT_EQ(quad.size(), 4u);
    // Corners 0 and 3 must sit at the same end of the line, so their distance is the thickness 4
    // and not the length 10. A line of zero length has no direction to widen across and gives no
    // quad.
    EXPECT_NEAR(Vector2::Distance(quad[0], quad[3]), 4.0f, 1e-4f);
    EXPECT_TRUE(ShapeOutline::ThickLine({3, 3}, {3, 3}, 4).empty());
}
