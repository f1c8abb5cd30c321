/*
 * Turns board matches into party actions and keeps the party's HP and shield. Init subscribes to
 * the board and builds one action per acting kind; a match first informs GuanacoSystem, and the
 * end of its trail runs the action. Damage uses up the shield before HP, and HP changes after
 * loading go through SetCurHP, which starts the game over. Clear undoes Init and also runs from
 * the destructor.
 */
#include "battle/BattleExpeditionInfo.h"

#include <algorithm>
#include <type_traits>

#include "battle/BattleController.h"
#include "battle/BlockAction_Attack.h"
#include "battle/BlockAction_ResourceCollection.h"
#include "battle/BlockAction_Shield.h"
#include "battle/EnemyBase.h"
#include "battle/FriendAvatar.h"
#include "battle/GuanacoSystem.h"
#include "battle/PlayerManager.h"
#include "data/ResourceMatchingRatioData.h"
#include "engine/Time.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzleMatch.h"
#include "puzzle/PuzzleMatchGroup.h"

namespace Korvane {

namespace {
// Whether a kind of block action does anything per frame: one keeping the base's empty Step
// does not. Read from the type, so an action given a Step of its own is stepped without more ado.
template <class Action>
constexpr bool StepsEachFrame = !std::is_same_v<decltype(&Action::Step), void (BlockActionBase::*)()>;

// The flag is worked out here because the concrete type is lost once the action is held as a
// BlockActionBase. A pointer to an inherited member has the type of the class declaring it, which
// is how an inherited Step is told from an overriding one.
template <class Action>
std::unique_ptr<BlockActionBase> MakeAction(bool& steps) {
    steps = StepsEachFrame<Action>;
    return std::make_unique<Action>();
}

bool IsActing(PuzzleBlockType type) {
    return type == PuzzleBlockType::Attack1 || type == PuzzleBlockType::Attack2 || type == PuzzleBlockType::Shield ||
           type == PuzzleBlockType::Pickax || type == PuzzleBlockType::Grape;
}
} // namespace

BattleExpeditionInfo::BattleExpeditionInfo() { _statusEffectHolder.SetTarget(this); }

BattleExpeditionInfo::~BattleExpeditionInfo() { Clear(); }

PlayerManager* BattleExpeditionInfo::Party() { return PlayerManager::Instance; }

void BattleExpeditionInfo::Init(PuzzleBoard* board, const PartyStats& partyStats, int spotId, bool isLoaded,
                                float savedHp, float savedMaxHp, float savedShield, float savedMaxShield) {
    puzzleBoard = board;
    stats = partyStats;
    if (board) {
        _boardSubscriptions.push_back(board->OnMatch.SubscribeScoped([this](PuzzleMatch* m) { OnMatch(m); }));
        _boardSubscriptions.push_back(
            board->OnMatchTrailEnd.SubscribeScoped([this](PuzzleMatch* m) { OnMatchTrailEnd(m); }));
    }
    // The maximum is set first because SetCurHP caps against it; with maxHp still 0 the call would
    // end in the death branch.
    maxHp = stats.maxHp;
    SetCurHP(maxHp, false);
    MaxShield = stats.maxShield;
    if (isLoaded) {
        // A saved maximum of 0 or less falls back to the one from stats. Current values are then
        // capped: a saved 80 HP with a maximum of 60 loads as 60. They are written directly, so
        // OnShieldChanged is not raised for them.
        maxHp = savedMaxHp > 0 ? savedMaxHp : maxHp;
        CurHp = std::min(savedHp, maxHp);
        MaxShield = savedMaxShield > 0 ? savedMaxShield : MaxShield;
        CurShield = std::clamp(savedShield, 0.0f, MaxShield);
    }
    std::array<bool, ActingKinds> steps{};
    const auto kindOf = [](PuzzleBlockType type) { return static_cast<size_t>(type); };
    _blockActions[kindOf(PuzzleBlockType::Attack1)] = MakeAction<BlockAction_Attack>(steps[kindOf(PuzzleBlockType::Attack1)]);
    _blockActions[kindOf(PuzzleBlockType::Attack2)] = MakeAction<BlockAction_Attack>(steps[kindOf(PuzzleBlockType::Attack2)]);
    _blockActions[kindOf(PuzzleBlockType::Shield)] = MakeAction<BlockAction_Shield>(steps[kindOf(PuzzleBlockType::Shield)]);
    _blockActions[kindOf(PuzzleBlockType::Pickax)] = MakeAction<BlockAction_ResourceCollection>(steps[kindOf(PuzzleBlockType::Pickax)]);
    _blockActions[kindOf(PuzzleBlockType::Grape)] = MakeAction<BlockAction_ResourceCollection>(steps[kindOf(PuzzleBlockType::Grape)]);
    _steppingCount = 0;
    for (int kind = 0; kind < ActingKinds; ++kind) {
        const auto type = static_cast<PuzzleBlockType>(kind);
        // Dereferenced without a check, so the five kinds assigned above must have the enum values
        // 0 to 4. A new acting kind needs ActingKinds, IsActing and an assignment here changed
        // together.
        BlockActionBase& action = *_blockActions[static_cast<size_t>(kind)];
        action.Init(type, this);
        if (PlayerManager* party = Party()) action.LinkFriend(party->Member(type));
        if (steps[static_cast<size_t>(kind)]) _stepping[static_cast<size_t>(_steppingCount++)] = &action;
    }
    // The spot's list is copied, so MatchingRatio does not depend on the loaded table. A spot
    // without a list leaves it as it was.
    if (auto ratios = ResourceMatchingRatioData::Load())
        if (const ResourceMatchingRatioList* list = ratios->GetSpotList(spotId))
            MatchingRatio = std::make_unique<ResourceMatchingRatioList>(*list);
}

void BattleExpeditionInfo::Clear() {
    // Subscriptions go first so no board event can reach an action being torn down. The stepping
    // count is zeroed because _stepping holds raw pointers to the actions freed below, and every
    // action is cleared before the first is destroyed.
    _boardSubscriptions.clear();
    puzzleBoard = nullptr;
    _steppingCount = 0;
    for (auto& action : _blockActions)
        if (action) action->Clear();
    // The last kind goes first, as the actions always went.
    for (auto action = _blockActions.rbegin(); action != _blockActions.rend(); ++action) action->reset();
    MatchingRatio.reset();
}

void BattleExpeditionInfo::OnRoomStart(float staminaSpentSpeed) {
    hpDecrease = staminaSpentSpeed;
    staminaTick = 0.0f; // a room's first drain comes a full second into it
    for (auto& action : _blockActions)
        if (action) action->OnRoomStart();
}

// Room 1 starts from a share of the maximum; later combat rooms keep a share of what is left, so
// 40 shield at a ratio of 0.5 becomes 20. Other rooms leave it untouched.
void BattleExpeditionInfo::InitShield(int roomNumber, bool combatRoom) {
    if (roomNumber == 1)
        SetCurShield(stats.shieldStartRatio * MaxShield);
    else if (combatRoom)
        SetCurShield(stats.shieldKeepRaio * CurShield);
}

void BattleExpeditionInfo::Rebirth() {
    SetCurHP(maxHp, false);
    SetCurShield(stats.shieldStartRatio * MaxShield);
    if (PlayerManager* party = Party()) party->RebirthExpedition();
}

void BattleExpeditionInfo::OnUpdate(float dt, bool drains) {
    staminaTick += dt;
    if (staminaTick < 1.0f) return;
    // Reset to zero rather than reduced by one, so the excess is dropped: frames of 0.4 s drain on
    // the third, at 1.2, and the next second starts from 0. The timer also runs when drains is
    // false.
    staminaTick = 0.0f;
    if (drains) SetCurHP(CurHp - hpDecrease, false);
}

void BattleExpeditionInfo::StepActions() {
    for (int i = 0; i < _steppingCount; ++i) _stepping[static_cast<size_t>(i)]->Step();
}

// Capped only from above. Any call that leaves HP at 0 or below runs the death branch, and the
// death reason is stored before the state changes so that it is already set when GameOver begins.
void BattleExpeditionInfo::SetCurHP(float newHp, bool isPollution) {
    CurHp = std::min(newHp, maxHp);
    if (CurHp > 0.0f) return;
    if (PlayerManager* party = Party()) party->PlayExpeditionDeath();
    deathReasonPollution = isPollution;
    if (BattleController* battle = BattleController::Instance) battle->SetGameState(BattleState::GameOver);
}

void BattleExpeditionInfo::RecoveryHP(float ratio) { SetCurHP(CurHp + maxHp * ratio, false); }

// Raises only the ceiling; current HP does not grow with it.
void BattleExpeditionInfo::IncreaseMaxHP(float ratio) {
    maxHp += maxHp * ratio;
    CurHp = std::min(CurHp, maxHp);
}

void BattleExpeditionInfo::IncreaseMaxShield(float ratio) {
    MaxShield += MaxShield * ratio;
    CurShield = std::min(CurShield, MaxShield);
}

void BattleExpeditionInfo::AddShield(float shield) {
    const BattleController* battle = BattleController::Instance;
    if (battle && battle->CurBattleState == BattleState::GameOver) return;
    SetCurShield(CurShield + shield);
}

void BattleExpeditionInfo::SetCurShield(float shield) {
    CurShield = std::clamp(shield, 0.0f, MaxShield);
    OnShieldChanged.Raise();
}

void BattleExpeditionInfo::PlaySound(const char* sound) {
    // One sound per frame: the first wins and later ones are dropped.
    if (_lastHitSoundFrame == Engine::Time::frameCount) return;
    _lastHitSoundFrame = Engine::Time::frameCount;
    lastSound = sound;
}

// Returns true only when HP is hit. Damage equal to the shield is still fully absorbed. With 30
// shield, 100 max HP and 50 damage, the overflow is 20, a ratio of 0.2 and below the default 0.5,
// so the hit is not heavy; 80 damage overflows by 50 and is.
bool BattleExpeditionInfo::OnTakeDamage(float damage, bool, bool isPollution) {
    damageTaken += std::max(0.0f, damage);
    if (damage <= CurShield) {
        SetCurShield(CurShield - damage);
        lastBackboardFeedback = "Shield";
        PlaySound("Guard");
        return false;
    }
    const float overflow = damage - CurShield;
    const bool heavy = maxHp > 0.0f && overflow / maxHp >= animationPlayHitRatio;
    PlayerManager* party = Party();
    if (heavy && party) party->PlayExpeditionHit(PuzzleBlockType::Shield);
    if (CurShield > 0.0f) {
        if (FriendAvatar* bearer = party ? party->Member(PuzzleBlockType::Shield) : nullptr)
            heavy ? bearer->CancelAction() : bearer->EndAction();
        lastBackboardFeedback = "ShieldAndHit";
        // Bypasses PlaySound so that a breaking shield replaces a sound already set this frame,
        // then claims the frame against later ones.
        _lastHitSoundFrame = Engine::Time::frameCount;
        lastSound = "ShieldBroken";
    } else {
        lastBackboardFeedback = "Hit";
        PlaySound(isPollution ? "PollutionHit" : "Hit");
    }
    SetCurShield(0.0f);
    ++HpHitCount;
    SetCurHP(CurHp - overflow, isPollution);
    return true;
}

void BattleExpeditionInfo::OnMatch(PuzzleMatch* matchInfo) {
    GuanacoSystem* guanaco = GuanacoSystem::Instance;
    if (!matchInfo || !guanaco) return;
    const BattleController* battle = BattleController::Instance;
    const EnemyBase* enemy = battle ? battle->enemyInfo.EnemyAvatar : nullptr;
    // While the enemy has BlockAbsorb, the groups are reserved as targets instead of being counted
    // as removed.
    const bool absorbing = enemy && enemy->HasBuff(StatusEffectType::BlockAbsorb);
    for (const auto& group : matchInfo->matchingGroups) {
        if (group->isEmpty || !IsActing(group->BlockType())) continue;
        if (absorbing)
            guanaco->ReserveTargetBlock(*group);
        else
            guanaco->UpdateBlockRemoveInfo(*group);
    }
}

void BattleExpeditionInfo::OnMatchTrailEnd(PuzzleMatch* matchInfo) {
    if (!matchInfo) return;
    const BattleController* battle = BattleController::Instance;
    // Without a controller the room counts as a battle room.
    const RoomType room = battle ? battle->CurrentRoomType : RoomType::Battle;
    for (const auto& group : matchInfo->matchingGroups) {
        if (group->isEmpty || !IsActing(group->BlockType())) continue;
        if (BlockActionBase* action = Action(group->BlockType())) action->DoAction(*group, room);
    }
}

void BattleExpeditionInfo::EnhanceBlock(PuzzleBlockType blockType, bool enhance) {
    if (BlockActionBase* action = Action(blockType)) action->EnableEnhance(enhance);
}

void BattleExpeditionInfo::EnhanceAll(bool enhance) {
    for (auto& action : _blockActions)
        if (action) action->EnableEnhance(enhance);
}

BlockActionBase* BattleExpeditionInfo::Action(PuzzleBlockType type) const {
    const auto kind = static_cast<int>(type);
    // Null for kinds that do not act, and for every kind before Init or after Clear, so callers
    // must check.
    return kind >= 0 && kind < ActingKinds ? _blockActions[static_cast<size_t>(kind)].get() : nullptr;
}

} // namespace Korvane
