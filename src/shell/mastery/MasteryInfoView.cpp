/*
 * Fills one group of widgets with the state of a single mastery, for two window styles. Bind looks
 * the widgets up by name and hooks the learn button; Show then reads the player's level, the
 * tree's rows and its learn check, and writes them out. Nothing here listens for changes, so the
 * owner calls Show again after each one, and Shown tells a learn callback which mastery was drawn
 * last.
 */
#include "shell/mastery/MasteryInfoView.h"

#include "engine/ui/Localization.h"
#include "framework/localization/Korvane_String.h"

namespace Korvane {

bool MasteryInfoView::Bind(Engine::Widget* group, Style style, std::function<void()> onLearn) {
    _style = style;
    if (!group) return false;
    targetName = group->FindByName<Engine::Text>("targetName");
    textState = group->FindByName<Engine::Text>("textState");
    targetIcon = group->FindByName<Engine::Image>("targetIcon");
    currentInfo = group->FindByName<Engine::Text>("currentInfo");
    nextInfo = group->FindByName<Engine::Text>("nextInfo");
    levelUpArea = group->FindByName("levelUpArea");
    needInfo = group->FindByName<Engine::Text>("needInfo");
    learnButton = group->FindByName<Engine::Button>("learnButton");
    bool costs = true;
    // Bind stands before && costs so that the second slot is still bound when the first one fails.
    for (size_t i = 0; i < needItems.size(); ++i)
        costs = needItems[i].Bind(group->FindByName("NeedItem" + std::to_string(i))) && costs;
    if (learnButton && onLearn) learnButton->onClick.Subscribe(std::move(onLearn));
    return targetName && textState && targetIcon && currentInfo && nextInfo && levelUpArea && needInfo && learnButton && costs;
}

// At level 0 both styles append the zero-level text; from level 1 on the popup alone adds the
// level, as the panel gives it in textState.
std::string MasteryInfoView::NameText(MasteryType type, int level, Style style) {
    const std::string name = MasteryTree::GetMasteryName(type);
    if (level <= 0) return name + " (" + Engine::Localization::Get("UI/ZeroLevel") + ")";
    return style == Style::Popup ? name + " (" + Nuvio::Korvane_String::ToLevelString(level) + ")" : name;
}

// Learned and maxed masteries get an empty text, since Show writes their level and maximum in its
// place.
std::string MasteryInfoView::StateText(MasteryNodeState state) {
    switch (state) {
    case MasteryNodeState::Locked: return Engine::Localization::Get("Village/MasteryUI/Locked");
    case MasteryNodeState::Available: return Engine::Localization::Get("Village/MasteryUI/Available");
    default: return "";
    }
}

void MasteryInfoView::Show(const MasteryTree& tree, MasteryType type, const UserPlayData& playData) {
    // Covers a view whose Bind was given no group or found no name widget.
    if (!targetName) return;
    _type = type;
    const int level = playData.mastery.GetMasteryLevel(type);
    const MasteryNodeState state = tree.State(type, playData);
    targetName->SetText(NameText(type, level, _style));
    textState->SetText(level > 0 ? Nuvio::Korvane_String::ToLevelString(level) + " / " +
                                       Nuvio::Korvane_String::ToLevelString(tree.MaxLevel(type))
                                 : StateText(state));
    targetIcon->image = MasteryTree::GetMasteryIcon(type);
    // The row of level L describes the effect at L but holds the price of going to L + 1. For a
    // player at level 2 the costs come from row 2 and the next description from row 3; at level 0
    // row 0 supplies the costs, while currentInfo shows the locked text instead of its
    // description.
    const MasteryInfo* row = tree.GetMasteryInfo(type, level);
    currentInfo->SetText(level > 0 && row ? Nuvio::Korvane_String::ToLevelString(level) + "<br>" +
                                                MasteryTree::GetMasteryDescription(type, *row)
                                          : Engine::Localization::Get("UI/Mastery/LockedMastery"));
    const MasteryLearnCheck check = tree.Check(type, playData);
    const MasteryInfo* next = tree.GetMasteryInfo(type, level + 1);
    // Without both rows there is no price or next effect to show, so the method leaves before row
    // and next are read below. The text for the top level appears just when the check gives that
    // as its reason; a missing row leaves nextInfo blank.
    if (check.refusal == MasteryRefusal::MaxLevel || !row || !next) {
        nextInfo->SetText(check.refusal == MasteryRefusal::MaxLevel
                              ? Engine::Localization::Get(Nuvio::Korvane_String::LocalTerm_MaxLevel)
                              : "");
        levelUpArea->Show(false);
        return;
    }
    nextInfo->SetText(Nuvio::Korvane_String::ToLevelString(level + 1) + "<br>" + MasteryTree::GetMasteryDescription(type, *next));
    levelUpArea->Show(true);
    needItems[0].Show(row->itemId_01, row->itemCount_01);
    needItems[1].Show(row->itemId_02, row->itemCount_02);
    const bool allowed = check.Allowed();
    // The hint is shown exactly when the button is hidden or disabled, so the player sees either a
    // usable button or the reason for the refusal.
    if (_style == Style::Popup) learnButton->Show(allowed);
    else learnButton->SetInteractable(allowed);
    needInfo->Show(!allowed);
    needInfo->SetText(check.hint);
}

} // namespace Korvane
