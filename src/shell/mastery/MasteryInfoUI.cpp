/*
 * Positions the popup against a tapped node and feeds its view from the shared play data. The
 * owner calls SetMastery after the layout is loaded; it swaps the subscription, places the frame
 * and draws. From then on each mastery change runs Refresh, including one caused by the popup's
 * own learn button.
 */
#include "shell/mastery/MasteryInfoUI.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "save/GameSave.h"

namespace Korvane {

namespace {

// The part of the canvas the popup keeps inside (below the village's header, above its menu bar).
constexpr float SafeTop = 196.0f, SafeBottom = 1124.0f, Margin = 12.0f;

} // namespace

MasteryInfoUI::~MasteryInfoUI() { Unsubscribe(); }

void MasteryInfoUI::OnLayoutLoaded() {
    _frame = FindByName("InfoFrame");
    if (!_view.Bind(_frame, MasteryInfoView::Style::Popup, [this] {
            if (_tree && _playData) _tree->Learn(_type, *_playData);
        }))
        Engine::Log::Error("MasteryInfoUI layout lacks a part");
    if (auto* close = FindByName<Engine::Button>("CloseButton")) close->onClick.Subscribe([this] { Close(); });
    if (auto* dim = FindByName<Engine::Button>("Dim")) dim->onClick.Subscribe([this] { Close(); });
}

void MasteryInfoUI::SetMastery(std::shared_ptr<const MasteryTree> tree, MasteryType type, const Engine::Rect& nodeRect) {
    // The subscription id belongs to the play data held so far, so it must be given up before
    // _playData is replaced.
    Unsubscribe();
    _tree = std::move(tree);
    _type = type;
    _playData = GameSave::CurrentPlayData;
    if (_playData)
        _sub = _playData->mastery.OnMasteryChangeCallback.Subscribe([this](MasteryType, int) { Refresh(); });
    if (_frame) {
        // Below the node when it fits, above it otherwise; always inside the safe area.
        const float height = _frame->sizeDelta.y;
        // With a node at y 900, 120 high, and a frame 400 high, top is 1032 and would end at 1432,
        // past 1124, so the frame goes above at 900 - 12 - 400 = 488.
        float top = nodeRect.y + nodeRect.h + Margin;
        if (top + height > SafeBottom) top = nodeRect.y - Margin - height;
        // std::clamp needs its lower bound not above its upper one, so the frame may be at most
        // 1124 - 196 = 928 high.
        _frame->localPosition.y = std::clamp(top, SafeTop, SafeBottom - height);
    }
    Refresh();
}

void MasteryInfoUI::Refresh() {
    if (_tree && _playData) _view.Show(*_tree, _type, *_playData);
}

void MasteryInfoUI::Unsubscribe() {
    if (_playData && _sub) _playData->mastery.OnMasteryChangeCallback.Unsubscribe(_sub);
    // Clearing the id makes a second call harmless, as when the destructor runs after
    // OnCloseStart.
    _sub = 0;
}

void MasteryInfoUI::OnCloseStart() {
    Nuvio::BaseUI::OnCloseStart();
    Unsubscribe();
}

bool MasteryInfoUI::OnBackButton() {
    Close();
    return true;
}

} // namespace Korvane
