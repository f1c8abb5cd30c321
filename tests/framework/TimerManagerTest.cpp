#include <gtest/gtest.h>

#include "engine/GameLoop.h"
#include "framework/PoolManager.h"
#include "framework/TimerManager.h"

TEST(TimerManager, ZeroDurationEndsInFirstPass) {
    Engine::GameLoop::Instance().Reset();
    Nuvio::PoolManager::CreateInstance();
    auto* timers = Nuvio::TimerManager::CreateInstance();
    int ended = 0;
    timers->Spawn(0.0f, [&] { ++ended; });
    Engine::GameLoop::Instance().Step(0.1f);
    EXPECT_EQ(ended, 1);
    Nuvio::StaticInstanceRegistry::DestroyAll();
}
