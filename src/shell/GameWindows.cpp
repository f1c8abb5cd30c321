#include "shell/GameWindows.h"

#include "framework/ui/PopupUI.h"
#include "framework/ui/UIManager.h"
#include "puzzle/PuzzleUI.h"
#include "shell/OptionUI.h"
#include "shell/TitleUI.h"
#include "shell/VillageUI.h"

namespace Korvane {

void GameWindows::Register() {
    Nuvio::UIManager::RegisterWindow<Nuvio::PopupUI>();
    Nuvio::UIManager::RegisterWindow<PuzzleUI>();
    Nuvio::UIManager::RegisterWindow<TitleUI>();
    Nuvio::UIManager::RegisterWindow<VillageUI>();
    Nuvio::UIManager::RegisterWindow<OptionUI>();
}

} // namespace Korvane
