// What a matched group of one acting block kind makes its party member do. The amount scales with
// the group's total power times the level's base value, with a chance of a critical. Critical and
// double-attack chances are percentages: a draw r of 0..99 hits when r < chance, so 0 never hits.
#pragma once
#include "data/BlockTypes.h"
#include "data/RoomType.h"

namespace Engine {
class Random;
}

namespace Korvane {

class BattleExpeditionInfo;
class FriendAvatar;
class PuzzleMatchGroup;
class EnemyBase;
class PuzzleBoard;

class BlockActionBase {
public:
    virtual ~BlockActionBase() = default;

    float damage = 0.0f;
    float criticalRatio = 0.0f;
    float criticalDamageRatio = 1.0f;
    bool enhanced = false;

    virtual void Init(PuzzleBlockType blockType, BattleExpeditionInfo* expeditionInfo);
    virtual void OnRoomStart() {}
    // A group's trail reached the party (its kind and total power).
    void DoAction(PuzzleMatchGroup& matchGroup, RoomType roomType);
    virtual void DoAction(PuzzleBlockType blockType, int totalPower, RoomType roomType);
    virtual void Clear();
    virtual void EnableEnhance(bool value) { enhanced = value; }
    virtual bool HasReservedAction() const { return false; }
    virtual void ClearReservedAction() {}
    virtual void ApplyAction() {}
    // One frame of a landing sequence (attacks land one record per frame).
    virtual void Step() {}

    PuzzleBlockType BlockType() const { return _blockType; }
    FriendAvatar* LinkedFriend() const { return _linkedFriend; }
    void LinkFriend(FriendAvatar* avatar);
    // The linked member is being destroyed (the party goes before the expedition's state).
    void ForgetFriend(const FriendAvatar* avatar) {
        if (_linkedFriend == avatar) _linkedFriend = nullptr;
    }

    // The percentage test of every chance: r drawn from 0..99, a hit when r < chance.
    static bool Roll(float chancePercent, Engine::Random& random);

protected:
    static EnemyBase* Enemy();
    static PuzzleBoard* Board();
    bool IsHacked() const;
    void CommonAction(int totalPower);

    PuzzleBlockType _blockType = PuzzleBlockType::None;
    BattleExpeditionInfo* _expeditionInfo = nullptr;
    FriendAvatar* _linkedFriend = nullptr;
};

} // namespace Korvane
