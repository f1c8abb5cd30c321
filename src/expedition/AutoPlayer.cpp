/*
 * Drives an expedition by pressing the buttons and blocks of whatever screen is open. Loop calls
 * Step at a fixed interval, and Step tests the windows in a set order; the first one found open
 * takes the whole step, even if nothing in it could be pressed. Only with none of them open is the
 * board's auto mode considered. Between steps it carries its random stream and the time the block
 * pick was first seen.
 */
#include "expedition/AutoPlayer.h"

#include <vector>

#include "battle/BattleClearUI.h"
#include "battle/BattleController.h"
#include "engine/Time.h"
#include "expedition/AreaUI.h"
#include "expedition/BattleEventUI.h"
#include "expedition/BattleShopUI.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIProbe.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

namespace {

template <typename T>
T* OpenWindow() {
    auto* ui = Nuvio::UIManager::Instance;
    T* window = ui ? ui->GetUI<T>() : nullptr;
    // A window that exists but is hidden counts as closed, as the area map does while a room is
    // entered from it.
    return window && window->IsActivated() && window->IsShowing() ? window : nullptr;
}

Engine::Widget* Pressable(Nuvio::BaseUI& window, std::string_view name) {
    return Nuvio::UIProbe::Pressable(window.FindByName(name));
}

bool Press(Nuvio::BaseUI& window, std::string_view name) { return Nuvio::UIProbe::Press(window.FindByName(name)); }

// A tap on the block, as the finger's tap reaches it.
void Tap(PuzzleBlock* block) { block->OnPointerClick(); }

} // namespace

int AutoPlayer::DrawNextSpotIndex(Engine::Random& random, int count) {
    // A single way out takes no number from the stream, so changing this shortcut would shift
    // every later choice of a seeded run.
    return count <= 1 ? 0 : random.Range(0, count);
}

void AutoPlayer::StartAutoPlay() {
    _lastOpendUI = Nuvio::UIProbe::TopWindowName();
    _pickSeenAt = -1.0;
    // The old loop is stopped first, otherwise two loops would step side by side.
    if (_autoRoutine.IsRunning()) _autoRoutine.Stop();
    _autoRoutine = StartRoutine(Loop());
}

void AutoPlayer::StopAutoPlay() {
    if (_autoRoutine.IsRunning()) _autoRoutine.Stop();
    _autoRoutine = {};
    BattleController* battle = BattleController::Instance;
    // AutoPlay() is a toggle: Step calls it to switch the mode on, this line to switch it off. The
    // NowAutoPlaying test keeps either call from switching the wrong way.
    if (battle && battle->NowPlaying() && battle->board && battle->board->NowAutoPlaying()) battle->board->AutoPlay();
}

Engine::Routine AutoPlayer::Loop() {
    for (;;) {
        // The wait comes first, so nothing is pressed until one interval after the start.
        co_await Engine::Seconds(StepSeconds);
        Step();
    }
}

std::string AutoPlayer::Step() {
    BattleController* battle = BattleController::Instance;
    if (!battle || !battle->NowPlaying()) return {};
    PuzzleBoard* board = battle->board;
    if (OpenWindow<BattleClearUI>()) return ClearWindowStep(board);
    // The clear window is gone, so the next block pick must wait its full time again.
    _pickSeenAt = -1.0;
    if (OpenWindow<BattleEventUI>()) return EventWindowStep(board);
    if (auto* shop = OpenWindow<BattleShopUI>()) return Press(*shop, "ButtonExit") ? "shop-exit" : "";
    if (OpenWindow<AreaUI>()) return AreaMapStep();
    if (board && board->ActiveInHierarchy() && !board->NowAutoPlaying()) {
        board->AutoPlay();
        return "auto";
    }
    return {};
}

std::string AutoPlayer::ClearWindowStep(PuzzleBoard* board) {
    // Not tested for null, because Step calls this only after finding the window open.
    auto* window = OpenWindow<BattleClearUI>();
    if (Press(*window, "RoomExitButton") || Press(*window, "SpotExitButton")) return "exit";
    if (!Pressable(*window, "PickHint") || !board || !board->IsEventMode()) return {};
    // The first sight only starts the wait. Seen at 12.0 with PickWait 1, the pick is passed over
    // until a step at 13.0 or later.
    if (_pickSeenAt < 0.0) _pickSeenAt = Engine::Time::time;
    if (Engine::Time::time - _pickSeenAt < PickWait) return {};
    // Reset before the tap, so a pick still shown afterwards waits anew.
    _pickSeenAt = -1.0;
    // With the blocks in descending order, the tap goes to the strongest one that can still grow.
    for (PuzzleBlock* block : board->SelectBlocksPowerDescending(PuzzleBlockType::Shield, true))
        if (!block->IsMaxPower()) {
            Tap(block);
            return "pick";
        }
    // No shield block can take the power: the pick's own Next goes on, or the window would wait for ever.
    return Press(*window, "PickSkipButton") ? "skip-pick" : "";
}

std::string AutoPlayer::EventWindowStep(PuzzleBoard* board) {
    auto* window = OpenWindow<BattleEventUI>();
    if (Pressable(*window, "eventSelector")) {
        // Only pressable buttons are collected, so the draw runs over list places and not button
        // numbers: with Choice0 and Choice2 open, index 1 means Choice2.
        std::vector<std::string> choices;
        for (int i = 0; i < BattleEventUI::ChoiceButtons; ++i)
            if (std::string name = "Choice" + std::to_string(i); Pressable(*window, name)) choices.push_back(name);
        if (choices.empty()) return {};
        Press(*window, choices[static_cast<size_t>(_random.Range(0, static_cast<int>(choices.size())))]);
        return "choice";
    }
    if (Press(*window, "NextButton")) return "next";
    if (!board || !board->IsEventMode()) return {};
    // The board is scanned in a fixed order, so the same seed and the same selected blocks give
    // the same pick.
    std::vector<PuzzleBlock*> pickable;
    for (int h = 0; h < board->horizonCount; ++h)
        for (int v = 0; v < board->verticalCount; ++v)
            if (PuzzleBlock* block = board->GetBlock(h, v); block && block->IsSelected()) pickable.push_back(block);
    if (pickable.empty()) return {};
    Tap(pickable[static_cast<size_t>(_random.Range(0, static_cast<int>(pickable.size())))]);
    return "event-pick";
}

std::string AutoPlayer::AreaMapStep() {
    auto* window = OpenWindow<AreaUI>();
    AreaMap& map = window->Map();
    if (!map.CurrentSpot || map.IsEntering()) return {};
    const std::vector<AreaSpot*>& next = map.CurrentSpot->NextSpots();
    if (next.empty()) return {};
    AreaSpot* chosen = next[static_cast<size_t>(DrawNextSpotIndex(_random, static_cast<int>(next.size())))];
    // The spot's widget is found by its node id, such as AreaSpot10 for node 10. If the press
    // fails, the draw is already spent and the next step draws again.
    if (!Press(*window, "AreaSpot" + std::to_string(chosen->NodeId()))) return {};
    return "room";
}

} // namespace Korvane
