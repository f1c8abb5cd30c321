// A real spot-1 expedition (seed 9) in English, its board's auto mode off, for the tests of the
// rooms played inside it (event rooms, the expedition shop).
#pragma once
#include <memory>

#include <gtest/gtest.h>

#include "battle/BattleAutoRun.h"
#include "battle/BattleController.h"
#include "engine/ui/Localization.h"
#include "harness/FrameworkFixture.h"
#include "puzzle/PuzzleBoard.h"

class SpotRunFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Engine::Localization::SetLanguage("English");
        run = std::make_unique<Korvane::BattleAutoRun>();
        ASSERT_TRUE(run->Enter(1, 9));
        run->Board()->AutoPlay(); // off
        battle = run->Battle();
    }
    void TearDown() override {
        run.reset();
        Engine::Localization::SetLanguage("Korean");
        FrameworkFixture::TearDown();
    }
    std::unique_ptr<Korvane::BattleAutoRun> run;
    Korvane::BattleController* battle = nullptr;
};
