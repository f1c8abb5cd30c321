// The renderer's pure geometry: where the canvas sits in a window, outlines, triangulation.
#include <gtest/gtest.h>

#include <cmath>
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

class CanvasFitTest : public ::testing::TestWithParam<FitCase> {};

float TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
}

} // namespace

TEST_P(CanvasFitTest, CanvasIsCentredAtNineBySixteen) {
    const FitCase& c = GetParam();
    const CanvasViewport v = CanvasViewport::Fit(c.width, c.height);
    EXPECT_EQ(v.Area(), c.area);
    // The mapping goes both ways: a pointer at a drawn point lands on that canvas point.
    for (Vector2 p : {Vector2{0, 0}, Vector2{360, 640}, Vector2{719, 1279}, Vector2{12.5f, 1000.25f}}) {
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
                                           FitCase{0, 0, {0, 0, 1, 1}}));            // minimised: no division by zero

TEST(CanvasViewportTest, PointerInTheBarsMapsOutsideTheCanvas) {
    const CanvasViewport v = CanvasViewport::Fit(1000, 1000);
    EXPECT_LT(v.ToCanvas({10, 500}).x, 0.0f);
    EXPECT_GT(v.ToCanvas({990, 500}).x, CanvasWidth);
}

struct PolygonCase {
    const char* name;
    std::vector<Vector2> points;
    float area;        // of the outline
    int maxTriangles;  // at most points - 2
};

class TriangulatorTest : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(TriangulatorTest, TrianglesCoverTheOutlineExactly) {
    const PolygonCase& c = GetParam();
    const auto indices = Triangulator::Triangulate(c.points.data(), static_cast<int>(c.points.size()));
    ASSERT_EQ(indices.size() % 3, 0u);
    EXPECT_LE(static_cast<int>(indices.size() / 3), c.maxTriangles);
    float sum = 0;
    for (size_t i = 0; i < indices.size(); i += 3)
        sum += TriangleArea(c.points[indices[i]], c.points[indices[i + 1]], c.points[indices[i + 2]]);
    // Equal areas with no triangle outside: any overlap or spill would add to the sum.
    EXPECT_NEAR(sum, c.area, c.area * 1e-4f + 1e-3f) << c.name;
}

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
        for (char& ch : n) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(TriangulatorTest, SelfCrossingOutlineEndsWithoutHanging) {
    const Vector2 bowtie[] = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    const auto indices = Triangulator::Triangulate(bowtie, 4);
    EXPECT_LE(indices.size(), 6u);
    EXPECT_TRUE(Triangulator::Triangulate(nullptr, 5).empty());
}

TEST(ShapeOutlineTest, CircleSegmentsGrowWithSizeWithinLimits) {
    EXPECT_EQ(ShapeOutline::CircleSegments(0), 8);
    EXPECT_EQ(ShapeOutline::CircleSegments(1e6f), 256);
    EXPECT_LT(ShapeOutline::CircleSegments(10), ShapeOutline::CircleSegments(100));
}

TEST(ShapeOutlineTest, RoundRectStaysInsideItsRectangle) {
    struct Case {
        Rect rect;
        float radius;
    };
    for (const Case& c : {Case{{10, 20, 100, 40}, 8}, Case{{10, 20, 100, 40}, 500}, Case{{0, 0, 50, 50}, 25},
                          Case{{5, 5, 30, 10}, -3}}) {
        const auto pts = ShapeOutline::RoundRect(c.rect, c.radius, 6);
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (Vector2 p : pts) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        EXPECT_NEAR(minX, c.rect.x, 1e-3f);
        EXPECT_NEAR(maxX, c.rect.x + c.rect.w, 1e-3f);
        EXPECT_NEAR(minY, c.rect.y, 1e-3f);
        EXPECT_NEAR(maxY, c.rect.y + c.rect.h, 1e-3f);
        EXPECT_GT(Triangulator::SignedArea2(pts.data(), static_cast<int>(pts.size())), 0.0f); // one winding
    }
    EXPECT_EQ(ShapeOutline::RoundRect({0, 0, 10, 10}, 0, 6).size(), 4u);
}

TEST(ShapeOutlineTest, ThickLineIsAQuadOfTheThickness) {
    const auto quad = ShapeOutline::ThickLine({0, 0}, {10, 0}, 4);
    ASSERT_EQ(quad.size(), 4u);
    EXPECT_NEAR(Vector2::Distance(quad[0], quad[3]), 4.0f, 1e-4f);
    EXPECT_TRUE(ShapeOutline::ThickLine({3, 3}, {3, 3}, 4).empty());
}
