// What a battle item does when it is used, from a slot or as a tapped item block: heals, hits
// or freezes the enemy, cleanses the board, breaks stones, raises the shield, shuffles.
//
// Fire, Thunder and Frozen act only on a living enemy; an item hit goes through the enemy's
// defence like any hit, so one below the defence deals 0 and never heals. Bombs are board
// operations and do nothing here.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "battle/PartyStats.h"
#include "data/BlockTypes.h"

namespace Korvane {

class BattleExpeditionInfo;
class EnemyBase;
class GuanacoSystem;
class PuzzleBoard;
struct ItemBlockInfo;

class BattleItemUse {
public:
    enum class CleanseTargets : int {
        Curse_Paralysis = 0,
        Curse_Hacking = 1,
        Curse_Blackening = 2,
        Skill_Absorb = 3,
        Block_StatusEffect = 4,
    };

    BattleExpeditionInfo* party = nullptr;
    PuzzleBoard* board = nullptr;
    EnemyBase* enemy = nullptr;
    GuanacoSystem* guanaco = nullptr;
    PartyStats stats;
    // The presentation: the item's use sound, its effect at the enemy and at the slot (-1: none).
    std::function<void(const std::string& sound)> playSound;
    std::function<void(const ItemBlockInfo& info, bool atEnemy, int slotIndex)> showEffect;

    // slotIndex -1: an item block on the board, or an event's effect.
    void OnUseItem(ItemBlockType itemType, int slotIndex);
    // What the mass-produced cleanse could lift now, in its fixed order (its cache).
    const std::vector<CleanseTargets>& CleanseCandidates();

private:
    bool EnemyPresent() const;
    void HitEnemy(float damage, int damageType, float duration, float value);
    void Cleanse();
    void CleanseOne();
    void LiftAbsorb();

    std::vector<CleanseTargets> _양산형Cleanse캐쉬;
};

} // namespace Korvane
