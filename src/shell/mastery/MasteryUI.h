// The mastery window of the village: the tree of the nine masteries, placed by each node's
// column and row, with lines from each node to the ones it requires; the detail panel of the
// selected node; a tap on a node also opens the info popup at the node.
//
// Node size in the tree area: w = (area width - leftSpace - rightSpace - horizonSpace) / column,
// h = (area height - verticalSpace x (row - 1)) / row; Column1 centres at w/2 + leftSpace,
// Column2 at half the area, Column3 at 1.5w + leftSpace + horizonSpace; row r at
// h/2 + r (h + verticalSpace) from the top. The tree area stands in for the window (ours shares
// the screen with the village's header and menu bar).
#pragma once
#include <string_view>
#include <memory>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "progression/MasteryTree.h"
#include "shell/mastery/MasteryInfoView.h"
#include "shell/mastery/MasteryNodeUI.h"

namespace Korvane {

class MasteryUI : public Nuvio::BaseUI {
public:
    // What the window looks up in its layout (held to it by korvane --check-data).
    static constexpr std::string_view LayoutWidgets[] = {
        "CloseButton", "LineLayer", "MasteryDetailInfo", "NodeLayer", "textTotal"};
    MasteryUI() : Nuvio::BaseUI("MasteryUI") {}
    ~MasteryUI() override;

    float leftSpace = 20, rightSpace = 20, horizonSpace = 30, verticalSpace = 30;
    int column = 2, row = 5;

    void OnLayoutLoaded() override;
    void OnOpenStart() override;
    void OnCloseStart() override;
    bool OnBackButton() override;
    void OnClickX();

    // Selects a node in the detail panel.
    void OnSelectMastery(MasteryNodeUI* node);
    const std::vector<std::unique_ptr<MasteryNodeUI>>& Nodes() const { return _nodes; }
    MasteryNodeUI* NodeOf(MasteryType type) const;
    const MasteryTree* Tree() const { return _tree.get(); }
    MasteryInfoView& Detail() { return _detail; }

private:
    void BuildTree();
    void DrawLines();
    void Learn(MasteryType type);
    void RefreshTexts();
    void OnTapNode(MasteryNodeUI& node);

    std::shared_ptr<MasteryTree> _tree;
    std::shared_ptr<UserPlayData> _playData;
    std::vector<std::unique_ptr<MasteryNodeUI>> _nodes;
    MasteryInfoView _detail;
    MasteryNodeUI* _selected = nullptr;
    Engine::Widget* _nodeLayer = nullptr;
    Engine::Widget* _lineLayer = nullptr;
    Engine::Text* _textTotal = nullptr;
    Engine::SubscriptionId _masterySub = 0;
};

} // namespace Korvane
