/*
 * Runs two things for a battle: block objectives, one module per TargetBlockModuleType, and timed
 * enhancement of block kinds. RegistBattleHud creates a module, the Start and Reserve methods give
 * it targets, and UpdateBlockRemoveInfo counts removed blocks against them. In absorb mode, blocks
 * collected by ReserveTargetBlock replace the targets of the next AttackCancel objective. Update
 * runs the enhancement timers, and both expiry and forced stops go through Stop. Leaving PlayRoom
 * ends objectives and enhancements, except on GameOver.
 */
#include "battle/GuanacoSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "puzzle/PuzzleBoardHost.h"
#include "puzzle/PuzzleMatchGroup.h"

namespace Korvane {

namespace {
// The kinds that can be absorbed; ReserveTargetBlock ignores the rest.
bool IsActingType(PuzzleBlockType type) {
    return type == PuzzleBlockType::Attack1 || type == PuzzleBlockType::Attack2 || type == PuzzleBlockType::Shield ||
           type == PuzzleBlockType::Pickax || type == PuzzleBlockType::Grape;
}
} // namespace

GuanacoSystem::GuanacoSystem() : Nuvio::StaticInstance<GuanacoSystem>("GuanacoSystem") {}

GuanacoSystem::~GuanacoSystem() {
    // Dropped first, so no battle state change can call into this object while it is being torn
    // down.
    _stateSubscription = {};
    for (auto& [type, module] : _targetBlockModules) module.End();
    _reservedBlockTargets.clear();
}

// Assigning the scoped subscription replaces an earlier one. The host is kept as a plain pointer
// that Update reads, so it must stay alive while updates run.
void GuanacoSystem::Follow(PuzzleBoardHost& host) {
    _host = &host;
    _stateSubscription = host.OnBattleStateChange.SubscribeScoped(
        [this](BattleState previous, BattleState next) { OnStateChange(previous, next); });
}

// Objectives end on leaving PlayRoom, not on entering it, so one reserved while the room is being
// set up survives the start. PlayRoom to ClearRoom ends everything; PlayRoom to GameOver leaves it
// standing.
void GuanacoSystem::OnStateChange(BattleState previous, BattleState next) {
    if (next == BattleState::PlayRoom) ClearReserveTargetBlock();
    if (previous != BattleState::PlayRoom || next == BattleState::PlayRoom || next == BattleState::GameOver) return;
    StopAllEnhance();
    for (auto& [type, module] : _targetBlockModules) module.End();
}

// Has to run before an objective of this type is started, because FindModule does not create
// modules. The first HUD stays: a second one for the same type is logged and ignored.
void GuanacoSystem::RegistBattleHud(TargetBlockModuleType hudType, TargetBlockHud* hud) {
    auto found = _targetBlockModules.find(hudType);
    if (found != _targetBlockModules.end() && found->second.hud) {
        Engine::Log::Error(Engine::TextFormat::Of("TargetBlockSystem에 같은 Type({0})의 Hud({1})가 추가되었습니다.",
                                                  Engine::EnumToString(hudType), Engine::EnumToString(hudType)));
        return;
    }
    _targetBlockModules[hudType].hud = hud;
}

void GuanacoSystem::RegistEnhanceHud() { _enhanceRegistered = true; }

TargetBlockHud* GuanacoSystem::GetTargetHud(TargetBlockModuleType hudType) {
    auto found = _targetBlockModules.find(hudType);
    if (found == _targetBlockModules.end()) {
        Engine::Log::Error(Engine::TextFormat::Of("TargetBlockSystem에 Type({0})의 Hud가 없습니다.",
                                                  Engine::EnumToString(hudType)));
        return nullptr;
    }
    return found->second.hud;
}

// The lookup for calls that need a module: a missing one is logged under the operation's name.
// Module() is the silent counterpart for queries.
TargetBlockModule* GuanacoSystem::FindModule(TargetBlockModuleType hudType, const char* operation) {
    auto found = _targetBlockModules.find(hudType);
    if (found != _targetBlockModules.end()) return &found->second;
    Engine::Log::Error(Engine::TextFormat::Of(std::string("TargetBlockSystem ") + operation + " - 잘못된 Hud Type({0})입니다",
                                              Engine::EnumToString(hudType)));
    return nullptr;
}

const TargetBlockModule* GuanacoSystem::Module(TargetBlockModuleType hudType) const {
    auto found = _targetBlockModules.find(hudType);
    return found == _targetBlockModules.end() ? nullptr : &found->second;
}

// Keeps the two kinds with the highest counts. With Attack1 3, Shield 5 and Grape 3 absorbed in
// that order, the sort gives Shield, Attack1, Grape, and Grape is erased.
void GuanacoSystem::CutReservations() {
    if (_reservedBlockTargets.size() < 3) return;
    std::vector<PuzzleBlockType> order = _reserveOrder;
    // Highest counts first; stable, so a tie keeps the kind absorbed first.
    std::stable_sort(order.begin(), order.end(), [this](PuzzleBlockType a, PuzzleBlockType b) {
        // _reserveOrder lists just the kinds in the map, so this indexing does not insert new
        // entries during the sort.
        return _reservedBlockTargets[a] > _reservedBlockTargets[b];
    });
    for (size_t i = 2; i < order.size(); ++i) _reservedBlockTargets.erase(order[i]);
}

// True means the request has been dealt with and the caller must stop, even if the module was
// missing. onClear is a reference and is moved only on the path that starts the module, so after
// false the caller still holds it intact.
bool GuanacoSystem::StartAbsorbedInstead(TargetBlockModuleType hudType, std::function<void()>& onClear, bool show) {
    if (hudType != TargetBlockModuleType::AttackCancel || !_useReserveBlock) return false;
    TargetBlockModule* module = FindModule(hudType, "StartRandomBlock");
    if (!module) return true;
    CutReservations();
    module->StartWithAbsorb(_reservedBlockTargets, _reserveDefaultCount, std::move(onClear), show);
    // Comes after the start, which reads the counts and default cleared here. It also turns absorb
    // mode off, so one absorption feeds one objective.
    ClearReserveTargetBlock();
    return true;
}

void GuanacoSystem::StartRandomBlock(TargetBlockModuleType hudType, int blockKinds, int blockCount,
                                     std::function<void()> onClear) {
    if (StartAbsorbedInstead(hudType, onClear, true)) return;
    TargetBlockModule* module = FindModule(hudType, "StartRandomBlock");
    if (!module) return;
    const int addKinds = balance ? balance->addBlockKinds : 0;
    const int addCount = balance ? balance->addBlockCount : 0;
    // Only the balance's extra is scaled, and the cast drops the fraction: 10 blocks with an extra
    // of 3 at ratio 0.5 give 10 + 1 = 11.
    const float count = static_cast<float>(blockCount + static_cast<int>(cancelBlockRatio_Random * addCount));
    module->StartRandom(blockKinds + addKinds, count, Rules(), std::move(onClear), true);
}

// Same sums as StartRandomBlock, but the module starts hidden until ShowTargetBlockModule is
// called.
void GuanacoSystem::ReserveRandom(TargetBlockModuleType hudType, int blockKinds, int blockCount,
                                  std::function<void()> onClear) {
    if (StartAbsorbedInstead(hudType, onClear, false)) return;
    TargetBlockModule* module = FindModule(hudType, "ReserveRandom");
    if (!module) return;
    const int addKinds = balance ? balance->addBlockKinds : 0;
    const int addCount = balance ? balance->addBlockCount : 0;
    const float count = static_cast<float>(blockCount + static_cast<int>(cancelBlockRatio_Random * addCount));
    module->StartRandom(blockKinds + addKinds, count, Rules(), std::move(onClear), false);
}

// Takes the caller's numbers as they are, with no balance extras. EnemyChest uses it because its
// numbers already come from the balance.
void GuanacoSystem::ReserveFixedRandom(TargetBlockModuleType hudType, int blockKinds, int blockCount,
                                       std::function<void()> onClear) {
    if (StartAbsorbedInstead(hudType, onClear, false)) return;
    TargetBlockModule* module = FindModule(hudType, "ReserveRandom");
    if (!module) return;
    module->StartRandom(blockKinds, static_cast<float>(blockCount), Rules(), std::move(onClear), false);
}

void GuanacoSystem::StartSpecificBlock(TargetBlockModuleType hudType, const std::vector<SpecificTargetBlock>& blocks,
                                       std::function<void()> onClear) {
    if (StartAbsorbedInstead(hudType, onClear, true)) return;
    TargetBlockModule* module = FindModule(hudType, "StartSpecificBlock");
    if (!module) return;
    const int addCount = balance ? balance->addBlockCount : 0;
    // The scaled extra is handed over separately, leaving the listed blocks unchanged.
    module->StartSpecific(blocks, static_cast<float>(static_cast<int>(cancelBlockRatio_Specific * addCount)), Rules(),
                          std::move(onClear));
}

void GuanacoSystem::StartAnythingBlock(TargetBlockModuleType hudType, int blockCount, std::function<void()> onClear) {
    if (StartAbsorbedInstead(hudType, onClear, true)) return;
    TargetBlockModule* module = FindModule(hudType, "StartAnythingBlock");
    if (!module) return;
    const int addCount = balance ? balance->addBlockCount : 0;
    // Here the ratio scales base and extra together: 10 blocks and an extra of 3 at 0.5 give 6,
    // not 11 as in StartRandomBlock.
    module->StartAllBlockTarget(static_cast<int>(cancelBlockRatio_Anything * static_cast<float>(blockCount + addCount)),
                                Rules(), std::move(onClear));
}

void GuanacoSystem::ShowTargetBlockModule(TargetBlockModuleType hudType) {
    if (TargetBlockModule* module = FindModule(hudType, "ShowTargetBlockModule")) module->Show();
}

// A type without a module counts as not clear.
bool GuanacoSystem::IsClear(TargetBlockModuleType hudType) const {
    const TargetBlockModule* module = Module(hudType);
    return module && module->IsClear();
}

void GuanacoSystem::EndModule(TargetBlockModuleType hudType) {
    auto found = _targetBlockModules.find(hudType);
    if (found != _targetBlockModules.end()) found->second.End();
}

std::vector<PuzzleBlockType> GuanacoSystem::GetTargetBlockType(TargetBlockModuleType hudType) const {
    std::vector<PuzzleBlockType> types;
    if (const TargetBlockModule* module = Module(hudType))
        for (const auto& [type, count] : module->Targets()) types.push_back(type);
    return types;
}

// One match counts towards each objective that has targets, by the group's total power.
void GuanacoSystem::UpdateBlockRemoveInfo(PuzzleMatchGroup& group) {
    const PuzzleBlockType type = group.BlockType();
    const int power = group.TotalPower();
    for (auto& [hudType, module] : _targetBlockModules)
        if (module.HasTargets()) module.RemoveBlock(type, power);
}

void GuanacoSystem::UpdateBlockRemoveInfo(TargetBlockModuleType hudType, PuzzleBlockType blockType, int blockCount) {
    auto found = _targetBlockModules.find(hudType);
    if (found != _targetBlockModules.end() && found->second.HasTargets()) found->second.RemoveBlock(blockType, blockCount);
}

void GuanacoSystem::ReserveTargetBlock(PuzzleMatchGroup& group) { ReserveTargetBlock(group.BlockType(), group.TotalPower()); }

// Map and order list grow together: Shield 3, Grape 2, Shield 4 gives counts Shield 7 and Grape 2,
// in the order Shield, Grape. CutReservations relies on that order for ties.
void GuanacoSystem::ReserveTargetBlock(PuzzleBlockType blockType, int power) {
    if (!IsActingType(blockType)) return;
    if (!_reservedBlockTargets.count(blockType)) _reserveOrder.push_back(blockType);
    _reservedBlockTargets[blockType] += power;
}

// Starts from nothing, so blocks reserved before this call do not count. The default count is at
// least 1.
void GuanacoSystem::SetAbsorbMode(int count) {
    _useReserveBlock = true;
    _reserveDefaultCount = std::max(1, count);
    _reservedBlockTargets.clear();
    _reserveOrder.clear();
}

// Drops what was collected but leaves absorb mode on, so the next AttackCancel objective still
// takes the absorb path, with no reserved kinds and a default of 1. ClearReserveTargetBlock turns
// the mode off as well.
void GuanacoSystem::CancelReserveTargetBlock() {
    _reserveDefaultCount = 1;
    _reservedBlockTargets.clear();
    _reserveOrder.clear();
}

void GuanacoSystem::ClearReserveTargetBlock() {
    CancelReserveTargetBlock();
    _useReserveBlock = false;
}

BlockEnhancedModule* GuanacoSystem::EnhanceModule(PuzzleBlockType blockType) {
    for (auto& module : _blockEnhanced)
        if (module.blockType == blockType) return &module;
    return nullptr;
}

// The timer for all kinds overrides the single ones, so a kind can be enhanced without its own
// timer running.
bool GuanacoSystem::IsEnhanced(PuzzleBlockType blockType) const {
    if (_allEnhanceModule.IsStarted()) return true;
    for (const auto& module : _blockEnhanced)
        if (module.blockType == blockType) return module.IsStarted();
    return false;
}

// Sends the state of each kind again, since a change to the timer for all kinds affects every one
// of them. A kind whose own timer still runs stays enhanced when the other ends.
void GuanacoSystem::RefreshEnhance() {
    if (!enhanceBlock) return;
    for (const auto& module : _blockEnhanced) enhanceBlock(module.blockType, IsEnhanced(module.blockType));
}

void GuanacoSystem::StartEnhance(PuzzleBlockType blockType, float duration) {
    BlockEnhancedModule* module = blockType == PuzzleBlockType::All ? &_allEnhanceModule : EnhanceModule(blockType);
    if (!module) return;
    const bool started = module->StartEnhance(duration, Engine::Time::time);
    // Counts only when the module reports a start, and only for the timer covering all kinds.
    if (started && module == &_allEnhanceModule) ++_feverCount;
    RefreshEnhance();
}

void GuanacoSystem::StartAttackBlockEnhance() {
    const bool first = Engine::Random::Rules().Range(0, 2) == 0;
    StartEnhance(first ? PuzzleBlockType::Attack1 : PuzzleBlockType::Attack2, AttackEnhanceTime);
}

void GuanacoSystem::StartFever() { StartEnhance(PuzzleBlockType::All, FeverTime); }

void GuanacoSystem::Stop(BlockEnhancedModule& module) {
    const float lasted = module.StopEnhance(Engine::Time::time);
    RefreshEnhance();
    // A negative time means there is nothing to record, so StopAllEnhance can call this on idle
    // timers without resetting the combo.
    if (lasted < 0.0f) return;
    if (recordFeverTime) recordFeverTime(lasted);
    if (resetCombo) resetCombo();
}

void GuanacoSystem::StopAllEnhance() {
    for (auto& module : _blockEnhanced) Stop(module);
    // Goes last: until it stops, IsEnhanced stays true for each kind.
    Stop(_allEnhanceModule);
}

void GuanacoSystem::Step(float dt) {
    // Nearly every frame no timer runs: the inline look at each spares six calls that do nothing.
    for (auto& module : _blockEnhanced)
        if (module.IsStarted() && module.OnUpdate(dt)) Stop(module);
    if (_allEnhanceModule.IsStarted() && _allEnhanceModule.OnUpdate(dt)) Stop(_allEnhanceModule);
}

void GuanacoSystem::Update() {
    // A paused host holds the timers; with no host they keep running.
    if (_host && _host->NowPause) return;
    Step(Engine::Time::deltaTime);
}

} // namespace Korvane
