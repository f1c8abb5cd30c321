/*
 * Tells the window manager about each window type, one call per class, with the type as template
 * argument and nothing else passed. Because the types are named only here, this source includes
 * the header of each window, while code that calls Register needs none of them. The list mixes the
 * framework's own PopupUI with the game's windows for battle, expedition, puzzle and shell.
 */
#include "shell/GameWindows.h"

#include "battle/BattleClearUI.h"
#include "battle/KeyHelpUI.h"
#include "expedition/AreaUI.h"
#include "expedition/EndingUI.h"
#include "expedition/SeedEntryUI.h"
#include "expedition/WorldMapUI.h"
#include "framework/ui/PopupUI.h"
#include "framework/ui/UIManager.h"
#include "puzzle/PuzzleUI.h"
#include "shell/OptionUI.h"
#include "shell/encyclopedia/EncyclopediaUI.h"
#include "shell/inventory/InventoryUI.h"
#include "shell/inventory/ItemInfoUI.h"
#include "shell/inventory/ItemSellUI.h"
#include "shell/levelup/BlockLevelUpUI.h"
#include "shell/mastery/MasteryInfoUI.h"
#include "shell/mastery/MasteryUI.h"
#include "shell/missions/MissionUI.h"
#include "shell/history/RunHistoryUI.h"
#include "shell/services/AchievementsUI.h"
#include "shell/services/LeaderboardUI.h"
#include "shell/shop/VillageShopUI.h"
#include "shell/tutorial/TutorialUI.h"
#include "shell/TitleUI.h"
#include "shell/VillageUI.h"

namespace Korvane {

// A new window takes two edits: its include above and its call here. A window inside a nested
// namespace is named with it, as Mission::MissionUI and Tutorial::TutorialUI are. No call uses the
// result of another.
void GameWindows::Register() {
    Nuvio::UIManager::RegisterWindow<Nuvio::PopupUI>();
    Nuvio::UIManager::RegisterWindow<PuzzleUI>();
    Nuvio::UIManager::RegisterWindow<TitleUI>();
    Nuvio::UIManager::RegisterWindow<VillageUI>();
    Nuvio::UIManager::RegisterWindow<OptionUI>();
    Nuvio::UIManager::RegisterWindow<KeyHelpUI>();
    Nuvio::UIManager::RegisterWindow<BlockLevelUpUI>();
    Nuvio::UIManager::RegisterWindow<MasteryUI>();
    Nuvio::UIManager::RegisterWindow<MasteryInfoUI>();
    Nuvio::UIManager::RegisterWindow<InventoryUI>();
    Nuvio::UIManager::RegisterWindow<ItemInfoUI>();
    Nuvio::UIManager::RegisterWindow<ItemSellUI>();
    Nuvio::UIManager::RegisterWindow<WorldMapUI>();
    Nuvio::UIManager::RegisterWindow<SeedEntryUI>();
    Nuvio::UIManager::RegisterWindow<AreaUI>();
    Nuvio::UIManager::RegisterWindow<EndingUI>();
    Nuvio::UIManager::RegisterWindow<BattleClearUI>();
    Nuvio::UIManager::RegisterWindow<EncyclopediaUI>();
    Nuvio::UIManager::RegisterWindow<Mission::MissionUI>();
    Nuvio::UIManager::RegisterWindow<RunHistoryUI>();
    Nuvio::UIManager::RegisterWindow<VillageShopUI>();
    Nuvio::UIManager::RegisterWindow<Tutorial::TutorialUI>();
    Nuvio::UIManager::RegisterWindow<AchievementsUI>();
    Nuvio::UIManager::RegisterWindow<LeaderboardUI>();
}

} // namespace Korvane
