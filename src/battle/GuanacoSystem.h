// The battle's target-block system: the Chest and AttackCancel objectives that matched groups count
// down, the absorption of a BlockAbsorb telegraph, and the block enhancements (an absorbed attack's
// short boost of one attacker, and the fever). A block kind stays enhanced while any enhancement
// covering it runs. Lives from the battle's loading to leaving.
#pragma once
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "battle/BlockEnhancedModule.h"
#include "battle/SpecificTargetBlock.h"
#include "battle/TargetBlockHud.h"
#include "battle/TargetBlockModule.h"
#include "battle/TargetBlockModuleType.h"
#include "data/Balance.h"
#include "engine/Event.h"
#include "framework/StaticInstance.h"
#include "puzzle/BattleState.h"

namespace Korvane {

class PuzzleMatchGroup;
class PuzzleBoardHost;

class GuanacoSystem : public Nuvio::StaticInstance<GuanacoSystem> {
public:
    static constexpr float AttackEnhanceTime = 5.0f;
    static constexpr float FeverTime = 5.0f;

    GuanacoSystem();
    ~GuanacoSystem() override;

    // Wiring (installed by the battle): the room's balance row, the shared constants and mastery
    // share, how a kind's enhancement is switched, what a finished fever reports, the combo reset.
    const Balance* balance = nullptr;
    float cancelBlockRatio_Random = 1.0f;
    float cancelBlockRatio_Specific = 1.2f;
    float cancelBlockRatio_Anything = 1.5f;
    float decreaseCancelCount = 0.0f;
    std::function<void(PuzzleBlockType, bool)> enhanceBlock;
    std::function<void(float)> recordFeverTime;
    std::function<void()> resetCombo;

    // Follows a host's state: entering PlayRoom clears the reservations; leaving it for anything but
    // GameOver stops every enhancement (fever included) and ends every objective. GameOver holds
    // them, so a room can still be finished after a rebirth.
    void Follow(PuzzleBoardHost& host);

    void RegistBattleHud(TargetBlockModuleType hudType, TargetBlockHud* hud);
    void RegistEnhanceHud();
    TargetBlockHud* GetTargetHud(TargetBlockModuleType hudType);

    void StartRandomBlock(TargetBlockModuleType hudType, int blockKinds, int blockCount, std::function<void()> onClear);
    void ReserveRandom(TargetBlockModuleType hudType, int blockKinds, int blockCount, std::function<void()> onClear);
    void ReserveFixedRandom(TargetBlockModuleType hudType, int blockKinds, int blockCount, std::function<void()> onClear);
    void StartSpecificBlock(TargetBlockModuleType hudType, const std::vector<SpecificTargetBlock>& blocks,
                            std::function<void()> onClear);
    void StartAnythingBlock(TargetBlockModuleType hudType, int blockCount, std::function<void()> onClear);
    void ShowTargetBlockModule(TargetBlockModuleType hudType);
    bool IsClear(TargetBlockModuleType hudType) const;
    void EndModule(TargetBlockModuleType hudType);
    std::vector<PuzzleBlockType> GetTargetBlockType(TargetBlockModuleType hudType) const;
    const TargetBlockModule* Module(TargetBlockModuleType hudType) const;

    void UpdateBlockRemoveInfo(PuzzleMatchGroup& group);
    void UpdateBlockRemoveInfo(TargetBlockModuleType hudType, PuzzleBlockType blockType, int blockCount);

    void ReserveTargetBlock(PuzzleMatchGroup& group);
    void ReserveTargetBlock(PuzzleBlockType blockType, int power);
    void SetAbsorbMode(int count);
    void CancelReserveTargetBlock();
    void ClearReserveTargetBlock();
    bool InAbsorbMode() const { return _useReserveBlock; }
    const std::map<PuzzleBlockType, int>& ReservedBlocks() const { return _reservedBlockTargets; }

    void StartEnhance(PuzzleBlockType blockType, float duration);
    void StartAttackBlockEnhance();
    void StartFever();
    float FeverRemainTime() const { return _allEnhanceModule.remainTime; }
    bool FeverShown() const { return _allEnhanceModule.visible; }
    bool IsEnhanced(PuzzleBlockType blockType) const;
    // Stops every per-type module and the fever.
    void StopAllEnhance();
    int FeverCount() const { return _feverCount; }

    // One frame of the enhancement timers (skipped while paused).
    void Step(float dt);
    void Update() override;

private:
    TargetBlockModule* FindModule(TargetBlockModuleType hudType, const char* operation);
    bool StartAbsorbedInstead(TargetBlockModuleType hudType, std::function<void()>& onClear, bool show);
    void CutReservations();
    TargetBlockModule::CountRules Rules() const { return {decreaseCancelCount}; }
    BlockEnhancedModule* EnhanceModule(PuzzleBlockType blockType);
    void Stop(BlockEnhancedModule& module);
    void RefreshEnhance();
    void OnStateChange(BattleState previous, BattleState next);

    std::map<TargetBlockModuleType, TargetBlockModule> _targetBlockModules;
    std::map<PuzzleBlockType, int> _reservedBlockTargets;
    std::vector<PuzzleBlockType> _reserveOrder; // first absorption of each kind, for ties
    bool _useReserveBlock = false;
    int _reserveDefaultCount = 1;
    std::array<BlockEnhancedModule, 5> _blockEnhanced{
        BlockEnhancedModule(PuzzleBlockType::Attack1), BlockEnhancedModule(PuzzleBlockType::Attack2),
        BlockEnhancedModule(PuzzleBlockType::Shield), BlockEnhancedModule(PuzzleBlockType::Pickax),
        BlockEnhancedModule(PuzzleBlockType::Grape)};
    BlockEnhancedModule _allEnhanceModule{PuzzleBlockType::All};
    bool _enhanceRegistered = false;
    int _feverCount = 0;
    PuzzleBoardHost* _host = nullptr;
    Engine::Subscription _stateSubscription;
};

} // namespace Korvane
