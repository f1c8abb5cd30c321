#include "shell/tutorial/TutorialHooks.h"

#include "battle/BattleTutorials.h"
#include "expedition/AreaUI.h"
#include "expedition/WorldMapUI.h"
#include "progression/TutorialTriggers.h"
#include "save/GameSave.h"
#include "shell/tutorial/TutorialUI.h"

namespace Korvane::Tutorial {

namespace {

void Check(TutorialType type) { TutorialUI::CheckTutorial(type); }

bool RoomReady(RoomType roomType, bool slotItemInUse, std::function<void()> startRoom) {
    if (!GameSave::CurrentPlayData) return false;
    const TutorialType due = TutorialTriggers::RoomStart(GameSave::CurrentPlayData->tutorial, roomType, slotItemInUse);
    return TutorialUI::CheckTutorial(due, std::move(startRoom));
}

void EnemyAttackShown(bool cancelable) {
    if (!GameSave::CurrentPlayData) return;
    Check(TutorialTriggers::EnemyAttack(GameSave::CurrentPlayData->tutorial, cancelable));
}

void EndingDue(std::function<void()> openEnding) {
    // The ending's story is shown every time the last spot falls, seen or not, and without
    // pausing: the battle is over by then.
    // Kept here too: without a window to show the story the ending still opens.
    auto* window = TutorialUI::Show(TutorialType::Ending, false, openEnding);
    if (!window && openEnding) openEnding();
}

} // namespace

void TutorialHooks::Install() {
    WorldMapUI::checkTutorial = Check;
    AreaUI::checkTutorial = Check;
    AreaUI::showTutorialPage = [](TutorialType type) { TutorialUI::Show(type, false); };
    BattleTutorials::roomReady = RoomReady;
    BattleTutorials::enemyAttackShown = EnemyAttackShown;
    BattleTutorials::endingDue = EndingDue;
}

void TutorialHooks::Uninstall() {
    WorldMapUI::checkTutorial = nullptr;
    AreaUI::checkTutorial = nullptr;
    AreaUI::showTutorialPage = nullptr;
    BattleTutorials::Clear();
}

void TutorialHooks::OnVillageOpened() {
    if (!GameSave::CurrentPlayData) return;
    Check(GameSave::CurrentPlayData->tutorial.HasVillageTutorial());
}

} // namespace Korvane::Tutorial
