/*
 * Ties a chest's opening to the Chest objective in GuanacoSystem. Init reserves the objective with
 * no clear callback, so TakeBlockRemove asks IsClear at each block removal and moves the battle to
 * ClearRoom once it holds. Despawn ends the objective before the base class cleans up.
 */
#include "battle/EnemyChest.h"

#include "battle/BattleController.h"
#include "battle/GuanacoSystem.h"

namespace Korvane {

void EnemyChest::Init(int id, const NpcData* row, const Balance* balance, EnemyPattern pattern, BattleExpeditionInfo* party) {
    EnemyResource::Init(id, row, balance, std::move(pattern), party);
    if (GuanacoSystem* guanaco = GuanacoSystem::Instance)
        guanaco->ReserveFixedRandom(TargetBlockModuleType::Chest, balance ? balance->chestBlockKinds : 1,
                                    balance ? balance->chestBlockCount : 1, nullptr);
}

void EnemyChest::TakeBlockRemove(PuzzleBlockType, int) {
    GuanacoSystem* guanaco = GuanacoSystem::Instance;
    // The removal must already be counted in GuanacoSystem for it to open the chest here.
    if (!guanaco || !guanaco->IsClear(TargetBlockModuleType::Chest)) return;
    opened = true;
    if (BattleController* battle = BattleController::Instance) battle->SetGameState(BattleState::ClearRoom);
}

void EnemyChest::Despawn() {
    if (GuanacoSystem* guanaco = GuanacoSystem::Instance) guanaco->EndModule(TargetBlockModuleType::Chest);
    EnemyResource::Despawn();
}

} // namespace Korvane
