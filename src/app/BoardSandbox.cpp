#include "BoardSandbox.h"

#include "BoardSandboxHud.h"

#include <algorithm>

#include "battle/BattleController.h"
#include "battle/BattleRecorder.h"
#include "data/SoundNames.h"
#include "engine/GameLoop.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "framework/ui/UIManager.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzleBoardInput.h"
#include "puzzle/PuzzleComboHud.h"
#include "puzzle/PuzzleMatch.h"
#include "puzzle/PuzzleUI.h"

BoardSandbox* BoardSandbox::BuildScene(bool autoplay) {
    using Korvane::BattleController;
    auto* battle = BattleController::CreateInstance();
    Korvane::BattleRecorder::CreateInstance();
    battle->CurrentRoomNumber = 1;
    battle->CurrentRoomType = Korvane::RoomType::Battle;
    battle->SetNowPlaying(true);
    Korvane::PuzzleBlock::MaxPower = SandboxMaxPower;

    auto* sandbox = Engine::World::Instance().Create<BoardSandbox>();
    auto* hud = sandbox->AddChild<BoardSandboxHud>(sandbox);
    hud->sortingOrder = -100; // behind the board
    auto* board = sandbox->AddChild<Korvane::PuzzleBoard>();
    sandbox->_board = board;
    board->localPosition = {BoardCentreX, BoardCentreY};
    board->comboHud = Korvane::PuzzleComboHud::CreateDefault(board);
    board->blockBreakSound.assign(Korvane::SoundNames::BlockBreak.begin(), Korvane::SoundNames::BlockBreak.end());
    board->blockMoveDoneSound = Korvane::SoundNames::BlockFall;
    board->blockPowerUp = Korvane::SoundNames::BlockPowerUp;
    // The board lives in the puzzle window, which answers the battle whether it is busy.
    Nuvio::UIManager::Load();
    auto* puzzleUI = Nuvio::UIManager::Instance->ShowUI<Korvane::PuzzleUI>(
        [board](Nuvio::BaseUI* window) { board->SetParent(window); });
    if (!puzzleUI) Engine::Log::Error("BoardSandbox: the puzzle window did not open; battle time stands still");
    battle->isPuzzleBusy = [] {
        const auto* ui = Nuvio::UIManager::Instance ? Nuvio::UIManager::Instance->GetUI<Korvane::PuzzleUI>() : nullptr;
        return !ui || ui->IsBusy();
    };
    board->Start();
    board->AddChild<Korvane::PuzzleBoardInput>(board);
    board->OnMatch.Subscribe([sandbox](Korvane::PuzzleMatch* match) {
        for (const auto& group : match->matchingGroups)
            if (!group->isEmpty) ++sandbox->_matchesByGrade[static_cast<int>(group->grade)];
    });

    battle->SetGameState(BattleController::BattleState::Ready);
    battle->SetGameState(BattleController::BattleState::PlayRoom);
    if (autoplay) board->AutoPlay();
    return sandbox;
}

std::string BoardSandbox::PlayHeadless(std::int64_t frames, bool autoplay) {
    BoardSandbox* sandbox = BuildScene(autoplay);
    for (std::int64_t i = 0; i < frames; ++i) Engine::GameLoop::Instance().Step(Engine::Time::fixedStep);
    return sandbox->Summary();
}

int BoardSandbox::MatchesOfGrade(int grade) const {
    auto it = _matchesByGrade.find(grade);
    return it == _matchesByGrade.end() ? 0 : it->second;
}

BoardSandbox::Figures BoardSandbox::CurrentFigures() const {
    Figures figures;
    figures.turns = _board->TurnCount;
    figures.shuffles = _board->ShuffleCount();
    if (auto* recorder = Korvane::BattleRecorder::Instance) {
        for (const auto& [combo, times] : recorder->Combos()) figures.combo = std::max(figures.combo, combo);
        for (const auto& [type, count] : recorder->BlockCount()) figures.broken += static_cast<int>(count);
    }
    return figures;
}

std::string BoardSandbox::Summary() const {
    using Korvane::MatchGrade;
    const Figures figures = CurrentFigures();
    const int highestCombo = figures.combo, broken = figures.broken;
    return Engine::TextFormat::Of(
        "turns {0}, matches Match3 {1} Rect {2} Match4 {3} Match5 {4}, highest combo {5}, shuffles {6}, blocks broken {7}",
        _board->TurnCount, MatchesOfGrade(static_cast<int>(MatchGrade::Match3)),
        MatchesOfGrade(static_cast<int>(MatchGrade::Rect)), MatchesOfGrade(static_cast<int>(MatchGrade::Match4)),
        MatchesOfGrade(static_cast<int>(MatchGrade::Match5)), highestCombo, _board->ShuffleCount(), broken);
}
