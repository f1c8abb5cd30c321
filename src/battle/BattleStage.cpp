/*
 * Paints the fight from the live battle and keeps the board's trail targets aimed at the figures.
 * Draw layers the backdrop, the party from last to first, the enemy and then the speech bubble, so
 * later pieces cover earlier ones. Poses are worked out afresh from each animator's state name and
 * state time. What carries over between frames is _trails: Update compares it with the scene and
 * aims again only on a difference. Drawing and aiming both start from MemberPoint, so a change
 * there moves figures, bubbles and trails together.
 */
#include "battle/BattleStage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>
#include <string>

#include "battle/BattleController.h"
#include "battle/BlockAction_Shield.h"
#include "battle/EnemyBase.h"
#include "battle/EnemyChest.h"
#include "battle/FriendAvatar.h"
#include "battle/PlayerManager.h"
#include "data/DataManager.h"
#include "data/ExpeditionDescription.h"
#include "engine/Motion.h"
#include "engine/Assets.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;

constexpr Color Outline{26, 21, 32, 255};
constexpr Color Sky{38, 33, 58, 255};
constexpr Color Ground{52, 44, 40, 255};
constexpr Color Gold{232, 201, 135, 255};
constexpr Color Warn{214, 72, 84, 255};
constexpr Color ShieldBlue{111, 168, 220, 255};

// Tested before a picture is drawn, so that a missing one falls back to plain shapes or another
// picture.
bool HasArt(const std::string& path) { return Engine::Assets::Exists(path, {".svg", ".png"}); }

// The data's color wins; without a DataManager, or when it returns a color equal to a
// default-constructed one, the table below decides.
Color BlockColor(PuzzleBlockType type) {
    Color c = DataManager::Instance ? DataManager::Instance->GetPuzzleBlockColor(type) : Color{};
    if (c == Color{}) {
        switch (type) {
        case PuzzleBlockType::Attack1: return {220, 90, 70, 255};
        case PuzzleBlockType::Attack2: return {230, 160, 60, 255};
        case PuzzleBlockType::Shield: return {90, 140, 220, 255};
        case PuzzleBlockType::Pickax: return {150, 150, 160, 255};
        case PuzzleBlockType::Grape: return {150, 90, 200, 255};
        default: return {200, 200, 200, 255};
        }
    }
    return c;
}

// Alpha is kept and the channels truncate: a red of 220 at f = 120/255 becomes 103. Keep f within
// 0..1, since a product above 255 does not fit the cast.
Color Dim(Color c, float f) {
    return {static_cast<std::uint8_t>(c.r * f), static_cast<std::uint8_t>(c.g * f), static_cast<std::uint8_t>(c.b * f), c.a};
}

// The outline is a larger disc painted first, so a rim 3 units wide stays visible around the fill.
void Blob(Engine::IRenderer& r, Vector2 centre, float radius, Color fill) {
    r.FillCircle(centre, radius + 3.0f, Outline);
    r.FillCircle(centre, radius, fill);
}

} // namespace

Vector2 BattleStage::MemberPoint(const FriendAvatar& member) {
    // Party units to canvas: the front row on the ground, the rear row a little up and behind.
    const float x = 318.0f + member.position.x * 72.0f - (member.depth > 0.0f ? 40.0f : 0.0f);
    // With position.x = 1 and depth = 1 the point is (318 + 72 - 40, 592 - 12) = (350, 580). The
    // shift to the left is a fixed 40 for any positive depth, while the rise grows with depth.
    const float y = GroundY - member.depth * 12.0f;
    return {x, y};
}

// Falls back to spot 1 while there is no battle or no battle info, so a backdrop can be drawn
// before a fight is set up.
void BattleStage::DrawBackdrop(Engine::IRenderer& r) const {
    const BattleController* battle = BattleController::Instance;
    const int spot = battle && battle->battleInfo ? battle->battleInfo->spotData.id : 1;
    const std::string art = Engine::TextFormat::Of("Art/Battle/Spot_{0}", spot);
    const Rect area{0, 0, Engine::CanvasWidth, Engine::CanvasHeight}; // the spot's pictures fill the canvas
    if (HasArt(art)) {
        r.DrawImage(art, area, Color{});
        return;
    }
    // The ground band starts 10 above GroundY, so feet at GroundY stand inside it and not on its
    // edge.
    r.FillRect(area, Sky);
    r.FillRect({0, GroundY - 10.0f, Engine::CanvasWidth, Engine::CanvasHeight - GroundY + 10.0f}, Ground);
}

// Works from the feet point: the state moves, scales or tints it, and the picture, the shapes, the
// padlock and the gain text are all placed from the result.
void BattleStage::DrawMember(Engine::IRenderer& r, const FriendAvatar& member) const {
    if (!member.visible) return;
    Vector2 at = MemberPoint(member);
    const std::string_view state = member.animator.CurrentStateName();
    const float t = member.animator.StateTime();
    float scale = member.depth > 0.0f ? 0.8f : 1.0f;
    float tilt = 0.0f;
    Color tint{255, 255, 255, 255};
    // Adding at.x to the phase keeps members at different places from bobbing in step.
    if (state == "Idle") at.y += Engine::Motion::Wobble(static_cast<float>(Engine::Time::time) * 3.0f + at.x) * 2.0f;
    // Half a sine wave carries the member out and back: 26 units at t = 0.275, home again at 0.55,
    // and the clamp holds it there if the state lasts longer.
    if (state == "Action") at.x += std::sin(std::min(t / 0.55f, 1.0f) * 3.14159f) * 26.0f;
    if (state == "Hit") at.x += Engine::Motion::Wobble(t * 60.0f) * 6.0f, tint = {255, 150, 150, 255};
    // Order matters among the tints: the lock grey replaces the red of a hit, while Rest and Death
    // come later and replace the lock's.
    if (state == "Lock" || member.lockEffect) tint = {150, 150, 170, 255};
    if (state == "Rest") tint = {170, 170, 170, 220};
    if (state == "Death") tilt = 1.0f, tint = {120, 120, 120, 255};
    if (state == "Rebirth") scale *= 0.7f + 0.3f * std::min(t / 0.6f, 1.0f);
    const float size = 118.0f * scale;
    std::string art = "Art/Party/" + Engine::EnumToString(member.blockType);
    if (state == "Hit" && HasArt(art + "_Hit")) art += "_Hit";
    // A dead member gets a box of half the height whose bottom edge is still at.y: at size 118 it
    // spans 59 units up from the feet and not 118.
    const Rect box{at.x - size * 0.5f, at.y - size * (tilt > 0 ? 0.5f : 1.0f), size, tilt > 0 ? size * 0.5f : size};
    if (HasArt(art)) {
        r.DrawImage(art, box, tint);
    } else {
        // Plain shapes take no tint, so its red channel serves as brightness: a hit (255) leaves
        // the color as it is, death (120) dims it to about 0.47.
        const Color body = Dim(BlockColor(member.blockType), tint.r / 255.0f);
        Blob(r, {at.x, at.y - size * 0.35f}, size * 0.32f, body);
        Blob(r, {at.x, at.y - size * 0.8f}, size * 0.2f, Dim({240, 214, 180, 255}, tint.r / 255.0f));
    }
    if (member.lockEffect) { // a padlock over a member whose kind is cursed
        r.FillRoundRect({at.x - 13, at.y - size - 22, 26, 20}, 4, Outline);
        r.FillRoundRect({at.x - 10, at.y - size - 19, 20, 14}, 3, Gold);
        r.DrawRect({at.x - 7, at.y - size - 32, 14, 12}, Gold, 3);
    }
    if (member.blockType == PuzzleBlockType::Shield && member.linkedBlockAction) {
        // The link is held as the base type, so the cast reaches the shield's gain. A gain turned
        // to the enemy is not shown over the member.
        auto* shield = dynamic_cast<BlockAction_Shield*>(member.linkedBlockAction);
        if (shield && state == "Action" && shield->lastGain >= 1.0f && !shield->lastGainToEnemy)
            r.DrawText(Engine::TextFormat::Of("+{0:N0}", shield->lastGain), {at.x - 60, at.y - size - 40 - t * 40, 120, 34}, 28,
                       ShieldBlue, Engine::TextAlign::Center, true);
    }
}

// The anchor is the enemy's point after DrawEnemy has applied its motion, so the numbers shake and
// lunge with the figure.
void BattleStage::DrawNumbers(Engine::IRenderer& r, const EnemyBase& enemy, Vector2 at) const {
    for (const EnemyBase::Hit& hit : enemy.recentHits) {
        if (hit.age < 0.0f) continue;
        Color color{140, 190, 255, 255};
        if (hit.type == DamageType::Block_Attack1) color = BlockColor(PuzzleBlockType::Attack1);
        if (hit.type == DamageType::Block_Attack2) color = BlockColor(PuzzleBlockType::Attack2);
        if (hit.type == DamageType::Item_Fire) color = {230, 70, 50, 255};
        if (hit.type == DamageType::Item_Thunder) color = {245, 220, 70, 255};
        const float rise = hit.age * 60.0f; // kept with reduced motion: held still, hits would pile up unread
        const float size = hit.critical ? 44.0f : 34.0f;
        const std::string text = Engine::TextFormat::Of(hit.critical ? "{0:N0}!" : "{0:N0}", hit.value);
        r.DrawText(text, {at.x - 90, at.y - 190 - rise, 180, size + 6}, size, color, Engine::TextAlign::Center, true);
    }
    // Starts 40 units above the hit numbers and rises at 40 per unit of age against their 60.
    if (enemy.lastShieldGainAge >= 0.0f && enemy.lastShieldGain >= 1.0f)
        r.DrawText(Engine::TextFormat::Of("+{0:N0}", enemy.lastShieldGain), {at.x - 80, at.y - 230 - enemy.lastShieldGainAge * 40, 160, 34},
                   28, ShieldBlue, Engine::TextAlign::Center, true);
}

void BattleStage::DrawEnemy(Engine::IRenderer& r, const EnemyBase& enemy) const {
    Vector2 at{570.0f, GroundY};
    // Animator() is reached through a const_cast; only the state's name and time are read from it.
    const std::string_view state = const_cast<EnemyBase&>(enemy).Animator().CurrentStateName();
    const float t = const_cast<EnemyBase&>(enemy).Animator().StateTime();
    const bool boss = enemy.kind == "EnemyBoss";
    float size = (enemy.IsCombatEnemy() ? (boss ? 200.0f : 170.0f) : 160.0f) * enemy.Size;
    // The cap comes before the pose scaling below. A boss with Size 1.5 asks for 300 and gets 290,
    // and the poses multiply that.
    size = std::min(size, 290.0f);
    at.x = std::min(at.x, Engine::CanvasWidth - size * 0.5f - 6.0f); // a large figure stays on screen
    Color tint{255, 255, 255, 255};
    if (state == "Idle") at.y += Engine::Motion::Wobble(static_cast<float>(Engine::Time::time) * 2.0f) * 3.0f;
    // Swells to 1.15 by t = 0.5, the same factor the During states pulse around, so the figure
    // does not snap back between the two.
    if (state == "AttackStart" || state == "DeathAttackStart") size *= 1.0f + 0.15f * std::min(t / 0.5f, 1.0f);
    if (state == "AttackDuring" || state == "DeathAttackDuring") size *= 1.15f + 0.03f * Engine::Motion::Wobble(t * 12.0f);
    // Negative x is towards the party: the enemy lunges 60 units at t = 0.175 and is back at 0.35.
    if (state == "AttackEnd" || state == "DeathAttackEnd") at.x -= std::sin(std::min(t / 0.35f, 1.0f) * 3.14159f) * 60.0f;
    if (state == "AttackCancel") at.x += Engine::Motion::Wobble(t * 40.0f) * 8.0f, tint = {200, 200, 255, 255};
    if (enemy.hitFlash > 0.0f) { // softened with reduced motion
        // Full strength gives green and blue 120, half strength 187, and zero gives 255, which is
        // no flash.
        const auto red = static_cast<std::uint8_t>(255.0f - 135.0f * Engine::Motion::FlashStrength());
        tint = {255, red, red, 255};
    }
    // Set after the cancel and hit tints so that the frozen blue replaces both.
    if (enemy.IsFrozen()) tint = {150, 210, 255, 255};
    float alpha = 1.0f;
    // At t = 0.6 the figure is half transparent and 0.85 of its size; the max keeps alpha from
    // going negative, which the cast below could not hold.
    if (state == "Death") alpha = std::max(0.0f, 1.0f - t / 1.2f), size *= 1.0f - 0.3f * (t / 1.2f);
    // Written once the tint is final, because the choices above each replace the whole color,
    // alpha included.
    tint.a = static_cast<std::uint8_t>(255 * alpha);
    // Painted before the figure, so the warning shows as a glow behind it. A pulse from 0 to 1
    // takes its alpha from 60 to 140.
    if (state == "AttackDuring" || state == "DeathAttackDuring") {
        const float pulse = 0.5f + 0.5f * Engine::Motion::Wobble(static_cast<float>(Engine::Time::time) * 10.0f);
        r.FillCircle({at.x, at.y - size * 0.45f}, size * 0.62f, Warn.WithAlpha(static_cast<std::uint8_t>(60 + 80 * pulse)));
    }
    // Combat enemies find their picture by npcId; the others carry their own path in figure, which
    // an opened chest overrides.
    std::string art = enemy.IsCombatEnemy() ? Engine::TextFormat::Of("Art/Enemies/Npc_{0}", enemy.npcId) : enemy.figure;
    if (const auto* chest = dynamic_cast<const EnemyChest*>(&enemy); chest && chest->opened) art = "Art/Objects/Chest_Open";
    const Rect box{at.x - size * 0.5f, at.y - size, size, size};
    if (HasArt(art)) {
        r.DrawImage(art, box, tint);
    } else if (enemy.IsCombatEnemy()) {
        const Color body = boss ? Color{120, 40, 60, tint.a} : Color{90, 140, 80, tint.a};
        r.FillCircle({at.x, at.y - size * 0.42f}, size * 0.45f + 3, Outline.WithAlpha(tint.a));
        r.FillCircle({at.x, at.y - size * 0.42f}, size * 0.45f, body);
        r.FillCircle({at.x - size * 0.15f, at.y - size * 0.55f}, size * 0.07f, Color{250, 240, 220, tint.a});
        r.FillCircle({at.x + size * 0.12f, at.y - size * 0.55f}, size * 0.07f, Color{250, 240, 220, tint.a});
    } else {
        // Fills the lower 70 percent of the box, so the shape rests on the same ground line as a
        // picture would.
        r.FillRoundRect({box.x - 3, box.y + size * 0.3f - 3, box.w + 6, size * 0.7f + 6}, 14, Outline);
        r.FillRoundRect({box.x, box.y + size * 0.3f, box.w, size * 0.7f}, 12, Color{170, 120, 60, 255});
    }
    DrawNumbers(r, enemy, at);
}

namespace {
template <typename T>
std::uint64_t BitsOf(const T& value) {
    static_assert(sizeof(T) <= sizeof(std::uint64_t));
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(T));
    return bits;
}
// The object whose world transform the board converts canvas points by.
const Engine::SceneObject& BoardFrame(const PuzzleBoard& board) {
    return board.boardRoot ? *board.boardRoot : static_cast<const Engine::SceneObject&>(board);
}
// What of a member the aim follows: the kind that picks it and the place its point comes from.
std::uint64_t KindOf(const FriendAvatar& m) { return static_cast<std::uint64_t>(m.blockType); }
// The shift binds before the or, so depth sits above the 32 bits of x. position.y is left out
// because MemberPoint does not read it; a new input there must be added here too.
std::uint64_t PlaceOf(const FriendAvatar& m) { return BitsOf(m.position.x) | BitsOf(m.depth) << 32; }
} // namespace

// Every level is compared whole, without a branch per figure: this runs every frame of a fight
// and almost always finds nothing moved.
bool BattleStage::TrailsStand(const PuzzleBoard& board, const PlayerManager& party, bool shieldToEnemy) const {
    const TrailSource& t = _trails;
    const auto& members = party.Members();
    // The size test must come before the loop, which indexes both lists together. A fresh _trails
    // has a null board, so the first call reports a change.
    if (t.board != &board || t.shieldToEnemy != shieldToEnemy || t.members.size() != members.size()) return false;
    std::uint64_t moved = 0;
    for (size_t i = 0; i < members.size(); ++i)
        moved |= (t.members[i].kind ^ KindOf(*members[i])) | (t.members[i].place ^ PlaceOf(*members[i]));
    size_t level = 0;
    for (const Engine::SceneObject* o = &BoardFrame(board); o; o = o->Parent(), ++level) {
        // The scene now has more levels than were remembered; fewer levels are caught by the level
        // test at the end.
        if (level == t.chain.size()) return false;
        const TrailSource::Place& p = t.chain[level];
        moved |= (p.position ^ BitsOf(o->localPosition)) | (p.scale ^ BitsOf(o->localScale)) |
                 (p.rotation ^ BitsOf(o->localRotation));
    }
    // Comparing the written targets also catches anything else that has changed trailTargets since
    // the last aim.
    return moved == 0 && level == t.chain.size() &&
           std::memcmp(board.trailTargets.data(), t.written.data(), sizeof(t.written)) == 0;
}

// Call it after the new targets are in the board, since it copies them. It must record the same
// inputs, in the same order, as TrailsStand compares.
void BattleStage::Remember(const PuzzleBoard& board, const PlayerManager& party, bool shieldToEnemy) {
    TrailSource& t = _trails;
    t.board = &board;
    t.shieldToEnemy = shieldToEnemy;
    t.members.clear();
    for (const auto& m : party.Members()) t.members.push_back({KindOf(*m), PlaceOf(*m)});
    t.chain.clear();
    for (const Engine::SceneObject* o = &BoardFrame(board); o; o = o->Parent())
        t.chain.push_back({BitsOf(o->localPosition), BitsOf(o->localScale), BitsOf(o->localRotation)});
    t.written = board.trailTargets;
}

void BattleStage::Update() {
    BattleController* battle = BattleController::Instance;
    PlayerManager* party = PlayerManager::Instance;
    if (!battle || !battle->board || !party) return;
    PuzzleBoard& board = *battle->board;
    // Without an enemy a hacked shield still aims at its member, and the flag flips once one
    // appears, which forces a new aim.
    const bool shieldToEnemy = board.IsHackedBlock(PuzzleBlockType::Shield) && battle->enemyInfo.EnemyAvatar;
    if (TrailsStand(board, *party, shieldToEnemy)) return;
    // The first member of each kind, as PlayerManager::Member finds it, from one pass over the party.
    std::array<const FriendAvatar*, 5> byKind{};
    for (const auto& member : party->Members()) {
        const auto kind = static_cast<size_t>(member->blockType);
        // A kind outside 0..4 is skipped; a negative one turns into a huge size_t and fails the
        // same bound.
        if (kind < byKind.size() && !byKind[kind]) byKind[kind] = member.get();
    }
    // The board's place on the canvas is walked up to once for all five, not once for each.
    std::array<Vector2, 5> targets{};
    // Targets are packed, with kinds mapping each back to its slot: if only kinds 0 and 2 are
    // present, count is 2 and kinds starts {0, 2}. A kind with no member keeps its former target.
    size_t count = 0;
    std::array<size_t, 5> kinds{};
    for (size_t kind = 0; kind < byKind.size(); ++kind) {
        if (!byKind[kind]) continue;
        const auto type = static_cast<PuzzleBlockType>(kind);
        Vector2 target = MemberPoint(*byKind[kind]) - Vector2{0.0f, 50.0f};
        if (type == PuzzleBlockType::Shield && shieldToEnemy) target = {570.0f, GroundY - 80.0f};
        kinds[count] = kind;
        targets[count++] = target;
    }
    // Converts the canvas points in place, so they are board points when copied out below.
    board.CanvasToBoard(std::span<Vector2>(targets.data(), count));
    for (size_t i = 0; i < count; ++i) board.trailTargets[kinds[i]] = targets[i];
    Remember(board, *party, shieldToEnemy);
}

void BattleStage::Draw(Engine::IRenderer& r) {
    const BattleController* battle = BattleController::Instance;
    // Map and WaitLoad draw nothing at all, while no battle, or one not playing, still gets the
    // backdrop.
    if (battle && (battle->CurBattleState == BattleState::Map || battle->CurBattleState == BattleState::WaitLoad)) return;
    DrawBackdrop(r);
    if (!battle || !battle->NowPlaying()) return;
    if (PlayerManager* party = PlayerManager::Instance)
        for (auto it = party->Members().rbegin(); it != party->Members().rend(); ++it) DrawMember(r, **it);
    if (const EnemyBase* enemy = battle->enemyInfo.EnemyAvatar) DrawEnemy(r, *enemy);
    if (PlayerManager* party = PlayerManager::Instance) DrawSpeech(r, *party);
}

void BattleStage::DrawSpeech(Engine::IRenderer& r, const PlayerManager& party) const {
    const FriendAvatar* member = party.speechVisible ? party.Member(party.speaker) : nullptr;
    if (!member || !party.speechLine) return;
    const std::string text = party.speechLine->desc.Text();
    const Vector2 at = MemberPoint(*member);
    const float width = 360.0f;
    // The clamp moves only the bubble: at x = 100 its left edge goes from -80 to 8, while the tail
    // still points at the speaker.
    const float left = std::clamp(at.x - width * 0.5f, 8.0f, Engine::CanvasWidth - width - 8.0f);
    const Rect bubble{left, at.y - 226.0f, width, 76.0f};
    const Color edge = BlockColor(party.speaker);
    r.FillRoundRect({bubble.x - 3, bubble.y - 3, bubble.w + 6, bubble.h + 6}, 18, edge);
    r.FillRoundRect(bubble, 16, Color{250, 244, 230, 245});
    const Vector2 tail[3] = {{at.x - 10, bubble.y + bubble.h}, {at.x + 10, bubble.y + bubble.h}, {at.x, bubble.y + bubble.h + 16}};
    r.FillPolygon(tail, 3, edge);
    // One line that always fits: a long line is drawn smaller.
    const float room = bubble.w - 24.0f;
    // Measured at size 22, then scaled in proportion: with a room of 336, a width of 420 gives 22
    // * 336 / 420 = 17.6.
    const float measured = r.MeasureText(text, 22.0f, false).x;
    const float size = measured > room ? std::max(14.0f, 22.0f * room / measured) : 22.0f;
    r.DrawText(text, {bubble.x + 12, bubble.y + 4, room, bubble.h - 8}, size, Color{40, 32, 44, 255},
               Engine::TextAlign::Center, false);
}

} // namespace Korvane
