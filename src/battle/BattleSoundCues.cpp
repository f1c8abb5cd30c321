/*
 * Turns changes in the battle into sounds by polling: each Update compares the battle with what
 * was remembered from the previous one, plays a cue for a difference, then remembers the new
 * values. Music is reconsidered only when the battle state changes, while the party and the enemy
 * are compared on every call. The three Follow methods use the controller without checking it, so
 * they must run after Update's null test.
 */
#include "battle/BattleSoundCues.h"

#include "battle/BattleController.h"
#include "battle/BattleExpeditionInfo.h"
#include "battle/EnemyBase.h"
#include "data/SoundNames.h"
#include "engine/AudioClipLibrary.h"
#include "framework/audio/SoundManager.h"

namespace Korvane {

void BattleSoundCues::PlayEffect(const char* name) {
    if (!Nuvio::SoundManager::Instance) return;
    if (auto clip = Engine::AudioClipLibrary::Instance().Find(name)) Nuvio::SoundManager::Instance->PlaySfxOneShot(clip);
}

void BattleSoundCues::PlayMusic(const std::string& name) {
    if (!Nuvio::SoundManager::Instance || name.empty()) return;
    if (auto clip = Engine::AudioClipLibrary::Instance().Find(name)) Nuvio::SoundManager::Instance->PlayBGM(clip);
}

void BattleSoundCues::Update() {
    const BattleController* battle = BattleController::Instance;
    if (!battle) return;
    if (battle->CurBattleState != _state) FollowMusic(); // most frames stay in their state
    FollowParty();
    FollowEnemy();
}

void BattleSoundCues::FollowMusic() {
    const BattleController& battle = *BattleController::Instance;
    const BattleState state = battle.CurBattleState;
    if (state == BattleState::GameOver) PlayEffect("Sound/Battle/GameOver");
    if (state == BattleState::Rebirth) PlayEffect("Sound/Battle/Rebirth");
    // Remembered before the early return below; otherwise the game over or rebirth cue would
    // repeat on each update.
    _state = state;
    // The spot's music, the boss theme while a boss room is played; back to the spot's on the map.
    const bool boss = battle.CurrentRoomType == RoomType::Boss &&
                      (state == BattleState::Ready || state == BattleState::PlayRoom);
    const std::string piece = boss ? SoundNames::BossBGM : (battle.battleInfo ? battle.battleInfo->BGM() : "");
    // The address serves as the identity of the piece: one constant for the boss theme, the battle
    // info object for the spot's music. While it stays the same, as from Ready to PlayRoom, the
    // music plays on without restarting.
    const void* key = boss ? static_cast<const void*>(SoundNames::BossBGM) : battle.battleInfo.get();
    if (key == _music || piece.empty()) return;
    _music = key;
    PlayMusic(piece);
}

void BattleSoundCues::FollowParty() {
    const BattleExpeditionInfo* party = BattleController::Instance->expeditionInfo.get();
    if (!party) {
        // Minus one means no earlier value, so the first update with a party only records its
        // figures and stays silent.
        _partyHp = _partyShield = -1.0f;
        return;
    }
    if (_partyHp >= 0.0f && party->CurHp < _partyHp) PlayEffect("Sound/Battle/PartyHit");
    // A gain must exceed 0.5 within one update: 50 to 50.4 is silent, 50 to 51 is heard. A loss of
    // any size counts as a hit.
    if (_partyHp >= 0.0f && party->CurHp > _partyHp + 0.5f) PlayEffect("Sound/Battle/Heal");
    if (_partyShield >= 0.0f && party->CurShield > _partyShield + 0.5f) PlayEffect("Sound/Battle/ShieldUp");
    _partyHp = party->CurHp;
    _partyShield = party->CurShield;
}

void BattleSoundCues::FollowEnemy() {
    const EnemyBase* enemy = BattleController::Instance->enemyInfo.EnemyAvatar;
    // A new enemy only sets the starting values and returns. Compared with its predecessor, one
    // with 120 HP following one with 300 would sound like a hit.
    if (enemy != _enemy) {
        _enemy = enemy;
        if (enemy && enemy->IsCombatEnemy())
            PlayEffect(BattleController::Instance->CurrentRoomType == RoomType::Boss ? "Sound/Enemy/BossAppear"
                                                                                     : "Sound/Enemy/Appear");
        _enemyHp = enemy ? enemy->curHP : 0.0f;
        _enemyState = enemy ? enemy->CurrentState : EnemyState::IDLE;
        _enemyDead = enemy && enemy->IsDead();
        return;
    }
    if (!enemy) return;
    if (enemy->curHP < _enemyHp) PlayEffect("Sound/Battle/Hit");
    // Only the change into an attack state is heard, not the updates spent in it.
    if (enemy->CurrentState != _enemyState) {
        if (enemy->CurrentState == EnemyState::ATTACK_START) PlayEffect("Sound/Enemy/Warning");
        if (enemy->CurrentState == EnemyState::ATTACK_DURING) PlayEffect("Sound/Enemy/Launch");
    }
    // The remembered flag limits the death cue to the update in which the enemy turns dead.
    if (enemy->IsDead() && !_enemyDead) PlayEffect("Sound/Enemy/Death");
    _enemyHp = enemy->curHP;
    _enemyState = enemy->CurrentState;
    _enemyDead = enemy->IsDead();
}

} // namespace Korvane
