/*
 * Drives a party member's animation graph through triggers and reacts to what the graph reports
 * back. PlayAction starts the action, its "OnAttack" event makes the linked block action apply its
 * hits, and a return to Idle starts the next action while one is still reserved. Opposite triggers
 * are reset before a new one is set, so a stale request cannot fire later.
 */
#include "battle/FriendAvatar.h"

#include "battle/BlockActionBase.h"
#include "puzzle/PuzzleBoardHost.h"

namespace Korvane {

FriendAvatar::~FriendAvatar() {
    if (linkedBlockAction) linkedBlockAction->ForgetFriend(this);
}

FriendAvatar::FriendAvatar(PuzzleBlockType type, std::string figure, Engine::Vector2 startPosition)
    : blockType(type), figurePath(std::move(figure)), position(startPosition) {
    animator.SetController(Engine::AnimatorController::Load(GraphPath));
    // The callbacks capture this, so the object must stay at one address.
    animator.onStateEnter = [this](int state) { OnStateEnter(state); };
    animator.onStateExit = [this](int state) { OnStateExit(state); };
    animator.onEvent = [this](std::string_view event) { OnEvent(event); };
}

// Asked by the action, lock and hit methods; death, rebirth and rest go ahead regardless. Without
// a current host nothing is frozen.
bool FriendAvatar::TriggersFrozen() {
    const PuzzleBoardHost* host = PuzzleBoardHost::Current();
    return host && host->CurBattleState == BattleState::GameOver;
}

void FriendAvatar::PlayAction() {
    if (NowRest || TriggersFrozen()) return;
    animator.ResetTrigger("Trigger_ActionEnd");
    animator.ResetTrigger("Trigger_ActionCancel");
    animator.SetTrigger("Trigger_Action");
    // Cleared at once, before the graph enters Action, so the member no longer reads as idle in
    // between.
    NowIdle = false;
}

void FriendAvatar::EndAction() {
    if (TriggersFrozen()) return;
    animator.ResetTrigger("Trigger_Action");
    animator.SetTrigger("Trigger_ActionEnd");
}

void FriendAvatar::CancelAction() {
    if (TriggersFrozen()) return;
    animator.ResetTrigger("Trigger_Action");
    animator.SetTrigger("Trigger_ActionCancel");
}

void FriendAvatar::PlayLock() {
    if (TriggersFrozen()) return;
    animator.ResetTrigger("Trigger_LockEnd");
    animator.SetTrigger("Trigger_Lock");
    // The trigger is a single request, while this flag lasts until the lock ends and lets
    // OnStateEnter lock again.
    animator.SetBool("IsLock", true);
    lockEffect = true;
}

void FriendAvatar::EndLock() {
    if (TriggersFrozen()) return;
    animator.ResetTrigger("Trigger_Lock");
    animator.SetTrigger("Trigger_LockEnd");
    animator.SetBool("IsLock", false);
    lockEffect = false;
}

void FriendAvatar::PlayHit() {
    if (TriggersFrozen()) return;
    animator.SetTrigger("Trigger_Hit");
}

void FriendAvatar::PlayDeath() {
    animator.ResetAllTriggers();
    animator.SetTrigger("Trigger_Death");
    NowIdle = false;
}

void FriendAvatar::Rebirth() {
    animator.ResetAllTriggers();
    // Reserved actions go before the Idle trigger; otherwise entering Idle would start an old
    // attack.
    if (linkedBlockAction) linkedBlockAction->ClearReservedAction();
    NowIdle = true;
    animator.SetTrigger("Trigger_Idle");
}

void FriendAvatar::SetRest(bool rest) {
    // An unchanged value must return here, or the reset below would wipe pending triggers.
    if (rest == NowRest) return;
    NowRest = rest;
    animator.ResetAllTriggers();
    animator.SetTrigger(rest ? "Trigger_Rest" : "Trigger_Idle");
}

void FriendAvatar::OnStateEnter(int state) {
    const std::string_view name = animator.Controller()->states[state].name;
    if (name == "Action") {
        NowIdle = false;
        hitEffectLeft = hitEffectDuration;
    } else if (name == "Idle") {
        NowIdle = true;
        // A lock takes precedence over a reserved action, which stays reserved until Idle is
        // entered unlocked.
        if (animator.GetBool("IsLock")) {
            animator.SetTrigger("Trigger_Lock");
        } else if (linkedBlockAction && linkedBlockAction->HasReservedAction()) {
            PlayAction();
        }
    }
}

void FriendAvatar::OnStateExit(int state) {
    const std::string_view name = animator.Controller()->states[state].name;
    if (name == "LockEnd") {
        animator.SetBool("IsLock", false);
        animator.ResetAllTriggers();
    }
}

void FriendAvatar::OnEvent(std::string_view event) {
    if (event == "OnAttack" && linkedBlockAction) linkedBlockAction->ApplyAction();
}

} // namespace Korvane
