/*
 * Binds one copied template to a mastery and keeps its look in step with the play data. Bind
 * stores the node, finds the widgets, subscribes to mastery changes and draws once; after that
 * Refresh derives the state from the tree and recolours the widgets. Refresh also lights the lines
 * that start at this node, which the window adds after Bind. The tree is held by plain pointer and
 * must outlive the node, while the play data is held weakly.
 */
#include "shell/mastery/MasteryNodeUI.h"

#include <algorithm>

#include "engine/ui/Localization.h"
#include "engine/ui/Palette.h"
#include "framework/localization/Korvane_String.h"
#include "shell/mastery/MasteryLineUI.h"

namespace Korvane {

namespace {

// A name the palette cannot resolve falls back to a default-constructed colour.
Engine::Color Named(const char* name) { return Engine::Palette::Resolve(name).value_or(Engine::Color{}); }

// Fill, border and text colours of each state: locked is dark and dim with a lock, open has a
// green edge, learned a gold edge, the top a gold face.
struct Look {
    const char* fill;
    const char* border;
    const char* text;
    const char* level;
};
Look LookOf(MasteryNodeState state) {
    switch (state) {
    case MasteryNodeState::Locked: return {"#1C1926", "#3A3548", "textDim", "textDim"};
    case MasteryNodeState::Available: return {"slate", "#4FB487", "text", "text"};
    case MasteryNodeState::Learned: return {"panelLight", "gold", "text", "goldLight"};
    // Maxed ends up here, as does a state without a case of its own.
    default: return {"gold", "goldLight", "textDark", "textDark"};
    }
}

} // namespace

MasteryNodeUI::~MasteryNodeUI() {
    // The play data may be gone before the node; then the lock fails and there is no event left to
    // unsubscribe from.
    if (auto data = _playData.lock(); data && _sub) data->mastery.OnMasteryChangeCallback.Unsubscribe(_sub);
}

bool MasteryNodeUI::Bind(Engine::Widget* copy, const MasteryNode& node, const MasteryTree& tree,
                         std::shared_ptr<UserPlayData> playData, std::function<void(MasteryNodeUI&)> onTap) {
    _node = node;
    _tree = &tree;
    _playData = playData;
    root = dynamic_cast<Engine::Button*>(copy);
    if (!root) return false;
    root->SetName("MasteryNode_" + Engine::EnumToString(node.id));
    textName = root->FindByName<Engine::Text>("textName");
    textLevel = root->FindByName<Engine::Text>("textLevel");
    imageIcon = root->FindByName<Engine::Image>("imageIcon");
    lockIcon = root->FindByName("lockIcon");
    selectObject = root->FindByName("selectObject");
    if (imageIcon) imageIcon->image = MasteryTree::GetMasteryIcon(node.id);
    // The click and mastery callbacks capture this, so a bound node must stay at its address; the
    // window therefore holds its nodes through unique_ptr.
    root->onClick.Subscribe([this, onTap] { onTap(*this); });
    if (playData)
        // Every change counts, not only its own and its prerequisites': the total of all levels
        // opens rows as well.
        _sub = playData->mastery.OnMasteryChangeCallback.Subscribe([this](MasteryType, int) { Refresh(); });
    // The first draw happens before any line exists, so whoever fills lines has to call Refresh
    // again. It also runs when a widget is missing, which is why Refresh tests each one before
    // use.
    Refresh();
    return textName && textLevel && imageIcon && lockIcon && selectObject;
}

void MasteryNodeUI::Refresh() {
    auto data = _playData.lock();
    if (!data || !root) return;
    const int level = data->mastery.GetMasteryLevel(_node.id);
    // The state is worked out afresh from the whole play data, since a level gained elsewhere can
    // unlock this node without changing its own level.
    _state = _tree->State(_node.id, *data);
    const Look look = LookOf(_state);
    root->color = Named(look.fill);
    root->borderColor = Named(look.border);
    if (textName) {
        textName->SetText(MasteryTree::GetMasteryName(_node.id));
        textName->color = Named(look.text);
    }
    if (textLevel) {
        textLevel->SetText(_state == MasteryNodeState::Maxed ? "Lv." + Engine::Localization::Get("UI/Max")
                                                             : Nuvio::Korvane_String::ToLevelString(level));
        textLevel->color = Named(look.level);
    }
    if (lockIcon) lockIcon->Show(_state == MasteryNodeState::Locked);
    if (imageIcon) imageIcon->alpha = _state == MasteryNodeState::Locked ? 0.45f : 1.0f;
    // A line is lit by the level of the prerequisite at its far end, whatever the state of this
    // node: with one of two prerequisites learned, one line is gold and the other dim.
    for (MasteryLineUI* line : lines)
        if (line && line->connected) line->lit = data->mastery.GetMasteryLevel(line->connected->Type()) > 0;
}

void MasteryNodeUI::SetSelected(bool selected) {
    if (selectObject) selectObject->Show(selected);
}

} // namespace Korvane
