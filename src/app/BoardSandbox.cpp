#include "BoardSandbox.h"

#include "BoardSandboxCurses.h"
#include "BoardSandboxHud.h"

#include <algorithm>

#include "engine/Application.h"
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
#include "puzzle/PuzzleSimpleHost.h"
#include "puzzle/PuzzleUI.h"

BoardSandbox* BoardSandbox::BuildScene(bool autoplay, const std::string& curse, bool select) {
    using Korvane::BattleState;
    Korvane::PuzzleBlock::MaxPower = SandboxMaxPower;

    auto* sandbox = Engine::World::Instance().Create<BoardSandbox>();
    // The host goes first so the board made below follows it.
    auto* battle = sandbox->AddChild<Korvane::PuzzleSimpleHost>();
    sandbox->_host = battle;
    battle->CurrentRoomType = Korvane::RoomType::Battle;
    battle->SetNowPlaying(true);
    auto* hud = sandbox->AddChild<BoardSandboxHud>(sandbox);
    hud->sortingOrder = -100; // behind the board
    auto* board = sandbox->AddChild<Korvane::PuzzleBoard>();
    sandbox->_board = board;
    board->localPosition = {BoardCentreX, BoardCentreY};
    board->comboHud = Korvane::PuzzleComboHud::CreateDefault(board);
    // No party stands below the board here (the help panel does): the trails fly up into the
    // counters' band instead of across the help text. Targets are in rows-up board units.
    constexpr float counterBand = BoardCentreY - 150.0f;
    // The height is 700 - 150 = 550 units above the board's centre. With the centre at canvas y
    // 700, that lands on y 150, inside the figure boxes the HUD draws from 70 to 220.
    board->trailTargets = {Engine::Vector2{-250.0f, counterBand}, Engine::Vector2{-125.0f, counterBand},
                           Engine::Vector2{0.0f, counterBand}, Engine::Vector2{125.0f, counterBand},
                           Engine::Vector2{250.0f, counterBand}};
    board->UseStandardSounds();
    // The board lives in the puzzle window, which answers the battle whether it is busy.
    Nuvio::UIManager::Load();
    auto* puzzleUI = Nuvio::UIManager::Instance->ShowUI<Korvane::PuzzleUI>(
        [board](Nuvio::BaseUI* window) { board->SetParent(window); });
    if (!puzzleUI) Engine::Log::Error("BoardSandbox: the puzzle window did not open; battle time stands still");
    // No current puzzle window counts as busy, so the battle waits instead of running on without a
    // board on show.
    battle->isBoardBusy = [] {
        const auto* ui = Korvane::PuzzleUI::Current();
        return !ui || ui->IsBusy();
    };
    board->Start();
    board->AddChild<Korvane::PuzzleBoardInput>(board);
    // Counts groups, not matches: one match holding a Match3 and a Match4 group adds one to each
    // grade, and empty groups are skipped.
    board->OnMatch.Subscribe([sandbox](Korvane::PuzzleMatch* match) {
        for (const auto& group : match->matchingGroups)
            if (!group->isEmpty) ++sandbox->_matchesByGrade[static_cast<int>(group->grade)];
    });
    board->OnBlockBreak.Subscribe([sandbox](Korvane::PuzzleBlockType, int) { ++sandbox->_broken; });
    board->OnComboCount.Subscribe([sandbox](int combo) { sandbox->_highestCombo = std::max(sandbox->_highestCombo, combo); });

    // An unknown name is only logged: the scene still plays, with _curses left null, which is what
    // the later checks and PlayHeadless test for.
    if (!curse.empty()) {
        if (auto kinds = BoardSandboxCurses::Parse(curse)) sandbox->_curses = board->AddChild<BoardSandboxCurses>(board, *kinds);
        else Engine::Log::Error("BoardSandbox: unknown curse '" + curse + "'");
    }

    battle->SetGameState(BattleState::Ready);
    battle->SetGameState(BattleState::PlayRoom);
    if (sandbox->_curses) sandbox->_curses->CastNext();
    // The first pick ends the select mode, so just one block gains power.
    if (select)
        board->StartBlockSelectMode([board](Korvane::PuzzleBlock* picked) {
            picked->SetPower(picked->Power + 1, true);
            board->EndBlockSelectMode();
        });
    if (autoplay) board->AutoPlay();
    return sandbox;
}

std::string BoardSandbox::PlayHeadless(std::int64_t frames, bool autoplay, const std::string& curse,
                                       const std::function<void()>& afterBuild, const std::function<bool()>& stop) {
    BoardSandbox* sandbox = BuildScene(autoplay, curse);
    if (afterBuild) afterBuild();
    // The stop test comes before each step, so zero frames play nothing and a stop that is already
    // true ends the run at once. A given `stop` replaces the quit check; it does not add to it.
    for (std::int64_t i = 0; i < frames && !(stop ? stop() : Engine::Application::QuitRequested()); ++i)
        Engine::GameLoop::Instance().Step(Engine::Time::fixedStep);
    if (!sandbox->_curses) return sandbox->Summary();
    return sandbox->Summary() + ", " + sandbox->_curses->Summary();
}

int BoardSandbox::MatchesOfGrade(int grade) const {
    // A grade that never matched has no entry; find reports it as 0 without adding one, which
    // operator[] could not do in a const method.
    auto it = _matchesByGrade.find(grade);
    return it == _matchesByGrade.end() ? 0 : it->second;
}

BoardSandbox::Figures BoardSandbox::CurrentFigures() const {
    Figures figures;
    figures.turns = _board->TurnCount;
    figures.shuffles = _board->ShuffleCount();
    figures.combo = _highestCombo;
    figures.broken = _broken;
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
