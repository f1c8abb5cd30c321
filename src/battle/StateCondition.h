// One attack or skill of an enemy: its cool-down, selection weight, HP condition, telegraph and
// cancel objective, and the steps the enemy's attack cycle runs it through:
// Start -> During -> (End -> Launch -> Complete) or (OnCancel -> Complete).
// Times are game seconds; the enemy shifts LastTime across its pauses.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/CancelType.h"
#include "battle/SpecificTargetBlock.h"
#include "data/EnemyStateInfo.h"
#include "framework/InequalityType.h"

namespace Engine {
class Animator;
}

namespace Korvane {

class EnemyBase;

class StateCondition {
public:
    virtual ~StateCondition() = default;

    float ratio = 1.0f;
    bool useHpRatio = false;
    Nuvio::InequalityType hpRatioInequality = Nuvio::InequalityType::LessThan;
    float hpRatioValue = 0.0f;
    std::string trigger;
    float prevCooltime = 0.0f;
    float cooltime = 11.0f;
    float attackDuringTime = 3.0f;
    bool useWarning = false;
    bool isCancelable = false;
    CancelType cancelType = CancelType::Random;
    int cancelBlockKinds = 0;
    int cancelBlockCount = 0;
    std::vector<SpecificTargetBlock> cancelSpecificBlocks;
    bool useCancelCombo = false;
    int comboCount = 0;
    bool hasComboState = false;
    int comboIndex = -1;
    AttackStep Step = AttackStep::Start;
    double LastTime = 0.0;
    bool IsNotEnoughShield = false;

    // Counting from `now` (the moment the enemy's play begins), first usable prevCooltime later.
    void Init(EnemyBase* owner, double now);
    bool IsUsable(double now) const;
    // Weighted pick among the usable entries of weight above 0; none when they weigh nothing.
    static StateCondition* Select(const std::vector<std::unique_ptr<StateCondition>>& states, double now);
    static bool HasUsableState(const std::vector<std::unique_ptr<StateCondition>>& states, double now);

    void StartCancelModule(std::function<void()> onClear);
    void StartNextCombo(std::function<void()> onClear);
    void EndCancelModule();
    bool IsCancelDone() const { return !useCancelCombo || _cancelComboCount >= comboCount; }
    void SetDeathState() { _isDeathState = true; }
    bool IsDeathState() const { return _isDeathState; }
    const std::string& GetStateName() const { return _stateInfo.name; }
    const std::string& GetStateImage() const { return _stateInfo.image; }
    const EnemyStateInfo& StateInfo() const { return _stateInfo; }

    virtual EnemyStateInfo GetStateInfo() const = 0;
    virtual void Start(Engine::Animator& animator);
    virtual void During();
    virtual void End();
    virtual void OnCancel();
    virtual void Launch();
    virtual void Complete(double now);
    virtual bool IsWoundable() const { return false; }
    // Skill kind for the pattern bar (-1: a plain attack).
    virtual int SkillKind() const { return -1; }
    // The damage the telegraph shows (attacks), or -1.
    virtual float ShownDamage() const { return -1.0f; }
    virtual std::string Print() const;
    // A skill of BlockAbsorb telegraphs in its own gauge kind.
    virtual bool IsAbsorb() const { return false; }

    // What the backdrop's warning shows (read by the views): the gauge kind and the loop playing.
    std::string warningGauge;
    std::string loopingSound;

protected:
    void StartObjective(std::function<void()> onClear);
    void StopTelegraph();

    EnemyBase* _owner = nullptr;
    EnemyStateInfo _stateInfo;
    int _cancelComboCount = 0;
    bool _isDeathState = false;
};

} // namespace Korvane
