/*
 * Draws the board's pieces from their present state and changes none of it: positions, ages and
 * flags are read from the objects and turned into shapes, images and text. Sizes are fractions of
 * a block's side, so everything scales with the board. Blocks and effects are drawn through a clip
 * to the board's rectangle, which also skips those wholly outside it. Within a method the order of
 * the calls is the stacking order, so outlines and shadows come before what they surround.
 */
#include "puzzle/PuzzleBlockPainter.h"

#include <algorithm>

#include <cmath>
#include <string>

#include "engine/Motion.h"
#include "engine/Time.h"
#include "puzzle/PuzzleBackBoard.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzleCombo.h"
#include "puzzle/PuzzleComboHud.h"
#include "puzzle/PuzzleComboLayout.h"
#include "puzzle/PuzzleEffect.h"
#include "puzzle/PuzzleTrail.h"

namespace Korvane {
namespace {

constexpr float Pi = 3.14159265f;
// The two tile colours alternate like a chequerboard in DrawBackdrop.
constexpr Engine::Color TileColor{38, 34, 52, 255};
constexpr Engine::Color TileAltColor{46, 41, 62, 255};
constexpr Engine::Color BadgeText{255, 255, 255, 255};
constexpr Engine::Color FrameColor{255, 236, 120, 255};
constexpr Engine::Color TargetColor{255, 96, 72, 255};

// Clamps to 0 to 1 before scaling, so a fade may run past either end: 1.2 gives 255, 0.5 gives 127
// and -0.1 gives 0. Without the clamp the cast could leave the range of a byte.
std::uint8_t Fade(float alpha) {
    return static_cast<std::uint8_t>(std::fmax(0.0f, std::fmin(1.0f, alpha)) * 255.0f);
}

// Reads the x axis alone and drops its sign. The board's roots flip y with a scale of -1, and a
// mirrored axis must not give a negative size.
float ScaleOf(const Engine::SceneObject& object) { return std::fabs(object.WorldScale().x); }

Engine::Rect Square(Engine::Vector2 centre, float side) {
    return {centre.x - side * 0.5f, centre.y - side * 0.5f, side, side};
}

// Twenty straight pieces stand in for the circle. Each one starts where the last one ended and the
// twentieth ends at a full turn, so the ring closes without a gap.
void Ring(Engine::IRenderer& r, Engine::Vector2 c, float radius, Engine::Color color, float thickness) {
    constexpr int segments = 20;
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * Pi * static_cast<float>(i) / segments;
        const float a1 = 2.0f * Pi * static_cast<float>(i + 1) / segments;
        r.DrawLine({c.x + radius * std::cos(a0), c.y + radius * std::sin(a0)},
                   {c.x + radius * std::cos(a1), c.y + radius * std::sin(a1)}, color, thickness);
    }
}

// A rounded body with a half circle of ten short lines on its top edge. The angles run from Pi to
// 2 Pi, where the sine is negative, and as the canvas counts downwards that puts the shackle above
// the body.
void Padlock(Engine::IRenderer& r, Engine::Vector2 c, float s, Engine::Color color) {
    r.FillRoundRect({c.x - s * 0.3f, c.y - s * 0.05f, s * 0.6f, s * 0.42f}, s * 0.06f, color);
    const float arc = s * 0.2f;
    for (int i = 0; i < 10; ++i) {
        const float a0 = Pi + Pi * static_cast<float>(i) / 10.0f;
        const float a1 = Pi + Pi * static_cast<float>(i + 1) / 10.0f;
        r.DrawLine({c.x + arc * std::cos(a0), c.y - s * 0.05f + arc * std::sin(a0)},
                   {c.x + arc * std::cos(a1), c.y - s * 0.05f + arc * std::sin(a1)}, color, s * 0.07f);
    }
}

// The bolt reaches s / 2 above and below c, so s is its full height; its width runs from -0.25 s
// to 0.3 s.
void Spark(Engine::IRenderer& r, Engine::Vector2 c, float s, Engine::Color color) {
    const Engine::Vector2 bolt[] = {{c.x - s * 0.05f, c.y - s * 0.5f}, {c.x - s * 0.25f, c.y + s * 0.05f},
                                    {c.x + s * 0.05f, c.y + s * 0.0f}, {c.x - s * 0.1f, c.y + s * 0.5f},
                                    {c.x + s * 0.3f, c.y - s * 0.1f},  {c.x + s * 0.0f, c.y - s * 0.05f}};
    r.FillPolygon(bolt, 6, color);
}

// Each status reads by its shape, not only its colour: a padlock, a spark, a spreading stain, a
// glitch, a fused bomb (its number drawn on it by the block), a bug with a draining arrow.
void DrawStatusMark(Engine::IRenderer& r, const PuzzleEffect& e, Engine::Vector2 c, float s) {
    // The pulse follows the effect's own progress, so marks started at different times beat apart.
    // With a Wobble of 1 the pulse is 1 and the alpha share is 0.85 + 0.15 = 1; with 0 the pulse
    // is 0.6 and the share 0.66.
    const float pulse = 0.6f + 0.4f * Engine::Motion::Wobble(e.Progress() * 2.0f * Pi);
    const Engine::Color color = e.color.WithAlpha(Fade(0.85f * pulse + 0.15f));
    const Engine::Color outline{20, 18, 28, 230};
    switch (e.status) {
    case PuzzleBlockStatus::Lock:
        r.FillRoundRect(Square(c, s * 0.9f), s * 0.12f, Engine::Color{20, 20, 30, 110});
        // A larger dark copy goes under the coloured one and shows round it as an outline; the
        // spark below uses the same trick.
        Padlock(r, {c.x + s * 0.22f, c.y + s * 0.2f}, s * 0.5f, outline);
        Padlock(r, {c.x + s * 0.22f, c.y + s * 0.18f}, s * 0.45f, e.color);
        break;
    case PuzzleBlockStatus::Paralysis: {
        Spark(r, {c.x + s * 0.24f, c.y - s * 0.2f}, s * 0.5f, outline);
        Spark(r, {c.x + s * 0.22f, c.y - s * 0.22f}, s * 0.45f, color);
        // Three short rays round the block, 0.55 Pi apart, that make one whole turn in each run of
        // the progress.
        for (int i = 0; i < 3; ++i) {
            const float a = Pi * (0.2f + 0.55f * static_cast<float>(i)) + e.Progress() * 2.0f * Pi;
            r.DrawLine({c.x + std::cos(a) * s * 0.3f, c.y + std::sin(a) * s * 0.3f},
                       {c.x + std::cos(a) * s * 0.42f, c.y + std::sin(a) * s * 0.42f}, color, s * 0.04f);
        }
        break;
    }
    case PuzzleBlockStatus::Pollution: {
        // A stain that seeps down from the block's top right and breathes, dripping; the lower left
        // stays clear for the countdown.
        const float grow = 0.85f + 0.15f * pulse;
        const Engine::Color stain{70, 150, 50, 175};
        // Each entry holds x, y and radius as fractions of the side: on a block of 100 the first
        // spot lies 22 right of and 26 above the centre with a radius of 20, before grow is
        // applied.
        const float spots[][3] = {{0.22f, -0.26f, 0.2f}, {-0.02f, -0.3f, 0.17f}, {0.3f, -0.02f, 0.15f},
                                  {0.08f, -0.1f, 0.12f}, {0.32f, 0.2f, 0.08f}};
        for (const auto& spot : spots)
            r.FillCircle({c.x + s * spot[0], c.y + s * spot[1]}, s * spot[2] * grow, stain);
        // Two drips half a cycle apart: at progress 0.7 the first is at t = 0.7 and the second at
        // fmod(1.2, 1) = 0.2. Each fades as it falls, so its jump back to the top is not seen.
        for (int i = 0; i < 2; ++i) {
            const float t = std::fmod(e.Progress() + 0.5f * static_cast<float>(i), 1.0f);
            r.FillCircle({c.x + s * (0.12f + 0.2f * static_cast<float>(i)), c.y + s * (0.0f + 0.35f * t)}, s * 0.05f,
                         e.color.WithAlpha(Fade(1.0f - t)));
        }
        break;
    }
    case PuzzleBlockStatus::Hacking: {
        // Glitch: offset slices in two colours that jump with the cycle, and the binary tag.
        const int phase = Engine::Motion::Step(static_cast<int>(e.Progress() * 6.0f));
        // The remainder of 3 less 1 shifts a slice left, not at all or right. With phase 3, slice
        // 2 gives 5 % 3 - 1 = 1 and moves right by 0.08 s, and its odd sum picks the fixed colour
        // over the effect's own.
        for (int i = 0; i < 4; ++i) {
            const float y = c.y - s * 0.36f + s * 0.2f * static_cast<float>(i);
            const float shift = s * 0.08f * static_cast<float>(((i + phase) % 3) - 1);
            r.FillRect({c.x - s * 0.4f + shift, y, s * 0.8f, s * 0.06f},
                       (i + phase) % 2 ? Engine::Color{255, 40, 200, 150} : e.color.WithAlpha(150));
        }
        r.DrawText("01", {c.x - s * 0.1f, c.y - s * 0.46f, s * 0.5f, s * 0.24f}, s * 0.2f, color,
                   Engine::TextAlign::Right, true);
        break;
    }
    case PuzzleBlockStatus::StoneBomb: {
        // The fuse leads to a spark near the block's top right corner, clear of the bomb body that
        // DrawBlock paints nearer the centre.
        const Engine::Vector2 spark{c.x + s * 0.42f, c.y - s * 0.46f};
        r.DrawLine({c.x + s * 0.32f, c.y - s * 0.32f}, spark, Engine::Color{90, 70, 50, 255}, s * 0.05f);
        r.FillCircle(spark, s * 0.06f * (0.6f + pulse), Engine::Color{255, 200, 60, 255});
        r.FillCircle(spark, s * 0.03f, e.color);
        break;
    }
    case PuzzleBlockStatus::빈대: {
        // A bug on the block and an arrow drawing power out of it.
        const Engine::Vector2 bug{c.x - s * 0.24f, c.y - s * 0.24f};
        // Each of the three lines crosses the body from side to side, so three strokes make six
        // legs; the body is filled after them and hides their middles.
        for (int leg = -1; leg <= 1; ++leg) {
            r.DrawLine({bug.x - s * 0.14f, bug.y + s * 0.06f * static_cast<float>(leg)},
                       {bug.x + s * 0.14f, bug.y + s * 0.06f * static_cast<float>(leg)}, outline, s * 0.025f);
        }
        r.FillCircle(bug, s * 0.09f, outline);
        r.FillCircle(bug, s * 0.07f, e.color);
        r.FillCircle({bug.x, bug.y - s * 0.09f}, s * 0.04f, outline);
        // Shaft and head share this offset, so the arrow moves down and up as one piece.
        const float drop = s * 0.06f * pulse;
        const Engine::Vector2 arrow[] = {{c.x + s * 0.1f, c.y + s * 0.18f + drop},
                                         {c.x + s * 0.3f, c.y + s * 0.18f + drop},
                                         {c.x + s * 0.2f, c.y + s * 0.34f + drop}};
        r.FillRect({c.x + s * 0.16f, c.y + s * 0.02f + drop, s * 0.08f, s * 0.17f}, e.color);
        r.FillPolygon(arrow, 3, e.color);
        break;
    }
    default: break;
    }
}

// The stone bomb's burst: a ring over its square and shards of stone thrown out.
void DrawBurst(Engine::IRenderer& r, const PuzzleEffect& e, Engine::Vector2 c, float s) {
    // Progress drives growth and fading together, so the burst is at its widest just as it
    // vanishes.
    const float t = e.Progress();
    r.FillRoundRect(Square(c, s * (0.35f + 0.65f * t)), s * 0.1f, Engine::Color{255, 170, 80, Fade(0.45f * (1.0f - t))});
    Ring(r, c, s * (0.15f + 0.4f * t), e.color.WithAlpha(Fade(1.0f - t)), 6.0f);
    // Twelve shards 30 degrees apart start at the centre and end 0.45 s from it, which keeps them
    // within the block's own square.
    for (int i = 0; i < 12; ++i) {
        const float a = 2.0f * Pi * static_cast<float>(i) / 12.0f;
        const Engine::Vector2 p{c.x + std::cos(a) * s * 0.45f * t, c.y + std::sin(a) * s * 0.45f * t};
        r.FillRect({p.x - s * 0.02f, p.y - s * 0.02f, s * 0.04f, s * 0.04f}, Engine::Color{110, 98, 86, Fade(1.0f - t)});
    }
}

// A status cleansed or ended: a widening ring with four glints.
void DrawStatusEnd(Engine::IRenderer& r, const PuzzleEffect& e, Engine::Vector2 c, float s) {
    const float t = e.Progress();
    Ring(r, c, s * (0.3f + 0.3f * t), e.color.WithAlpha(Fade(1.0f - t)), 5.0f);
    // The glints sit on the diagonals, at 45, 135, 225 and 315 degrees, and drift outwards; each
    // is a small plus made of two lines.
    for (int i = 0; i < 4; ++i) {
        const float a = Pi * 0.25f + Pi * 0.5f * static_cast<float>(i);
        const Engine::Vector2 p{c.x + std::cos(a) * s * (0.2f + 0.35f * t), c.y + std::sin(a) * s * (0.2f + 0.35f * t)};
        r.DrawLine({p.x - s * 0.06f, p.y}, {p.x + s * 0.06f, p.y}, Engine::Color{255, 255, 255, Fade(1.0f - t)}, 3.0f);
        r.DrawLine({p.x, p.y - s * 0.06f}, {p.x, p.y + s * 0.06f}, Engine::Color{255, 255, 255, Fade(1.0f - t)}, 3.0f);
    }
}

// Strict comparisons: rectangles that only share an edge do not overlap, so a block resting
// exactly on top of the board is not drawn.
bool Overlaps(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Blocks and their effects show only inside the board: replacements fall in from above it unseen.
class BoardClip {
public:
    // Pushes the clip only when the drawn square meets the board, and the destructor pops it under
    // the same condition, so pushes and pops stay paired on every return path. _visible is worked
    // out from _area, so _area has to stay declared before it.
    BoardClip(Engine::IRenderer& r, const PuzzleBoard& board, const Engine::Rect& drawn)
        : _renderer(r), _area(PuzzleBlockPainter::BoardRect(board)), _visible(Overlaps(drawn, _area)) {
        if (_visible) _renderer.PushClip(_area);
    }
    ~BoardClip() {
        if (_visible) _renderer.PopClip();
    }
    // A copy would pop the same clip a second time.
    BoardClip(const BoardClip&) = delete;
    BoardClip& operator=(const BoardClip&) = delete;
    bool Visible() const { return _visible; }

private:
    Engine::IRenderer& _renderer;
    Engine::Rect _area;
    bool _visible;
};

} // namespace

// The board root marks the centre of the cells, so the rectangle reaches half its size to each
// side of it. Without a root the board's own position is used at a scale of 1. Five columns of 100
// at scale 0.5 give a width of 250.
Engine::Rect PuzzleBlockPainter::BoardRect(const PuzzleBoard& board) {
    const float scale = board.boardRoot ? ScaleOf(*board.boardRoot) : 1.0f;
    const float w = board.BlockSize() * static_cast<float>(board.horizonCount) * scale;
    const float h = board.BlockSize() * static_cast<float>(board.verticalCount) * scale;
    const Engine::Vector2 c = board.boardRoot ? board.boardRoot->WorldPosition() : board.WorldPosition();
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

namespace {

// The same clamp as Fade, used for a colour part given as a fraction.
std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(std::fmax(0.0f, std::fmin(1.0f, value)) * 255.0f); }

// The feedback over the plane: the warning's pulse in its base colour (brighter where its intensity
// is), then the red and blue flashes as a glow round the block area.
void DrawFeedback(Engine::IRenderer& r, const Engine::Rect& outer, const PuzzleBackBoard::Look& look) {
    // A pulse speed of 0 means no warning is on. The three intensities are added and divided by
    // 20, so 5, 3 and 2 give half strength and any sum from 20 up gives full strength.
    if (look.pulseSpeed > 0.0f) {
        const float wave =
            0.5f + 0.5f * Engine::Motion::Wobble(static_cast<float>(Engine::Time::time) * 2.0f * Pi * 2.0f * look.pulseSpeed);
        const float strength = std::fmin(1.0f, (look.intensity[0] + look.intensity[1] + look.intensity[2]) / 20.0f);
        const Engine::Color glow{Channel(look.baseColor[0]), Channel(look.baseColor[1]), Channel(look.baseColor[2]),
                                 Fade((0.15f + 0.35f * wave) * strength)};
        r.DrawRect(outer, glow, 10.0f);
        r.FillRoundRect(outer, 18.0f, glow.WithAlpha(Fade(0.12f * wave * strength)));
    }
    // Red and blue use the same rectangle and alpha; when both are set, blue is drawn last and
    // lies on top.
    const std::uint8_t flash = Fade(0.9f * Engine::Motion::FlashStrength());
    if (look.red) r.DrawRect(outer, Engine::Color{255, 40, 40, flash}, 12.0f);
    if (look.blue) r.DrawRect(outer, Engine::Color{60, 140, 255, flash}, 12.0f);
}

} // namespace

// Draws from back to front: the plane's image, the feedback glow, then the tiles. The image and
// glow reach 10 units past the cells on each side, which leaves a rim where the flashes stay
// visible round the tiles.
void PuzzleBlockPainter::DrawBackdrop(Engine::IRenderer& r, const PuzzleBoard& board,
                                      const PuzzleBackBoard::Look& look) {
    const Engine::Rect area = BoardRect(board);
    constexpr float margin = 10.0f;
    const Engine::Rect outer{area.x - margin, area.y - margin, area.w + 2.0f * margin, area.h + 2.0f * margin};
    r.DrawImage(PuzzleBackBoard::Asset, outer, look.stateColor);
    DrawFeedback(r, outer, look);
    // The cells follow the board's column and row counts, so they are drawn over the plane.
    const float cell = area.w / static_cast<float>(board.horizonCount);
    // The tiles are laid from the top down although the board counts its rows upwards; only the
    // alternation of colours depends on v here. Insets of 2 on each side leave gaps of 4 between
    // neighbours.
    for (int h = 0; h < board.horizonCount; ++h)
        for (int v = 0; v < board.verticalCount; ++v)
            r.FillRoundRect({area.x + cell * static_cast<float>(h) + 2.0f, area.y + cell * static_cast<float>(v) + 2.0f,
                             cell - 4.0f, cell - 4.0f},
                            cell * 0.14f, (h + v) % 2 ? TileAltColor : TileColor);
}

// Layers a block from the picture up: image and grey veil, power badge, countdown, selection, then
// the telegraph's mark. A block without a board is not drawn, since size, clip and marks all come
// from the board.
void PuzzleBlockPainter::DrawBlock(Engine::IRenderer& r, const PuzzleBlock& block) {
    if (!block.Board()) return;
    const float side = block.Board()->BlockSize() * ScaleOf(block);
    const Engine::Vector2 c = block.WorldPosition();
    // Held until the method returns, so every layer below is clipped. The test uses the full side,
    // while the picture itself takes 86 percent of it.
    const BoardClip clip(r, *block.Board(), Square(c, side));
    if (!clip.Visible()) return;
    const Engine::Rect rect = Square(c, side * 0.86f);
    if (block.PictureVisible() && !block.ImagePath().empty()) {
        Engine::Color tint{255, 255, 255, 255};
        // Grey is chosen first and dimming then changes only the alpha, so a block that is both
        // keeps both looks.
        if (block.IsGrayScale()) tint = {120, 120, 120, 255};
        if (block.IsDimmed()) tint = tint.WithAlpha(77);
        r.DrawImage(block.ImagePath(), rect, tint);
        // A blackened board washes the colour out of every block with a grey veil.
        if (block.IsGrayScale()) r.FillRoundRect(rect, side * 0.14f, Engine::Color{92, 92, 100, 150});
    }
    if (block.PowerBadgeVisible()) {
        // A block at its top power gets a larger badge with its own image and dark digits; the
        // text size follows the badge, not the block.
        const bool max = block.PowerBadgeIsMax();
        const Engine::Vector2 at{c.x + side * 0.28f, c.y - side * 0.28f};
        const float badge = side * (max ? 0.44f : 0.36f);
        r.DrawImage(max ? "Art/Blocks/PowerBadgeMax" : "Art/Blocks/PowerBadge", Square(at, badge), Engine::Color{});
        r.DrawText(std::to_string(block.Power), Square(at, badge), badge * 0.55f,
                   max ? Engine::Color{60, 30, 0, 255} : BadgeText, Engine::TextAlign::Center, true);
    }
    if (block.CountdownVisible() && block.BlockStatus == PuzzleBlockStatus::StoneBomb) {
        // The bomb carries its own number, so a glance tells how soon it goes.
        const Engine::Vector2 at{c.x + side * 0.14f, c.y - side * 0.1f};
        // Drawn from back to front: dark rim, stone body, a highlight at the upper left, then the
        // number.
        r.FillCircle(at, side * 0.3f, Engine::Color{20, 18, 28, 255});
        r.FillCircle(at, side * 0.26f, Engine::Color{62, 58, 70, 255});
        r.FillCircle({at.x - side * 0.09f, at.y - side * 0.1f}, side * 0.06f, Engine::Color{255, 255, 255, 70});
        r.DrawText(block.CountdownText(), Square(at, side * 0.4f), side * 0.3f, Engine::Color{255, 120, 90, 255},
                   Engine::TextAlign::Center, true);
    } else if (block.CountdownVisible()) {
        // The lower left corner is free for this number: the power badge is at the upper right and
        // the status marks keep clear of it.
        const Engine::Rect badge{c.x - side * 0.43f, c.y + side * 0.14f, side * 0.34f, side * 0.28f};
        r.FillRoundRect(badge, side * 0.06f, Engine::Color{10, 10, 20, 220});
        r.DrawText(block.CountdownText(), badge, side * 0.22f, BadgeText, Engine::TextAlign::Center, true);
    }
    // The full frame wins over the corner marks, so a block never shows both.
    if (block.SelectFrameVisible()) {
        r.DrawRect(Square(c, side * 0.94f), FrameColor, 4.0f);
    } else if (block.IsSelected() && block.Board()->IsEventMode()) {
        // Select mode marks what can be picked with breathing corners.
        const float glow = 0.5f + 0.5f * Engine::Motion::Wobble(static_cast<float>(Engine::Time::time) * 2.0f * Pi);
        const Engine::Color mark = FrameColor.WithAlpha(Fade(0.5f + 0.5f * glow));
        const Engine::Rect box = Square(c, side * 0.92f);
        const float arm = side * 0.22f;
        // The lowest bit of corner picks right or left and the next bit bottom or top. Corner 1 is
        // the top right, so its arms run left and down, towards the inside of the box.
        for (int corner = 0; corner < 4; ++corner) {
            const float x = corner % 2 ? box.x + box.w : box.x, y = corner / 2 ? box.y + box.h : box.y;
            const float dx = corner % 2 ? -arm : arm, dy = corner / 2 ? -arm : arm;
            r.DrawLine({x, y}, {x + dx, y}, mark, 4.0f);
            r.DrawLine({x, y}, {x, y + dy}, mark, 4.0f);
        }
    }
    // Checked apart from the selection, so a block can show both; one already breaking is no
    // longer marked.
    if (block.Board()->IsMarkedKind(block.BlockType) && !block.IsBreaking) {
        // A block the telegraph asks for: a beating frame and a crosshair dot in its corner, so
        // it reads by shape as well as by colour.
        const float beat = 0.5f + 0.5f * Engine::Motion::Wobble(static_cast<float>(Engine::Time::time) * 3.0f * Pi);
        const Engine::Color ring = TargetColor.WithAlpha(Fade(0.6f + 0.4f * beat));
        r.DrawRect(Square(c, side * 0.9f), ring, 3.0f + 2.0f * beat);
        const Engine::Vector2 dot{c.x - side * 0.3f, c.y - side * 0.3f};
        r.FillCircle(dot, side * 0.11f, Engine::Color{20, 18, 28, 230});
        r.FillCircle(dot, side * 0.07f, ring);
        r.FillCircle(dot, side * 0.025f, Engine::Color{20, 18, 28, 230});
    }
}

void PuzzleBlockPainter::DrawEffect(Engine::IRenderer& r, const PuzzleEffect& e) {
    const Engine::Vector2 c = e.WorldPosition();
    const float s = e.size * ScaleOf(e);
    // An effect belongs to the block it hangs under, and the board for the clip comes from there.
    // Under any other parent, or none, nothing is drawn.
    const auto* owner = dynamic_cast<const PuzzleBlock*>(e.Parent());
    if (!owner || !owner->Board()) return;
    // The square is wider than the effect because rings and shards reach beyond s / 2; break
    // shards travel up to 0.6 s from the centre.
    const BoardClip clip(r, *owner->Board(), Square(c, s * 1.4f));
    if (!clip.Visible()) return;
    const float t = e.Progress();
    using Kind = PuzzleEffect::EffectKind;
    switch (e.kind) {
    case Kind::Break:
    case Kind::BreakPower: {
        // Both kinds share the ring and shards; the power version adds a shrinking white flash, a
        // thicker ring and ten shards in place of six.
        const bool power = e.kind == Kind::BreakPower;
        if (power) r.FillCircle(c, s * 0.5f * (1.0f - t), Engine::Color{255, 255, 255, Fade(1.0f - t)});
        Ring(r, c, s * (0.2f + 0.45f * t), e.color.WithAlpha(Fade(1.0f - t)), power ? 6.0f : 4.0f);
        const int shards = power ? 10 : 6;
        for (int i = 0; i < shards; ++i) {
            const float a = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(shards);
            const Engine::Vector2 p{c.x + std::cos(a) * s * 0.6f * t, c.y + std::sin(a) * s * 0.6f * t};
            const Engine::Vector2 tri[] = {{p.x, p.y - s * 0.07f}, {p.x + s * 0.06f, p.y + s * 0.05f},
                                           {p.x - s * 0.06f, p.y + s * 0.05f}};
            r.FillPolygon(tri, 3, e.color.WithAlpha(Fade(1.0f - t)));
        }
        break;
    }
    case Kind::PowerUp:
        // Eight rays turn half a circle over the effect's life while their outer ends move from
        // 0.35 s to 0.6 s; the inner ends stay at 0.2 s.
        for (int i = 0; i < 8; ++i) {
            const float a = 2.0f * Pi * static_cast<float>(i) / 8.0f + t * Pi;
            r.DrawLine({c.x + std::cos(a) * s * 0.2f, c.y + std::sin(a) * s * 0.2f},
                       {c.x + std::cos(a) * s * (0.35f + 0.25f * t), c.y + std::sin(a) * s * (0.35f + 0.25f * t)},
                       Engine::Color{255, 240, 150, Fade(1.0f - t)}, 4.0f);
        }
        break;
    case Kind::Status: DrawStatusMark(r, e, c, s); break;
    case Kind::StatusEnd: DrawStatusEnd(r, e, c, s); break;
    case Kind::Burst: DrawBurst(r, e, c, s); break;
    case Kind::Hint: {
        // The hint frame breathes and keeps at least the 0.4 share of its alpha while glow is not
        // negative, so it does not vanish between beats.
        const float glow = 0.5f + 0.5f * Engine::Motion::Wobble(t * 2.0f * Pi);
        r.DrawRect(Square(c, s * (0.9f + 0.06f * glow)), e.color.WithAlpha(Fade(0.4f + 0.6f * glow)), 5.0f);
        break;
    }
    case Kind::StatusTarget:
        // A ring with a cross through it, longer than the ring on all four sides, so it reads as a
        // sight; both fade at the same rate.
        Ring(r, c, s * 0.4f, e.color.WithAlpha(Fade(1.0f - t)), 4.0f);
        r.DrawLine({c.x - s * 0.5f, c.y}, {c.x + s * 0.5f, c.y}, e.color.WithAlpha(Fade(1.0f - t)), 3.0f);
        r.DrawLine({c.x, c.y - s * 0.5f}, {c.x, c.y + s * 0.5f}, e.color.WithAlpha(Fade(1.0f - t)), 3.0f);
        break;
    }
}

// Not clipped to the board, unlike blocks and effects. An arrived trail drops to less than half
// its alpha, and the white core stays the same size for normal and power trails.
void PuzzleBlockPainter::DrawTrail(Engine::IRenderer& r, const PuzzleTrail& trail, Engine::Vector2) {
    const Engine::Vector2 c = trail.WorldPosition();
    const float s = trail.size * ScaleOf(trail);
    const std::uint8_t alpha = trail.Arrived() ? 110 : 230;
    r.FillCircle(c, s * (trail.power ? 0.7f : 0.5f), trail.color.WithAlpha(alpha));
    r.FillCircle(c, s * 0.25f, Engine::Color{255, 255, 255, alpha});
}

namespace {

// Where a label wants to be: its text's box at its block, risen by its age.
Engine::Rect WantedComboBox(Engine::IRenderer& r, const PuzzleCombo& label) {
    // The age is a share of ShowTime. Clamping it stops the rise at the full distance: half way
    // through, 20 is handed to Drift, and from the end on it stays at 40. The text is padded by 8
    // at each side and 4 above and below.
    const float age = static_cast<float>(Engine::Time::time - label.ShownAt()) / PuzzleCombo::ShowTime;
    const Engine::Vector2 size = r.MeasureText(label.Text(), label.textSize, true);
    const Engine::Vector2 c = label.WorldPosition();
    const float w = size.x + 16.0f, h = size.y + 8.0f;
    return {c.x - w * 0.5f, c.y - h * 0.5f - Engine::Motion::Drift(40.0f * std::clamp(age, 0.0f, 1.0f)), w, h};
}

} // namespace

// Works out the label's box, then paints shadow, outline and text in that order, so that the
// coloured text lies on top.
void PuzzleBlockPainter::DrawComboLabel(Engine::IRenderer& r, const PuzzleCombo& label, float age) {
    // Inside the board, clear of the other labels on show (each label works out all the places
    // and takes its own: the labels are few).
    const auto* board = label.hud ? dynamic_cast<const PuzzleBoard*>(label.hud->Parent()) : nullptr;
    // A label whose HUD does not hang under a board may use the whole canvas.
    const Engine::Rect area = board ? BoardRect(*board) : Engine::Rect{0, 0, Engine::CanvasWidth, Engine::CanvasHeight};
    Engine::Rect box = PuzzleComboLayout::Inside(WantedComboBox(r, label), area);
    if (label.hud) {
        const std::vector<const PuzzleCombo*> shown = label.hud->ShownLabels();
        // Every label computes the same layout from the same list, so they agree on their places
        // without keeping any. The loop below matches by index, so the placed boxes must come in
        // the order of the wanted ones.
        std::vector<Engine::Rect> wanted;
        for (const PuzzleCombo* other : shown) wanted.push_back(WantedComboBox(r, *other));
        const std::vector<Engine::Rect> placed = PuzzleComboLayout::Place(wanted, area);
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i] == &label) box = placed[i];
    }
    // A dark outline all round and a soft drop shadow keep the label readable over any block.
    const std::uint8_t alpha = Fade(1.2f - age);
    const Engine::Color outline{20, 14, 28, alpha};
    // The outline grows with the text but is at least 2 wide: a text size of 40 gives 2.8, and 20
    // would give 1.4 and so takes 2.
    const float o = std::max(2.0f, label.textSize * 0.07f);
    r.DrawText(label.Text(), {box.x + o * 0.6f, box.y + o * 1.6f, box.w, box.h}, label.textSize,
               Engine::Color{0, 0, 0, static_cast<std::uint8_t>(alpha * 0.55f)}, Engine::TextAlign::Center, true);
    // Eight shifted copies make the outline. The diagonal ones use 0.7 of the offset on each axis,
    // which puts them about as far out as the straight ones.
    for (const Engine::Vector2 d : {Engine::Vector2{-o, 0}, {o, 0}, {0, -o}, {0, o}, {-o * 0.7f, -o * 0.7f},
                                    {o * 0.7f, -o * 0.7f}, {-o * 0.7f, o * 0.7f}, {o * 0.7f, o * 0.7f}})
        r.DrawText(label.Text(), {box.x + d.x, box.y + d.y, box.w, box.h}, label.textSize, outline,
                   Engine::TextAlign::Center, true);
    r.DrawText(label.Text(), box, label.textSize, label.color.WithAlpha(alpha), Engine::TextAlign::Center, true);
}

void PuzzleBlockPainter::DrawLockOverlay(Engine::IRenderer& r, const PuzzleBoard& board) {
    const Engine::Rect area = BoardRect(board);
    // Dims the whole cell area before the padlock goes on it; the lock is sized by the shorter
    // side, so it fits a long board too.
    r.FillRoundRect(area, 14.0f, Engine::Color{0, 0, 0, 120});
    Padlock(r, area.Center(), std::fmin(area.w, area.h) * 0.35f, Engine::Color{230, 230, 240, 200});
}

void PuzzleBlockPainter::DrawShuffleIndicator(Engine::IRenderer& r, const PuzzleBoard& board, float age) {
    const Engine::Rect area = BoardRect(board);
    const Engine::Vector2 c = area.Center();
    const float radius = std::fmin(area.w, area.h) * 0.22f;
    // Two arrows chasing each other round a circle.
    for (int arrow = 0; arrow < 2; ++arrow) {
        // The second arrow starts half a turn after the first, and both make one full turn for
        // each unit of age.
        const float start = age * 2.0f * Pi + Pi * static_cast<float>(arrow);
        for (int i = 0; i < 8; ++i) {
            const float a0 = start + 0.3f * static_cast<float>(i);
            const float a1 = a0 + 0.3f;
            r.DrawLine({c.x + radius * std::cos(a0), c.y + radius * std::sin(a0)},
                       {c.x + radius * std::cos(a1), c.y + radius * std::sin(a1)}, Engine::Color{255, 255, 255, 230}, 8.0f);
        }
        // The eight pieces of 0.3 cover 2.4 radians and the head sits at 2.7, a little past their
        // end, so the line does not show through its point.
        const float tip = start + 2.7f;
        const Engine::Vector2 p{c.x + radius * std::cos(tip), c.y + radius * std::sin(tip)};
        // The tangent in the direction of growing angle: the head points the way the arrow turns,
        // and out gives its base a width of 16 to each side.
        const Engine::Vector2 along{-std::sin(tip), std::cos(tip)};
        const Engine::Vector2 out{std::cos(tip), std::sin(tip)};
        const Engine::Vector2 head[] = {p + along * 22.0f, p + out * 16.0f, p - out * 16.0f};
        r.FillPolygon(head, 3, Engine::Color{255, 255, 255, 230});
    }
}

} // namespace Korvane
