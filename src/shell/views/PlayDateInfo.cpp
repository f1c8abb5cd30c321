#include "shell/views/PlayDateInfo.h"

namespace Korvane {

void PlayDateInfo::OnShowPlayData(const std::shared_ptr<UserPlayData>& playData) {
    if (!TargetText()) return;
    if (!playData) {
        TargetText()->SetText("");
        return;
    }
    // A localized text: a change of language shows the day in the new language.
    TargetText()->SetLocalKey(PlayDateKey, {static_cast<unsigned>(playData->playDate)});
}

} // namespace Korvane
