// The opponent of a room: HP, shield, attack and defence from its table row and the room's balance
// row; an attack cycle driven by the phases of its animation graph (Anim/Enemy) while the room is
// played; the party's hits; death, with an optional last attack, ending the room. The chest, ore
// vein and food source of resource rooms derive from it and take no damage.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/DamageType.h"
#include "battle/EnemyPattern.h"
#include "battle/EnemyState.h"
#include "battle/IBuffTarget.h"
#include "battle/StatusEffectHolder.h"
#include "data/Balance.h"
#include "data/BlockTypes.h"
#include "data/NpcData.h"
#include "engine/Animator.h"
#include "engine/Event.h"

namespace Korvane {

class AttackInfo;
class DamageInfo;
class BattleExpeditionInfo;

class EnemyBase : public IBuffTarget {
public:
    static constexpr const char* GraphPath = "Anim/Enemy";
    static constexpr float HitFlashTime = 0.1f;
    static constexpr float DamageNumberTime = 1.0f;

    EnemyBase();
    ~EnemyBase() override;

    // Pattern and figure.
    std::vector<std::unique_ptr<StateCondition>> attackStates;
    std::vector<std::unique_ptr<StateCondition>> comboStates;
    std::unique_ptr<StateCondition> deathState;
    float idleWaitTime = 1.0f;
    std::string figure;
    std::string kind = "EnemyBase";

    // Figures.
    int npcId = 0;
    float curHP = 0.0f, maxHP = 0.0f;
    float curShield = 0.0f, maxShield = 0.0f;
    float attackDamage = 0.0f, attackDamageOrigin = 0.0f;
    float defence = 0.0f;
    float Size = 1.0f;
    EnemyState CurrentState = EnemyState::IDLE;
    bool hpBarVisible = true;

    // What the views show of it.
    struct Hit {
        float value = 0.0f;
        bool critical = false;
        DamageType type = DamageType::None;
        float age = -1.0f; // < 0: free slot
    };
    // Written only here (a hit takes a slot, Step ages it out); the views read it.
    std::array<Hit, 8> recentHits{};
    float hitFlash = 0.0f;
    float lastShieldGain = 0.0f;
    float lastShieldGainAge = -1.0f;
    std::string statusText;     // the status box's description key, or empty
    float statusTextLeft = 0.0f;
    bool deathEffect = false;
    // Damage this enemy took (hitValue sum), attacks it launched and attacks cancelled.
    float damageTaken = 0.0f;
    int attacksLaunched = 0;
    int attacksCancelled = 0;

    // Sets up from the table row (null for resource objects: zero stats) and the room's balance.
    virtual void Init(int id, const NpcData* row, const Balance* balance, EnemyPattern pattern, BattleExpeditionInfo* party);
    // Play begins (PlayRoom entered): the cycle's clocks start now.
    virtual void OnBattleStart();
    virtual void Despawn();
    virtual bool CanAttack() const;
    virtual void AttackStart();
    virtual bool CanAttackDuringEnd() const;
    virtual void AttackDuringEnd();
    virtual void DoAttack();
    virtual void AttackComplete();
    virtual void TakeDamage(AttackInfo* attackInfo);
    virtual void OnDamagePrev() {}
    virtual void OnDamagePost();
    virtual void OnDead();
    virtual float GetLastDamageRatio() const;
    virtual void OnDamage(DamageInfo& damageInfo);
    virtual void TakeBlockRemove(PuzzleBlockType, int) {}
    virtual void TakeMining(float) {}
    virtual bool IsCombatEnemy() const { return true; }

    void AddShield(float value);
    void Pause(bool pause, bool force);
    void OnAttackCancel();
    bool HasBuff(StatusEffectType type) const { return _statusEffectHolder.HasStatusEffect(type); }
    bool IsDead() const { return _isDead; }
    // The death has played to its end (the room may be cleared).
    bool DeathFinished() const { return _deathFinished; }
    bool IsPaused() const { return _pauseCount > 0; }
    bool IsFrozen() const { return _frozen; }
    StateCondition* AttackInProgress() const { return _lastSelectedAttackState; }
    double StateStartTime() const { return _stateStartTime; }
    Engine::Animator& Animator() { return _animator; }

    // Per frame: the graph, then the idle and telegraph checks (only while the room is played).
    void Step(float dt);

    StatusEffectHolder& BuffHolder() override { return _statusEffectHolder; }
    void OnBuffInit() override;
    void OnBuffBegin(StatusEffectType buffType, float duration, float value) override;
    void OnBuffEnd(StatusEffectType buffType) override;
    // Stack counts on the buff bar, by effect kind.
    std::array<int, 5> buffBar{};

protected:
    static double Now();
    static bool InPlayRoom();
    void SetState(EnemyState state);
    void OnStateExit(EnemyState state);
    void OnAnimationEvent(std::string_view event);
    void OnDeathEnd();
    void ReserveNextCombo();
    void CompleteAttackInProgress();
    void ApplySpeed();
    void OnShieldChanged();
    void ShowDesc(const std::string& text);

    Engine::Animator _animator;
    StatusEffectHolder _statusEffectHolder;
    BattleExpeditionInfo* _party = nullptr;
    Engine::Subscription _shieldSubscription;
    StateCondition* _lastSelectedAttackState = nullptr;
    StateCondition* _nextComboAttackState = nullptr;
    double _stateStartTime = 0.0;
    int _pauseCount = 0;
    double _pauseStartTime = -1.0;
    bool _isDead = false;
    bool _deathFinished = false;
    bool _frozen = false;
    bool _started = false;
    // A bit per recentHits slot being shown (age >= 0): Step ages only those, most frames none.
    std::uint8_t _shownHits = 0;
};

} // namespace Korvane
