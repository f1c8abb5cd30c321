// A board host in play and a board built from a picture, with helpers to step time and read the grid.
#pragma once
#include <string>
#include <vector>

#include "engine/Random.h"
#include "harness/FrameworkFixture.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzleBoardPicture.h"
#include "puzzle/PuzzleMatch.h"
#include "puzzle/PuzzleSimpleHost.h"

class BoardFixture : public FrameworkFixture {
protected:
    using Board = Korvane::PuzzleBoard;
    using Block = Korvane::PuzzleBlock;
    using Type = Korvane::PuzzleBlockType;
    using Dir = Korvane::BlockSwapDirection;
    using State = Korvane::BattleState;

    void SetUp() override {
        FrameworkFixture::SetUp();
        Engine::Random::Rules().Seed(1234);
        battle = Engine::World::Instance().Create<Korvane::PuzzleSimpleHost>();
        battle->SetNowPlaying(true);
        battle->SetGameState(State::PlayRoom);
    }

    Board* Make(const std::vector<std::string>& rows) {
        board = Korvane::PuzzleBoardPicture::Create(rows);
        return board;
    }
    std::vector<std::string> Picture() const { return Korvane::PuzzleBoardPicture::Read(*board); }
    Block* At(int h, int v) const { return board->GetBlock(h, v); }

    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / Engine::Time::fixedStep + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }
    // Steps until the board is idle (no removal, fall or swap running); false if it never gets there.
    bool Settle(float limitSeconds = 10.0f) {
        Engine::LogCapture quiet; // the stability test logs every busy cell it meets
        for (float t = 0.0f; t < limitSeconds; t += Engine::Time::fixedStep) {
            Frame();
            if (board->MatchingDatas().empty() && board->IsStableBoard() && board->OwnedRoutineCount() == 0) return true;
        }
        return false;
    }
    // A drag from a block's cell by (dx, dy) board units.
    void Drag(Block* block, float dx, float dy) {
        const Engine::Vector2 start = block->Position();
        block->OnBeginDrag(start);
        block->OnDrag(start + Engine::Vector2{dx, dy});
    }

    Korvane::PuzzleSimpleHost* battle = nullptr;
    Board* board = nullptr;
};
