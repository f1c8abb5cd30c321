// One party member: the figure of one acting block kind, its animation graph (Anim/Friend) and the
// link to its block action, whose queued hits land at the "OnAttack" event of its action state.
// A model object: views draw it from its state, nothing here needs a window.
#pragma once
#include <string>

#include "data/BlockTypes.h"
#include "engine/Animator.h"
#include "engine/Vector2.h"

namespace Korvane {

class BlockActionBase;

class FriendAvatar {
public:
    FriendAvatar(const FriendAvatar&) = delete;
    FriendAvatar& operator=(const FriendAvatar&) = delete;
    // The block action linked to a member that goes must not keep pointing at it.
    ~FriendAvatar();

    static constexpr const char* GraphPath = "Anim/Friend";

    FriendAvatar(PuzzleBlockType type, std::string figurePath, Engine::Vector2 startPosition);

    PuzzleBlockType blockType;
    std::string figurePath;
    BlockActionBase* linkedBlockAction = nullptr;
    bool NowIdle = true;
    bool NowRest = false;
    bool visible = true;
    Engine::Vector2 position{};
    float depth = 0.0f; // the row's z: 0 front, larger further back
    float hitEffectDuration = 1.0f;
    float hitEffectLeft = 0.0f; // the action's hit effect shows while > 0
    bool lockEffect = false;
    float moveSpeed = 0.03f;
    Engine::Animator animator;

    void PlayAction();
    void EndAction();
    void CancelAction();
    void PlayLock();
    void EndLock();
    void PlayHit();
    void PlayDeath();
    void Rebirth();
    void SetRest(bool rest);
    void StopAnimation(bool pause) { animator.speed = pause ? 0.0f : 1.0f; }

    // Per frame (the party steps five of these every frame, so it stays in the header).
    void Step(float dt) {
        if (hitEffectLeft > 0.0f) hitEffectLeft -= dt;
        animator.Update(dt);
    }

private:
    // No trigger is set or reset while the battle is in GameOver.
    static bool TriggersFrozen();
    void OnStateEnter(int state);
    void OnStateExit(int state);
    void OnEvent(std::string_view event);
};

} // namespace Korvane
