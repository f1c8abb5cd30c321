// The battle's items for one expedition: the HUD's item slots, what a used item does, and the
// loot inventory's balance row per room. It follows the controller's state changes (set up when
// an expedition's map first opens, the balance row at every room start, slots usable only in PlayRoom) and
// the board's tapped item blocks, so the controller only owns and steps it.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleItemUse.h"
#include "battle/ItemSlot.h"
#include "engine/Event.h"
#include "puzzle/BattleState.h"

namespace Korvane {

class BattleController;
class BattleInventory;

class BattleItems {
public:
    explicit BattleItems(BattleController& controller);

    ItemSlot itemSlot;
    BattleItemUse itemUse;
    // Counts a slot use in the battle record (bombs count as Bomb); installed by whoever records.
    std::function<void(ItemBlockType recorded)> recordUse;

    // The expedition's loot, held in the resume record; null outside an expedition.
    BattleInventory* Inventory() const;
    // An event's reward: draws the reward id as a room clear does, puts resources in the loot and
    // battle items in free slots, and answers what was given (localized name, count) for the text.
    std::vector<std::pair<std::string, int>> GiveRewards(int rewardID);
    void Update(float dt);

private:
    void OnStateChange(BattleState previous, BattleState next);
    void SetUp();
    void UseFromSlot(ItemBlockType itemType, int slotIndex);
    void RefreshTargets();

    BattleController& _controller;
    Engine::Subscription _stateSubscription;
    Engine::Subscription _boardSubscription;
    float _gameTime = 0.0f;
};

} // namespace Korvane
