/*
 * Carries out one item use: the item's data row is looked up, sound and effects are played, and
 * then a switch on the type applies the result to the party, the enemy or the board. The targets
 * are borrowed pointers that the owner sets beforehand, and an absent one makes its part of the
 * effect do nothing. Both cleanses share LiftAbsorb, but one lifts everything while the other
 * picks a single entry from a candidate list.
 */
#include "battle/BattleItemUse.h"

#include "battle/AttackInfo.h"
#include "battle/BattleExpeditionInfo.h"
#include "battle/DamageInfo.h"
#include "battle/EnemyBase.h"
#include "battle/GuanacoSystem.h"
#include "data/ItemBlockData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

void BattleItemUse::OnUseItem(ItemBlockType itemType, int slotIndex) {
    const ItemBlockInfo* info = ItemBlockData::LoadedData ? ItemBlockData::LoadedData->GetItemBlockData(itemType) : nullptr;
    if (!info) {
        Engine::Log::Error(Engine::TextFormat::Of("아이템 {0}의 정보가 없어 쓰지 않습니다.", static_cast<int>(itemType)));
        return;
    }
    if (playSound && !info->useSound.empty()) playSound(info->useSound);
    // Effects are shown before the switch runs, since a killing hit would make EnemyPresent false
    // and lose the one at the enemy. A use from a slot can show both effects; a slotIndex of -1
    // leaves out the second.
    if (showEffect) {
        if (EnemyPresent()) showEffect(*info, true, -1);
        if (slotIndex >= 0) showEffect(*info, false, slotIndex);
    }
    switch (itemType) {
    case ItemBlockType::HP_Restore:
    case ItemBlockType::HP_Restore_Great:
        if (party) party->RecoveryHP(info->value);
        break;
    case ItemBlockType::Fire:
        // The row's value multiplies the average damage of the two attack blocks: value 3 with
        // damages 10 and 20 gives 3 x 30 x 0.5 = 45.
        HitEnemy(info->value * (stats.Level(PuzzleBlockType::Attack1).damage + stats.Level(PuzzleBlockType::Attack2).damage) * 0.5f,
                 static_cast<int>(DamageType::Item_Fire), -1.0f, -1.0f);
        break;
    case ItemBlockType::Thunder:
        // The damage is a fixed 10 here; the row supplies only the status effect's duration and
        // value.
        HitEnemy(10.0f, static_cast<int>(DamageType::Item_Thunder), info->duration, info->value2);
        break;
    case ItemBlockType::Frozen:
        if (EnemyPresent()) enemy->BuffHolder().AddStatusEffect(StatusEffectType::Frozen, info->duration, info->value2);
        break;
    case ItemBlockType::Cleanse: Cleanse(); break;
    case ItemBlockType::양산형Cleanse: CleanseOne(); break;
    case ItemBlockType::망치:
        if (board) board->RemoveAllStoneBlock();
        break;
    case ItemBlockType::방패소환:
        if (party) party->AddShield(stats.Level(PuzzleBlockType::Shield).damage * info->value);
        break;
    case ItemBlockType::뒤섞기:
        if (board) board->BoardShuffle(false);
        break;
    default: break; // bombs are the board's own
    }
}

bool BattleItemUse::EnemyPresent() const { return enemy && !enemy->IsDead(); }

void BattleItemUse::HitEnemy(float damage, int damageType, float duration, float value) {
    // This check has to come before Take, because TakeDamage is what gives the record back and an
    // early return after Take would keep it out of the pool.
    if (!EnemyPresent()) return;
    AttackInfo* attack = AttackInfo::Take();
    attack->baseDamage->damage = damage;
    attack->baseDamage->damageType = static_cast<DamageType>(damageType);
    attack->baseDamage->statusEffectDuration = duration;
    attack->baseDamage->statusEffectValue = value;
    enemy->TakeDamage(attack); // returns the record to its pool
}

void BattleItemUse::LiftAbsorb() {
    if (!EnemyPresent() || !enemy->HasBuff(StatusEffectType::BlockAbsorb)) return;
    enemy->BuffHolder().RemoveStatusEffect(StatusEffectType::BlockAbsorb);
    // The absorb buff and the target blocks reserved for it are dropped together, so no
    // reservation outlives the buff.
    if (guanaco) guanaco->CancelReserveTargetBlock();
}

void BattleItemUse::Cleanse() {
    if (board) board->ReleaseAllCurse();
    LiftAbsorb();
    if (board) board->CleanseBlockStatus(-1);
}

const std::vector<BattleItemUse::CleanseTargets>& BattleItemUse::CleanseCandidates() {
    // The list is rebuilt in the same member on each call, so a reference from an earlier call
    // shows the new contents. The order of the pushes matters too, as CleanseOne picks by
    // position.
    _양산형Cleanse캐쉬.clear();
    if (board) {
        if (board->CheckCursed(PuzzleBoardCurseType::Paralysis)) _양산형Cleanse캐쉬.push_back(CleanseTargets::Curse_Paralysis);
        if (board->CheckCursed(PuzzleBoardCurseType::Hacking)) _양산형Cleanse캐쉬.push_back(CleanseTargets::Curse_Hacking);
        if (board->CheckCursed(PuzzleBoardCurseType::Blackening)) _양산형Cleanse캐쉬.push_back(CleanseTargets::Curse_Blackening);
    }
    if (EnemyPresent() && enemy->HasBuff(StatusEffectType::BlockAbsorb)) _양산형Cleanse캐쉬.push_back(CleanseTargets::Skill_Absorb);
    if (board && board->HasBlockStatus()) _양산형Cleanse캐쉬.push_back(CleanseTargets::Block_StatusEffect);
    return _양산형Cleanse캐쉬;
}

void BattleItemUse::CleanseOne() {
    const auto& candidates = CleanseCandidates();
    if (candidates.empty()) return;
    // The size is passed as the upper bound, so this relies on Range leaving that bound out: three
    // candidates need an index of 0 to 2. The return on an empty list keeps the span from being
    // empty.
    const CleanseTargets pick =
        candidates[static_cast<size_t>(Engine::Random::Rules().Range(0, static_cast<int>(candidates.size())))];
    switch (pick) {
    // The board is used without a null test because the curse and block status candidates are
    // listed only when there is one.
    case CleanseTargets::Curse_Paralysis: board->ReleaseCurseAny(PuzzleBoardCurseType::Paralysis); break;
    case CleanseTargets::Curse_Hacking: board->ReleaseCurseAny(PuzzleBoardCurseType::Hacking); break;
    case CleanseTargets::Curse_Blackening: board->ReleaseCurseAny(PuzzleBoardCurseType::Blackening); break;
    case CleanseTargets::Skill_Absorb: LiftAbsorb(); break;
    case CleanseTargets::Block_StatusEffect: board->CleanseBlockStatus(1); break;
    }
}

} // namespace Korvane
