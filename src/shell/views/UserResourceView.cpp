/*
 * Ties a counter to one item id of the play data shown: a delegate on its inventory reports later
 * changes, and a weak pointer remembers where to remove it.
 */
#include "shell/views/UserResourceView.h"

#include "framework/localization/Korvane_String.h"

namespace Korvane {

void UserResourceView::ShowCount(int itemCount) {
    if (TargetText()) TargetText()->SetText(Nuvio::Korvane_String::ToCountString(itemCount));
}

void UserResourceView::OnShowPlayData(const std::shared_ptr<UserPlayData>& playData) {
    StopListening();
    if (!playData) {
        if (TargetText()) TargetText()->SetText("");
        return;
    }
    _listened = playData;
    _listener = playData->inventory.AddSpecificItemChangeDelegate(_itemID, [this](int count) { OnCountChanged(count); });
    OnCountChanged(playData->GetItemCount(_itemID));
}

// The delegate captures this, so the destructor calls here too; clearing both fields makes a
// repeated call do nothing.
void UserResourceView::StopListening() {
    // A play data that is gone took its listeners with it.
    if (auto playData = _listened.lock(); playData && _listener)
        playData->inventory.RemoveSpecificItemChangeDelegate(_itemID, _listener);
    _listened.reset();
    _listener = 0;
}

} // namespace Korvane
