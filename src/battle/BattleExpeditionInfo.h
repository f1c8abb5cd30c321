// The party's battle state for one expedition: one HP pool and one shield for the whole party, the
// block action of each acting kind, the counters of a perfect kill, and the damage intake that
// everything hurting the party goes through. HP reaching 0 is the only way into GameOver.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/BlockActionBase.h"
#include "battle/IBuffTarget.h"
#include "battle/PartyStats.h"
#include "battle/StatusEffectHolder.h"
#include "data/ResourceMatchingRatioList.h"
#include "engine/Event.h"

namespace Korvane {

class PuzzleBoard;
class PuzzleMatch;
class PlayerManager;

class BattleExpeditionInfo : public IBuffTarget {
public:
    BattleExpeditionInfo();
    ~BattleExpeditionInfo() override;

    PuzzleBoard* puzzleBoard = nullptr;
    PartyStats stats;
    float maxHp = 0.0f;
    float hpDecrease = 0.0f;
    float CurHp = 0.0f;
    // HP as the HUD and the reports show it: the killing blow may take CurHp below 0.
    float HpLeft() const { return CurHp > 0.0f ? CurHp : 0.0f; }
    float staminaTick = 0.0f;
    float CurShield = 0.0f;
    float MaxShield = 0.0f;
    float hackingRatio = 0.3f;
    float animationPlayHitRatio = 0.5f;
    std::unique_ptr<ResourceMatchingRatioList> MatchingRatio;
    int EnemyStateCancelFailCount = 0;
    int HpHitCount = 0;
    bool deathReasonPollution = false;
    Engine::Event<> OnShieldChanged;

    // What the party's feedback last showed (the views and the tests read it).
    std::string lastSound;
    std::string lastBackboardFeedback;
    float damageTaken = 0.0f;

    // isLoaded: take HP and shield from the saved figures (hp, maxHp, shield, maxShield).
    void Init(PuzzleBoard* board, const PartyStats& partyStats, int spotId, bool isLoaded, float savedHp = 0,
              float savedMaxHp = 0, float savedShield = 0, float savedMaxShield = 0);
    void Clear();
    void OnRoomStart(float staminaSpentSpeed);
    void InitShield(int roomNumber, bool combatRoom);
    void Rebirth();
    // One frame of play (the stamina drain); the controller calls it only in PlayRoom, unpaused.
    void OnUpdate(float dt, bool drains);
    // One frame of every action's landing sequence.
    void StepActions();

    void SetCurHP(float newHp, bool isPollution);
    void RecoveryHP(float ratio);
    void IncreaseMaxHP(float ratio);
    void AddShield(float shield);
    void SetCurShield(float shield);
    void IncreaseMaxShield(float ratio);
    bool OnTakeDamage(float damage, bool showHitEffect, bool isPollution);

    void OnMatch(PuzzleMatch* matchInfo);
    void OnMatchTrailEnd(PuzzleMatch* matchInfo);
    void EnhanceBlock(PuzzleBlockType blockType, bool enhance);
    void EnhanceAll(bool enhance);
    void AddEnemyStateCancelFailCount() { ++EnemyStateCancelFailCount; }
    void OnNewEnemySpawned() { EnemyStateCancelFailCount = HpHitCount = 0; }
    BlockActionBase* Action(PuzzleBlockType type) const;

    StatusEffectHolder& BuffHolder() override { return _statusEffectHolder; }
    void OnBuffInit() override {}
    void OnBuffBegin(StatusEffectType, float, float) override {}
    void OnBuffEnd(StatusEffectType) override {}

private:
    void PlaySound(const char* sound);
    static PlayerManager* Party();

    // The block action of each acting kind, by kind (Attack1 .. Grape): every frame steps them in
    // that order, so they sit in a plain array rather than a tree to walk.
    static constexpr int ActingKinds = 5;
    std::array<std::unique_ptr<BlockActionBase>, ActingKinds> _blockActions;
    // Those whose kind of action has a Step of its own, in the same order; the rest keep the
    // base's empty one, so the frame leaves them out (decided by type when they are made).
    std::array<BlockActionBase*, ActingKinds> _stepping{};
    int _steppingCount = 0;

    StatusEffectHolder _statusEffectHolder;
    std::vector<Engine::Subscription> _boardSubscriptions;
    std::int64_t _lastHitSoundFrame = -1;
};

} // namespace Korvane
