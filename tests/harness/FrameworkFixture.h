// A clean loop and fresh singletons for every test, torn down afterwards.
#pragma once
#include <gtest/gtest.h>

#include "engine/GameLoop.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/PoolManager.h"
#include "framework/StaticInstance.h"
#include "framework/TimerManager.h"

class FrameworkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleEnabled(false);
        // The loop is reset before the managers are created, and TearDown destroys them before
        // resetting it again.
        Engine::GameLoop::Instance().Reset();
        pools = Nuvio::PoolManager::CreateInstance();
        timers = Nuvio::TimerManager::CreateInstance();
    }
    void TearDown() override {
        Nuvio::StaticInstanceRegistry::DestroyAll();
        Engine::GameLoop::Instance().Reset();
    }
    void Frame(float dt = Engine::Time::fixedStep) { Engine::GameLoop::Instance().Step(dt); }

    // Both pointers are borrowed: SetUp fills them and DestroyAll ends their use. GoogleTest
    // builds a new fixture for each test, so log exists before SetUp runs.
    Nuvio::PoolManager* pools = nullptr;
    Nuvio::TimerManager* timers = nullptr;
    Engine::LogCapture log;
};
