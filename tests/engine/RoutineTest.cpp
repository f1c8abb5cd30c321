#include <gtest/gtest.h>

#include "engine/GameLoop.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace {
Engine::Routine Counter(int& n) {
    ++n;
    co_await Engine::NextFrame();
    ++n;
}
} // namespace

TEST(Routine, StartsEagerlyAndResumesNextFrame) {
    Engine::GameLoop::Instance().Reset();
    Engine::SceneObject owner;
    int n = 0;
    owner.StartRoutine(Counter(n));
    EXPECT_EQ(n, 1);
    Engine::GameLoop::Instance().Step(1 / 60.0f);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(owner.OwnedRoutineCount(), 0);
}
