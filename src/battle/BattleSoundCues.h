// The fight's sounds and music in the window: it watches the battle's figures frame by frame and
// plays the cue of each change (a hit taken or dealt, a shield raised, a telegraph, a launch, a
// death, game over, rebirth), the spot's music through the expedition and the boss theme in boss
// rooms. Headless runs make none, so the rules never wait on a sound.
#pragma once
#include <string>

#include "battle/EnemyState.h"
#include "engine/SceneObject.h"
#include "puzzle/BattleState.h"

namespace Korvane {

class EnemyBase;

class BattleSoundCues : public Engine::SceneObject {
public:
    BattleSoundCues() : Engine::SceneObject("BattleSoundCues") {}

    void Update() override;

    static void PlayEffect(const char* name);
    static void PlayMusic(const std::string& name);

private:
    void FollowMusic();
    void FollowParty();
    void FollowEnemy();

    BattleState _state = BattleState::Initialized;
    const void* _music = nullptr; // the piece playing now, to switch only on a change
    const EnemyBase* _enemy = nullptr;
    EnemyState _enemyState = EnemyState::IDLE;
    float _enemyHp = 0.0f;
    bool _enemyDead = false;
    float _partyHp = -1.0f;
    float _partyShield = -1.0f;
};

} // namespace Korvane
