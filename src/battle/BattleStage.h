// The battle's figures on screen: the spot's backdrop, the five party members and the enemy (or
// chest, ore vein, food source), with their motions read from the animation states (idle bob,
// action lunge, hit shake, lock, death, rebirth), the damage numbers with critical marks, shield
// gains and the warning ring of a telegraph. Draws what exists under assets/Art and a plain shape
// otherwise. It only reads the battle.
#pragma once
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace Korvane {

class EnemyBase;
class FriendAvatar;
class PlayerManager;

class BattleStage : public Engine::SceneObject, public Engine::Drawable {
public:
    static constexpr float Top = 112.0f;
    static constexpr float Bottom = 610.0f;
    static constexpr float GroundY = 592.0f;

    BattleStage() : Engine::SceneObject("BattleStage") {}
    void Draw(Engine::IRenderer& renderer) override;
    // Points the board's trails at the member of each kind (a hacked shield's at the enemy).
    void Update() override;

    // Canvas point of a member's feet for its place in the party.
    static Engine::Vector2 MemberPoint(const FriendAvatar& member);

private:
    void DrawBackdrop(Engine::IRenderer& r) const;
    void DrawMember(Engine::IRenderer& r, const FriendAvatar& member) const;
    void DrawEnemy(Engine::IRenderer& r, const EnemyBase& enemy) const;
    void DrawSpeech(Engine::IRenderer& r, const PlayerManager& party) const;
    void DrawNumbers(Engine::IRenderer& r, const EnemyBase& enemy, Engine::Vector2 at) const;
};

} // namespace Korvane
