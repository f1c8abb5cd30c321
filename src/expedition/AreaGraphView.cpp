/*
 * Maps an area's spots to screen points and builds both the picture and the touch targets on that
 * one mapping, so what is seen and what is hit agree. Update keeps invisible child buttons in step
 * with the map's graph and spot states; Render paints the lines first, then the spots over their
 * ends. A tap arrives through a button or through SpotAt, and both end in OnSelectSpot. Spots are
 * borrowed from `map`, which may be null.
 */
#include "expedition/AreaGraphView.h"

#include <algorithm>
#include <cmath>

#include "engine/Motion.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "expedition/LineUI.h"

namespace Korvane {

namespace {
using Engine::Color;
constexpr Color Outline{20, 18, 28, 255};
constexpr Color Gold{232, 201, 135, 255};
constexpr Color Travelled{200, 161, 90, 255};
constexpr Color Dim{106, 99, 128, 255};
constexpr Color ClearedFill{47, 107, 79, 255};
constexpr Color NormalFill{58, 53, 72, 255};
constexpr Color CurrentFill{122, 36, 49, 255};

// The clamp keeps the product between 0 and the colour's own alpha, so the cast to a byte cannot
// wrap. Alpha 255 at 0.5 gives 127.5, rounded to 128.
Color Fade(Color c, float alpha) { return c.WithAlpha(static_cast<std::uint8_t>(std::lround(c.a * std::clamp(alpha, 0.0f, 1.0f)))); }
} // namespace

const char* AreaGraphView::RoomIcon(int kind) {
    static const char* icons[] = {"Art/Map/Room_Battle", "Art/Map/Room_Event", "Art/Map/Room_Chest",
                                  "Art/Map/Room_Ore",    "Art/Map/Room_Food",  "Art/Map/Room_Boss",
                                  "Art/Map/Room_Elite",  "Art/Map/Room_Shop",  "Art/Map/Room_Bonfire"};
    // The table is indexed by `kind`, so a new kind needs its icon at that index and a higher
    // bound here. Values outside 0 to 8 take the start icon.
    return kind >= 0 && kind < 9 ? icons[kind] : "Art/Map/Room_Start";
}

Engine::Vector2 AreaGraphView::ScreenPosition(const AreaSpot& spot) const { return ScreenPosition(spot, ScreenRect()); }

Engine::Vector2 AreaGraphView::ScreenPosition(const AreaSpot& spot, const Engine::Rect& r) const {
    if (!map) return r.Center();
    const float* c = map->contentRect; // min x, min y, max x, max y of the spots' positions
    const float rooms = std::max(1.0f, c[2] - c[0]);
    const float lanes = std::max(1.0f, std::max(std::fabs(c[1] - AreaSpot::_nodeDefaultY), std::fabs(c[3] - AreaSpot::_nodeDefaultY)));
    // Fits the farthest lane into half the width less Margin, with the default lane in the centre.
    // In a view 1000 wide, lanes reaching 545 scale by 436 / 545 = 0.8; lanes reaching 300 would
    // give 1.45 and are held at 1.2.
    const float laneScale = std::min(MaxLaneScale, (r.w * 0.5f - Margin) / lanes);
    // A height of 1000 leaves 1000 - 64 - 92 = 844 for the climb: the lowest x lands 936 below the
    // top edge, the highest 92.
    const Engine::Vector2 p = spot.Position();
    // The graph's room axis runs up the screen; its lanes run across it.
    return {r.x + r.w * 0.5f + (p.y - AreaSpot::_nodeDefaultY) * laneScale,
            r.y + r.h - Margin - (p.x - c[0]) / rooms * (r.h - Margin - TopMargin)};
}

AreaSpot* AreaGraphView::SpotAt(Engine::Vector2 point) const {
    if (!map) return nullptr;
    for (AreaSpot* spot : map->SelectableSpots()) {
        const Engine::Vector2 p = ScreenPosition(*spot);
        // The reach is 42.5 at scale 1, wider than the drawn circle of 34. Where two reaches
        // overlap, the first in SelectableSpots' order wins, not the nearest.
        const float reach = SpotRadius * spot->Scale() * 1.25f;
        if (std::hypot(point.x - p.x, point.y - p.y) <= reach) return spot;
    }
    return nullptr;
}

void AreaGraphView::OnPointerClick(const Engine::PointerEvent& e) {
    if (AreaSpot* spot = SpotAt(e.position)) spot->OnSelectSpot();
}

namespace {
// The touch target of one spot: a click enters it. A button, so the menu focus walks the spots
// that can be entered and the confirm key enters the focused one, as a tap does; it draws
// nothing itself (the view draws the spots and their glow).
class AreaSpotTarget : public Engine::Button {
public:
    AreaSpotTarget(std::string name, AreaSpot* spot) : Engine::Button(std::move(name)) {
        transition = Transition::None;
        color = Engine::Color{0, 0, 0, 0};
        // The lambda holds the raw spot pointer, so a target must not be clicked once its spot is
        // gone.
        onClick.Subscribe([spot] { spot->OnSelectSpot(); });
    }
};
} // namespace

void AreaGraphView::Update() {
    _pulse += Engine::Time::deltaTime;
    SyncTargets();
}

void AreaGraphView::SyncTargets() {
    const StageNodeGraph* graph = map ? map->Graph() : nullptr;
    // Targets are rebuilt only when the graph's address changes, also to null when the map is
    // unset. The loop touches the buttons alone, since the old spots may already be gone.
    if (graph != _targetsFor) {
        for (auto& [spot, target] : _targets) target->Destroy();
        _targets.clear();
        _targetsFor = graph;
        if (graph)
            for (const auto& spot : map->Spots())
                _targets.emplace_back(spot.get(), AddChild<AreaSpotTarget>(
                                                      Engine::TextFormat::Of("AreaSpot{0}", spot->NodeId()), spot.get()));
    }
    const Engine::Rect r = ScreenRect();
    for (auto& [spot, target] : _targets) {
        const Engine::Vector2 p = ScreenPosition(*spot, r); // the view's rectangle found once for all spots
        const float size = 2.0f * SpotRadius * spot->Scale() * 1.2f;
        target->Place({0.0f, 0.0f}, {p.x - r.x, p.y - r.y}, {size, size});
        target->Show(spot->State() == AreaSpot::SpotState::Seletable);
    }
}

void AreaGraphView::RenderLines(Engine::IRenderer& renderer, const Engine::Rect& rect, float alpha) const {
    LineUI line;
    for (const auto& l : map->Lines()) {
        const bool open = l->StartSpot == map->CurrentSpot && l->EndSpot->State() == AreaSpot::SpotState::Seletable;
        const bool travelled = l->EndSpot->State() == AreaSpot::SpotState::Cleared || l->EndSpot == map->CurrentSpot;
        // Both ends must have been visited: a line into a cleared room from one the party passed
        // by stays dim.
        const bool fromTravelled = l->StartSpot->State() == AreaSpot::SpotState::Cleared || l->StartSpot->IsStart();
        line.SetConnection(ScreenPosition(*l->StartSpot, rect), ScreenPosition(*l->EndSpot, rect));
        // Each line is drawn twice, dark and then coloured 3 thinner, which leaves a rim of 1.5 on
        // either side: 9 under 6 when open, 8 under 5 when travelled, 5 under 2 otherwise.
        line.thickness = open ? 9.0f : (travelled && fromTravelled ? 8.0f : 5.0f);
        line.Render(renderer, Fade(Outline, alpha));
        line.thickness -= 3.0f;
        line.Render(renderer, Fade(open ? Gold : (travelled && fromTravelled ? Travelled : Dim), alpha));
    }
}

// Circles go from largest to smallest, each covering the middle of the last: gold to r + 7 under
// outline to r + 3 shows a gold band 4 wide. `map` must be set, which Render checks.
void AreaGraphView::RenderSpot(Engine::IRenderer& renderer, const Engine::Rect& rect, const AreaSpot& spot, float alpha) const {
    const Engine::Vector2 c = ScreenPosition(spot, rect);
    const float r = SpotRadius * spot.Scale();
    const bool current = &spot == map->CurrentSpot;
    const auto state = spot.State();
    if (state == AreaSpot::SpotState::Seletable) {
        // A pulsing gold ring: these are the rooms that may be entered.
        const float wave = 0.5f + 0.5f * Engine::Motion::Wobble(_pulse * 4.0f);
        renderer.FillCircle(c, r + 12.0f + 4.0f * wave, Fade(Gold, alpha * (0.35f + 0.3f * wave)));
        renderer.FillCircle(c, r + 7.0f, Fade(Gold, alpha));
    }
    renderer.FillCircle(c, r + 3.0f, Fade(Outline, alpha));
    // Current is tested first, so a room both current and cleared keeps the current fill, and
    // further down gets the banner instead of the tick.
    const Color fill = current ? CurrentFill : state == AreaSpot::SpotState::Cleared ? ClearedFill : NormalFill;
    renderer.FillCircle(c, r, Fade(fill, alpha));
    const float iconAlpha = state == AreaSpot::SpotState::Normal && !current ? 0.55f : 1.0f;
    const float s = r * 1.5f;
    renderer.DrawImage(RoomIcon(spot.Icon()), {c.x - s * 0.5f, c.y - s * 0.5f, s, s}, Fade({255, 255, 255, 255}, alpha * iconAlpha));
    if (state == AreaSpot::SpotState::Cleared && !current && !spot.IsStart()) {
        // A tick badge on a room already played.
        const Engine::Vector2 b{c.x + r * 0.75f, c.y + r * 0.7f};
        renderer.FillCircle(b, 14.0f, Fade(Outline, alpha));
        renderer.FillCircle(b, 11.0f, Fade({120, 200, 140, 255}, alpha));
        renderer.DrawLine({b.x - 6, b.y}, {b.x - 1, b.y + 5}, Fade(Outline, alpha), 3.5f);
        renderer.DrawLine({b.x - 1, b.y + 5}, {b.x + 7, b.y - 5}, Fade(Outline, alpha), 3.5f);
    }
    if (current) {
        // The party's banner over the room it stands in.
        const Engine::Vector2 top{c.x - r - 14.0f, c.y - r - 22.0f};
        renderer.FillRect({top.x - 3.0f, top.y - 2.0f, 6.0f, 34.0f}, Fade(Outline, alpha));
        const Engine::Vector2 flag[] = {{top.x + 2, top.y}, {top.x + 30, top.y + 9}, {top.x + 2, top.y + 19}};
        const Engine::Vector2 flagOutline[] = {{top.x, top.y - 3}, {top.x + 35, top.y + 9}, {top.x, top.y + 22}};
        renderer.FillPolygon(flagOutline, 3, Fade(Outline, alpha));
        renderer.FillPolygon(flag, 3, Fade({232, 96, 80, 255}, alpha));
    }
}

void AreaGraphView::Render(Engine::IRenderer& renderer, const Engine::Rect& rect, float alpha) {
    if (!map || !map->IsLoaded()) return;
    // `rect` is this widget's ScreenRect, found once for every line and spot.
    RenderLines(renderer, rect, alpha);
    for (const auto& spot : map->Spots()) RenderSpot(renderer, rect, *spot, alpha);
}

} // namespace Korvane
