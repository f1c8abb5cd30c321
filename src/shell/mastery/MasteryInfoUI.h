// The mastery info popup, opened by a tap on a node of the tree and placed beside it inside the
// screen: the same content as the detail panel, with its own learn button. The dim around it
// and its close button close it; it follows every mastery change while open.
#pragma once
#include <string_view>
#include <memory>

#include "framework/ui/BaseUI.h"
#include "progression/MasteryTree.h"
#include "shell/mastery/MasteryInfoView.h"

namespace Korvane {

class MasteryInfoUI : public Nuvio::BaseUI {
public:
    // What the window looks up in its layout (held to it by korvane --check-data).
    static constexpr std::string_view LayoutWidgets[] = {
        "CloseButton", "Dim", "InfoFrame"};
    MasteryInfoUI() : Nuvio::BaseUI("MasteryInfoUI") {}
    ~MasteryInfoUI() override;

    void OnLayoutLoaded() override;
    void OnCloseStart() override;
    bool OnBackButton() override;
    // Shows `type` next to the tapped node's rectangle.
    void SetMastery(std::shared_ptr<const MasteryTree> tree, MasteryType type, const Engine::Rect& nodeRect);
    MasteryInfoView& View() { return _view; }

private:
    void Refresh();
    void Unsubscribe();

    MasteryInfoView _view;
    std::shared_ptr<const MasteryTree> _tree;
    std::shared_ptr<UserPlayData> _playData;
    MasteryType _type = MasteryType::None;
    Engine::Widget* _frame = nullptr;
    Engine::SubscriptionId _sub = 0;
};

} // namespace Korvane
