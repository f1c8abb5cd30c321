/*
 * Turns matched groups into attack records and lands them in order, one per Step. Two queues
 * alternate: _DoAttack fills the one at _reserveIndex, and ApplyAction flips the index and starts
 * landing the other. Queued records belong to this action until it passes them to TakeDamage or
 * calls Return. Amounts and criticals are fixed at the match, the target at the landing.
 */
#include "battle/BlockAction_Attack.h"

#include "battle/AttackInfo.h"
#include "battle/BattleExpeditionInfo.h"
#include "battle/EnemyBase.h"
#include "battle/FriendAvatar.h"
#include "engine/Random.h"

namespace Korvane {

namespace {
constexpr float EnhanceBonus = 1.1f;
}

BlockAction_Attack::~BlockAction_Attack() {
    for (auto& queue : _attackInfos) ReturnQueue(queue);
}

void BlockAction_Attack::Init(PuzzleBlockType blockType, BattleExpeditionInfo* expeditionInfo) {
    BlockActionBase::Init(blockType, expeditionInfo);
    doubleAttackChance = 1.0f;
    for (auto& queue : _attackInfos) queue.reserve(16);
}

void BlockAction_Attack::ReturnQueue(std::vector<AttackInfo*>& queue) {
    // Slots that have already landed are null and must be skipped, as their records have been
    // handed on.
    for (AttackInfo* info : queue)
        if (info) info->Return();
    queue.clear();
}

void BlockAction_Attack::OnRoomStart() {
    // Hits still queued from the last room go back to their pool.
    for (auto& queue : _attackInfos) ReturnQueue(queue);
    _reserveIndex = 0;
    _landing = -1;
}

void BlockAction_Attack::Clear() {
    OnRoomStart();
    BlockActionBase::Clear();
}

// Damage 10 at power 3 gives 30, or 33 when enhanced.
float BlockAction_Attack::GetDamage(int power) const {
    return damage * static_cast<float>(power) * (enhanced ? EnhanceBonus : 1.0f);
}

bool BlockAction_Attack::HasReservedAction() const { return !_attackInfos[static_cast<size_t>(_reserveIndex)].empty(); }

void BlockAction_Attack::ClearReservedAction() { ReturnQueue(_attackInfos[static_cast<size_t>(_reserveIndex)]); }

void BlockAction_Attack::DoAction(PuzzleBlockType, int totalPower, RoomType) {
    CommonAction(totalPower);
    _DoAttack(totalPower);
}

// Each call rolls its own critical, so the two halves of a double attack can differ.
void BlockAction_Attack::FillDamage(DamageInfo& info, int totalPower) {
    Engine::Random& random = Engine::Random::Rules();
    info.damageType = BlockType2DamageType(_blockType);
    float amount = GetDamage(totalPower);
    info.isCritical = Roll(criticalRatio, random);
    if (info.isCritical) amount *= criticalDamageRatio;
    info.damage = amount;
}

void BlockAction_Attack::_DoAttack(int totalPower) {
    if (!Enemy()) return;
    AttackInfo* attack = AttackInfo::Take();
    if (!attack || !attack->baseDamage) return;
    FillDamage(*attack->baseDamage, totalPower);
    if (Roll(doubleAttackChance, Engine::Random::Rules())) {
        attack->secondDamage = DamageInfo::Take();
        if (attack->secondDamage) FillDamage(*attack->secondDamage, totalPower);
    }
    _attackInfos[static_cast<size_t>(_reserveIndex)].push_back(attack);
    // A busy member is not restarted; the record waits in the queue for a later action.
    if (_linkedFriend && _linkedFriend->NowIdle) _linkedFriend->PlayAction();
}

void BlockAction_Attack::ApplyAction() {
    // Flipping now would send new matches into the queue still being emptied.
    if (_landing >= 0) return; // the last hit moment's queue is still landing
    _landing = _reserveIndex;
    _landingNext = 0;
    _reserveIndex = 1 - _reserveIndex;
    Step(); // the first record lands at the hit moment itself
}

void BlockAction_Attack::Step() {
    if (_landing < 0) return;
    auto& queue = _attackInfos[static_cast<size_t>(_landing)];
    // The end is noticed one Step after the last record, so two records take three Steps, counting
    // the one from ApplyAction.
    if (_landingNext >= queue.size()) {
        queue.clear();
        _landing = -1;
        return;
    }
    AttackInfo* attack = queue[_landingNext];
    // Emptied before the hit lands, so a queue cleared during the landing cannot return this
    // record again.
    queue[_landingNext++] = nullptr;
    EnemyBase* enemy = Enemy();
    // Hacking is tested at the moment the hit lands, not when the blocks were matched.
    if (IsHacked() && _expeditionInfo) {
        // Read before Return, after which the record belongs to the pool.
        const float selfDamage = attack->baseDamage->damage * _expeditionInfo->hackingRatio;
        attack->Return();
        _expeditionInfo->OnTakeDamage(selfDamage, true, false);
    } else if (enemy) {
        enemy->TakeDamage(attack);
    } else {
        attack->Return();
    }
}

} // namespace Korvane
