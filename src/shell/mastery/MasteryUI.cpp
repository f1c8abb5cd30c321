/*
 * Builds the mastery tree from its graph, lays the nodes out on a grid and ties selection, detail
 * panel and total to the play data. Opening loads the data, creates the nodes, joins them with
 * lines and selects the first. A tap selects a node and also opens the popup, which shares the
 * same tree. Learning goes through the tree, and the mastery event then brings the texts up to
 * date while the nodes refresh through their own subscriptions.
 */
#include "shell/mastery/MasteryUI.h"

#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "framework/ui/UIManager.h"
#include "save/GameSave.h"
#include "shell/VillageMenu.h"
#include "shell/mastery/MasteryInfoUI.h"
#include "shell/mastery/MasteryLineUI.h"

namespace Korvane {

MasteryUI::~MasteryUI() {
    if (_playData && _masterySub) _playData->mastery.OnMasteryChangeCallback.Unsubscribe(_masterySub);
}

void MasteryUI::OnLayoutLoaded() {
    _nodeLayer = FindByName("NodeLayer");
    _lineLayer = FindByName("LineLayer");
    _textTotal = FindByName<Engine::Text>("textTotal");
    // The callback asks the panel for its mastery at the time of the click, so it learns the one
    // on display then.
    if (!_detail.Bind(FindByName("MasteryDetailInfo"), MasteryInfoView::Style::Panel,
                      [this] { Learn(_detail.Shown()); }))
        Engine::Log::Error("MasteryUI layout lacks a part of its detail panel");
    if (!_nodeLayer || !_lineLayer || !_textTotal) Engine::Log::Error("MasteryUI layout lacks its tree area or total");
    if (auto* close = FindByName<Engine::Button>("CloseButton")) close->onClick.Subscribe([this] { OnClickX(); });
}

void MasteryUI::OnOpenStart() {
    Nuvio::BaseUI::OnOpenStart();
    _playData = GameSave::CurrentPlayData;
    _tree = MasteryTree::Load();
    // Nodes are bound to the tree and the play data, so both must be set first; the lines in turn
    // need the finished nodes.
    BuildTree();
    DrawLines();
    if (_playData)
        _masterySub = _playData->mastery.OnMasteryChangeCallback.Subscribe([this](MasteryType, int) { RefreshTexts(); });
    OnSelectMastery(_nodes.empty() ? nullptr : _nodes.front().get());
    RefreshTexts();
    VillageMenu::SetVillageDrag(false);
}

// Cell sizes come from the laid-out node layer. For an area of 600 by 870 with the default
// spacing, w = (600 - 20 - 20 - 30) / 2 = 265 and h = (870 - 120) / 5 = 150. Column1 then centres
// at 152.5, Column2 at 300 and Column3 at 447.5, and row 1, counted from 0, centres at 75 + 180 =
// 255.
void MasteryUI::BuildTree() {
    if (!_nodeLayer) return;
    const Engine::Rect area = _nodeLayer->LayoutRect();
    const float w = (area.w - leftSpace - rightSpace - horizonSpace) / static_cast<float>(column);
    const float h = (area.h - verticalSpace * static_cast<float>(row - 1)) / static_cast<float>(row);
    for (const MasteryNode& node : _tree->Graph().nodes) {
        Engine::Widget* copy = InstantiateTemplate(MasteryNodeUI::TemplateName, _nodeLayer);
        if (!copy) break;
        auto ui = std::make_unique<MasteryNodeUI>();
        if (!ui->Bind(copy, node, *_tree, _playData, [this](MasteryNodeUI& n) { OnTapNode(n); }))
            Engine::Log::Error("MasteryUI: the node template lacks a part");
        float x = area.w * 0.5f;
        if (node.column == MasteryPositionColumn::Column1) x = w * 0.5f + leftSpace;
        else if (node.column == MasteryPositionColumn::Column3) x = w * 1.5f + leftSpace + horizonSpace;
        const float y = h * 0.5f + static_cast<float>(node.row) * (h + verticalSpace);
        // Anchored to one corner with the pivot in the middle, the copy takes x and y as the
        // centre of its cell and sizeDelta as its full size.
        copy->SetAnchors({0, 0}, {0, 0});
        copy->pivot = {0.5f, 0.5f};
        copy->localPosition = {x, y};
        copy->sizeDelta = {w, h};
        _nodes.push_back(std::move(ui));
    }
}

// Runs as a separate pass because a prerequisite may come later in the graph than the node that
// needs it. A prerequisite without a node on screen gets no line.
void MasteryUI::DrawLines() {
    if (!_lineLayer) return;
    for (auto& node : _nodes)
        for (MasteryType prev : node->Node().prev)
            if (MasteryNodeUI* target = NodeOf(prev)) {
                auto* line = _lineLayer->AddChild<MasteryLineUI>();
                line->Stretch();
                line->owner = node.get();
                line->connected = target;
                node->lines.push_back(line);
            }
    // Bind drew the nodes before they had lines, so a second refresh is needed to light them.
    for (auto& node : _nodes) node->Refresh();
}

MasteryNodeUI* MasteryUI::NodeOf(MasteryType type) const {
    for (const auto& node : _nodes)
        if (node->Type() == type) return node.get();
    return nullptr;
}

// The old mark is cleared before the new one is set, so selecting the same node again leaves it
// marked. A null node clears the mark and leaves the detail panel as it was.
void MasteryUI::OnSelectMastery(MasteryNodeUI* node) {
    if (_selected) _selected->SetSelected(false);
    _selected = node;
    if (_selected) _selected->SetSelected(true);
    RefreshTexts();
}

// The panel follows the tap even when no popup can be shown. The popup receives the node's screen
// rectangle to place itself by.
void MasteryUI::OnTapNode(MasteryNodeUI& node) {
    OnSelectMastery(&node);
    if (!Nuvio::UIManager::Instance) return;
    if (auto* info = Nuvio::UIManager::Instance->ShowUI<MasteryInfoUI>())
        info->SetMastery(_tree, node.Type(), node.root ? node.root->ScreenRect() : Engine::Rect{});
}

// Nothing is redrawn here: the nodes, the total and the panel wait for the mastery change event.
void MasteryUI::Learn(MasteryType type) {
    if (_tree && _playData) _tree->Learn(type, *_playData);
}

void MasteryUI::RefreshTexts() {
    if (!_playData || !_tree) return;
    if (_textTotal)
        _textTotal->SetText(Engine::TextFormat::Of(Engine::Localization::Get("Village/MasteryUI/Total"),
                                                   _playData->mastery.GetTotalMasteryLevel()));
    if (_selected) _detail.Show(*_tree, _selected->Type(), *_playData);
}

// The popup belongs to a node of this window, so it is closed along with it. Village dragging,
// switched off in OnOpenStart, is switched back on here.
void MasteryUI::OnCloseStart() {
    Nuvio::BaseUI::OnCloseStart();
    if (Nuvio::UIManager::Instance) Nuvio::UIManager::Instance->CloseUI<MasteryInfoUI>();
    VillageMenu::SetVillageDrag(true);
}

// The close and back buttons both leave through VillageMenu instead of calling Close directly.
void MasteryUI::OnClickX() { VillageMenu::Release(this); }

bool MasteryUI::OnBackButton() {
    OnClickX();
    return true;
}

} // namespace Korvane
