#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "framework/Util.h"
#include "framework/ui/Nuvio_Rect.h"
#include "harness/FrameworkFixture.h"

using namespace Nuvio;
using Engine::Rect;
using Engine::Vector2;
using GeometryTest = FrameworkFixture;

TEST(Geometry, BezierPoints) {
    const Vector2 p1{0, 0}, p2{0, 100}, p3{100, 100}, p4{100, 0};
    EXPECT_EQ(Util::GetBazier(0, p1, p2, p3, p4), p1);
    EXPECT_EQ(Util::GetBazier(1, p1, p2, p3, p4), p4);
    const Vector2 mid = Util::GetBazier(0.5f, p1, p2, p3, p4);
    EXPECT_FLOAT_EQ(mid.x, 50.0f);
    EXPECT_FLOAT_EQ(mid.y, 75.0f);
}

TEST(Geometry, SnapExtendEncapsulate) {
    EXPECT_EQ(Nuvio_Rect::Snap({1.4f, 2.6f, 10.2f, 3.3f}), (Rect{1, 3, 11, 3}));
    EXPECT_EQ(Nuvio_Rect::Snap({12, 18, 10, 10}, 10), (Rect{10, 20, 10, 10}));
    EXPECT_EQ(Nuvio_Rect::Extend({10, 10, 20, 20}, 5), (Rect{5, 5, 30, 30}));
    EXPECT_EQ(Nuvio_Rect::Extend({10, 10, 20, 20}, -15), (Rect{20, 20, 0, 0}));
    EXPECT_EQ(Nuvio_Rect::Encapsulate({0, 0, 10, 10}, {20, -5, 5, 5}), (Rect{0, -5, 25, 15}));
}

TEST_F(GeometryTest, PitInMovesInStepsUntilInsideAndEndsForOversizedTargets) {
    auto* canvas = Engine::World::Instance().Create<Engine::Canvas>();
    auto* area = canvas->AddChild<Engine::Widget>("Area");
    area->Place({0, 0}, {300, 300}, {400, 400}); // 100..500 both ways
    struct Case {
        Vector2 pos, size;
        Rect expected;
    };
    const Case cases[] = {
        {{80, 300}, {100, 100}, {100, 250, 100, 100}},  // left edge 30 -> 100 in steps of 10
        {{525, 600}, {100, 100}, {395, 400, 100, 100}}, // right and bottom edges stepped back inside
        {{300, 300}, {100, 100}, {250, 250, 100, 100}}, // already inside
        {{300, 300}, {600, 100}, {-100, 250, 600, 100}}, // wider than the area: flush right, loops end
    };
    for (const Case& c : cases) {
        auto* tip = canvas->AddChild<Engine::Widget>("Tip");
        tip->Place({0, 0}, c.pos, c.size);
        Nuvio_Rect::RectTransformPitIn(tip, area);
        EXPECT_EQ(tip->ScreenRect(), c.expected) << c.pos.x << "," << c.pos.y;
        Engine::SceneObject::DestroyImmediate(tip);
    }
}

TEST_F(GeometryTest, AttachStretchAndWorldToLocal) {
    auto* canvas = Engine::World::Instance().Create<Engine::Canvas>();
    auto* panel = canvas->AddChild<Engine::Widget>("Panel");
    panel->Place({0, 0}, {200, 300}, {100, 100});
    auto* loose = Engine::World::Instance().Create<Engine::Widget>("Loose");
    loose->localPosition = {5, 5};
    loose->localScale = {2, 2};
    Util::AttachChild(panel, loose);
    EXPECT_EQ(loose->Parent(), panel);
    EXPECT_EQ(loose->localPosition, (Vector2{0, 0}));
    EXPECT_EQ(loose->localScale, (Vector2{1, 1}));
    Util::StretchToParent(loose);
    EXPECT_EQ(loose->LayoutRect(), panel->LayoutRect());

    Engine::ViewCamera camera; // 100 canvas units per world unit, (0,0) at the canvas centre
    EXPECT_EQ(Util::WorldToLocalInRect(camera, {-1.6f, 3.4f}, *panel), (Vector2{0, 0}));
    const Vector2 local = Util::WorldToLocalInRect(camera, {-1.0f, 3.0f}, *panel);
    EXPECT_NEAR(local.x, 60.0f, 1e-3f);
    EXPECT_NEAR(local.y, 40.0f, 1e-3f);
}
