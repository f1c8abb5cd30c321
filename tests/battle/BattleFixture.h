// A spot-1 expedition entered headless on the real board and tables, with helpers to start a room
// of a kind, step game time and reach the parts.
#pragma once
#include <memory>
#include <string>

#include "battle/BattleAutoRun.h"
#include "battle/BattleController.h"
#include "battle/EnemyBase.h"
#include "battle/GuanacoSystem.h"
#include "battle/PlayerManager.h"
#include "engine/Time.h"
#include "harness/FrameworkFixture.h"
#include "puzzle/PuzzleBoard.h"

class BattleFixture : public FrameworkFixture {
protected:
    using State = Korvane::BattleState;
    using Room = Korvane::RoomType;
    using Type = Korvane::PuzzleBlockType;

    void SetUp() override {
        FrameworkFixture::SetUp();
        run = std::make_unique<Korvane::BattleAutoRun>();
        ASSERT_TRUE(run->Enter(1, 7));
        battle = run->Battle();
        board = run->Board();
        board->AutoPlay(); // off: the tests make the moves
    }
    void TearDown() override {
        run.reset();
        FrameworkFixture::TearDown();
    }

    // Starts the next room of a kind and plays into PlayRoom (past the ready overlay).
    void StartRoom(Room kind) {
        battle->StartRoom(kind);
        Run(Korvane::BattleController::ReadyTime + 0.1f);
    }
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / Engine::Time::fixedStep + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }
    Korvane::EnemyBase* Enemy() const { return battle->enemyInfo.EnemyAvatar; }
    Korvane::BattleExpeditionInfo& Party() const { return *battle->expeditionInfo; }
    Korvane::GuanacoSystem& Guanaco() const { return *Korvane::GuanacoSystem::Instance; }

    std::unique_ptr<Korvane::BattleAutoRun> run;
    Korvane::BattleController* battle = nullptr;
    Korvane::PuzzleBoard* board = nullptr;
};
