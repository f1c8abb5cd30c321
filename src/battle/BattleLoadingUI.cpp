/*
 * Passes a progress value on to the layout's "progress" bar, if it has one.
 */
#include "battle/BattleLoadingUI.h"

#include "engine/ui/ProgressBar.h"

namespace Korvane {

void BattleLoadingUI::SetProgress(float progress) {
    if (auto* bar = FindByName<Engine::ProgressBar>("progress")) bar->SetValue(progress);
}

} // namespace Korvane
