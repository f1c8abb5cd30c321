// The two attackers: each group queues a hit (maybe critical, maybe doubled) that lands on the
// enemy at the attacker's hit moment; hits matched meanwhile wait for the next action. A kind
// hacked at the hit moment turns the hit on the party.
#pragma once
#include <array>
#include <vector>

#include "battle/BlockActionBase.h"

namespace Korvane {

class AttackInfo;

class BlockAction_Attack : public BlockActionBase {
public:
    ~BlockAction_Attack() override;

    float doubleAttackChance = 1.0f;

    void Init(PuzzleBlockType blockType, BattleExpeditionInfo* expeditionInfo) override;
    void OnRoomStart() override;
    void DoAction(PuzzleBlockType blockType, int totalPower, RoomType roomType) override;
    void Clear() override;
    bool HasReservedAction() const override;
    void ClearReservedAction() override;
    void ApplyAction() override;
    void Step() override;

    float GetDamage(int power) const;
    size_t Queued(int index) const { return _attackInfos[static_cast<size_t>(index)].size(); }
    int ReserveIndex() const { return _reserveIndex; }

private:
    void _DoAttack(int totalPower);
    void FillDamage(class DamageInfo& info, int totalPower);
    void ReturnQueue(std::vector<AttackInfo*>& queue);

    std::array<std::vector<AttackInfo*>, 2> _attackInfos;
    int _reserveIndex = 0;
    int _landing = -1;       // the queue landing one record per frame, -1: none
    size_t _landingNext = 0; // its next record
};

} // namespace Korvane
