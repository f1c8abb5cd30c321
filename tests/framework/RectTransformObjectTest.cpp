// Objects placed on a window find the rectangle they sit in and their parent's once, and keep them;
// a pooled copy spawned again looks anew.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "framework/BaseRectTransformObject.h"
#include "framework/RectTransformObject.h"
#include "harness/FrameworkFixture.h"

namespace {

class RectTransformObjectTest : public FrameworkFixture {};

// The holder in between is a plain scene object without a rectangle, so the search has to pass
// over it to reach the panel.
TEST_F(RectTransformObjectTest, TheRectanglesAreReadOnceFromTheNearestWidgetAbove) {
    auto* panel = Engine::World::Instance().Create<Engine::Widget>("Panel");
    panel->Place({0.5f, 0.5f}, {0, 0}, {200, 100});
    auto* holder = panel->AddChild<Engine::SceneObject>("Holder");
    auto* marker = holder->AddChild<Nuvio::RectTransformObject>();
    // Taken before the panel is resized, so that the later check compares against the old size.
    const Engine::Rect expected = panel->ScreenRect();
    EXPECT_EQ(marker->RectTransform(), expected);
    EXPECT_EQ(marker->ParentRectTransform(), panel->ParentRect());
    panel->sizeDelta = {50, 50};
    EXPECT_EQ(marker->RectTransform(), expected) << "kept from the first request";

    auto* loose = Engine::World::Instance().Create<Nuvio::RectTransformObject>();
    EXPECT_EQ(loose->RectTransform(), (Engine::Rect{0, 0, Engine::CanvasWidth, Engine::CanvasHeight}))
        << "outside any window: the canvas";
}

TEST_F(RectTransformObjectTest, APooledCopyLooksAgainWhenItIsSpawned) {
    auto* panel = Engine::World::Instance().Create<Engine::Widget>("Panel");
    panel->Place({0.5f, 0.5f}, {0, 0}, {200, 100});
    auto* source = Engine::World::Instance().Create<Nuvio::Poolable<Nuvio::BaseRectTransformObject, Nuvio::BaseRectTransformObject>>("Label");
    source->SetActive(false);
    // The pool starts with a single copy, so the second spawn has to hand back the same object.
    // The test needs that to show a kept rectangle being dropped.
    source->RegistPool(1, 1);
    auto* copy = source->Spawn<Nuvio::BaseRectTransformObject>();
    ASSERT_NE(copy, nullptr);
    // The parent must be set before the first request, because that request fixes the rectangle
    // until the next spawn.
    copy->SetParent(panel);
    const Engine::Rect first = copy->RectTransform();
    EXPECT_EQ(first, panel->ScreenRect());
    copy->Despawn();
    panel->sizeDelta = {40, 40};
    auto* again = source->Spawn<Nuvio::BaseRectTransformObject>();
    ASSERT_EQ(again, copy);
    again->SetParent(panel);
    EXPECT_EQ(again->RectTransform(), panel->ScreenRect());
    // The panel shrank from 200 by 100 to 40 by 40 in between, so a rectangle kept from the first
    // use would be caught here.
    EXPECT_NE(again->RectTransform(), first);
}

} // namespace
