// The battle's figures on screen: the spot's backdrop, the five party members and the enemy (or
// chest, ore vein, food source), with their motions read from the animation states (idle bob,
// action lunge, hit shake, lock, death, rebirth), the damage numbers with critical marks, shield
// gains and the warning ring of a telegraph. Draws what exists under assets/Art and a plain shape
// otherwise. It only reads the battle.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace Korvane {

class EnemyBase;
class FriendAvatar;
class PlayerManager;
class PuzzleBoard;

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
    // What the trail targets were last worked out from. The targets follow from these alone (the
    // members' places and kinds in party order, a hacked shield's turn to the enemy, and the local
    // transforms from the board's block root up to the top of the scene), so while none of them
    // moved and the board still holds what was written, the frame has nothing to do.
    struct TrailSource {
        // A member's kind, place and row; a level's position, scale and turn: by their bits, so
        // that any change at all aims again.
        struct Member {
            std::uint64_t kind = 0, place = 0;
        };
        struct Place {
            std::uint64_t position = 0, scale = 0, rotation = 0;
        };
        const PuzzleBoard* board = nullptr;
        bool shieldToEnemy = false;
        std::vector<Member> members;
        std::vector<Place> chain;
        std::array<Engine::Vector2, 5> written{}; // the board's targets as the last aim left them
    };
    bool TrailsStand(const PuzzleBoard& board, const PlayerManager& party, bool shieldToEnemy) const;
    void Remember(const PuzzleBoard& board, const PlayerManager& party, bool shieldToEnemy);
    TrailSource _trails;

    void DrawBackdrop(Engine::IRenderer& r) const;
    void DrawMember(Engine::IRenderer& r, const FriendAvatar& member) const;
    void DrawEnemy(Engine::IRenderer& r, const EnemyBase& enemy) const;
    void DrawSpeech(Engine::IRenderer& r, const PlayerManager& party) const;
    void DrawNumbers(Engine::IRenderer& r, const EnemyBase& enemy, Engine::Vector2 at) const;
};

} // namespace Korvane
