#include "shell/views/PlayDateInfo.h"

#include "save/GameSave.h"

namespace Korvane {

void PlayDateInfo::Update() {
    PlayDataView::Update();
    const auto& playData = GameSave::CurrentPlayData;
    if (playData && TargetText() && static_cast<long long>(playData->playDate) != _shownDay) OnShowPlayData(playData);
}

void PlayDateInfo::OnShowPlayData(const std::shared_ptr<UserPlayData>& playData) {
    if (!TargetText()) return;
    if (!playData) {
        TargetText()->SetText("");
        _shownDay = -1;
        return;
    }
    _shownDay = static_cast<long long>(playData->playDate);
    // A localized text: a change of language shows the day in the new language.
    TargetText()->SetLocalKey(PlayDateKey, {static_cast<unsigned>(playData->playDate)});
}

} // namespace Korvane
