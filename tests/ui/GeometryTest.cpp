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

namespace {

// A widget that shifts its children, as a scrolled list does.
class Shifting : public Engine::Widget {
public:
    Vector2 shift;
    Vector2 ChildOffset() const override { return shift; }
};

// The layout rectangle by its definition: inside the parent's, moved by the parent's shift.
Rect ByDefinition(const Engine::Widget& w) {
    const Engine::Widget* p = w.ParentWidget();
    if (!p) return w.RectIn({0, 0, Engine::CanvasWidth, Engine::CanvasHeight});
    const Rect r = ByDefinition(*p);
    const Vector2 s = p->ChildOffset();
    return w.RectIn({r.x + s.x, r.y + s.y, r.w, r.h});
}

} // namespace

// Layout rectangles are found in one pass down a chain of bounded length and level by level
// beyond it: both must give exactly the rectangle of the definition, at every depth.
TEST_F(GeometryTest, LayoutRectsMatchTheirDefinitionAtAnyDepth) {
    for (int depth : {1, 2, 47, 48, 49, 50, 97, 130}) {
        Engine::Widget* w = Engine::World::Instance().Create<Engine::Canvas>();
        std::vector<Engine::Widget*> chain{w};
        for (int i = 1; i < depth; ++i) {
            auto* next = w->AddChild<Shifting>();
            next->anchorMin = {0.1f * static_cast<float>(i % 3), 0.05f};
            next->anchorMax = {0.9f, 0.7f + 0.1f * static_cast<float>(i % 2)};
            next->pivot = {0.3f, 0.6f};
            next->sizeDelta = {-3.0f * static_cast<float>(i % 5), 7.5f};
            next->localPosition = {1.25f * static_cast<float>(i), -0.5f};
            next->shift = {0.0f, -2.0f * static_cast<float>(i % 4)};
            w = next;
            chain.push_back(w);
        }
        for (Engine::Widget* level : chain)
            ASSERT_EQ(level->LayoutRect(), ByDefinition(*level)) << "depth " << depth;
    }
}
