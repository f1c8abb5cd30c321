// Draws an area map as a graph climbing the screen, room by room: lines between the spots, each
// room's icon, the current room with the party's banner, cleared rooms ticked and the rooms that
// may be chosen next ringed in gold. A tap on a choosable room enters it.
#pragma once
#include "engine/ui/Widget.h"
#include "expedition/AreaMap.h"

namespace Korvane {

class AreaGraphView : public Engine::Widget {
public:
    static constexpr float SpotRadius = 34.0f;
    static constexpr float Margin = 64.0f;
    // Room for the boss, drawn at twice the size, at the top.
    static constexpr float TopMargin = 2.0f * SpotRadius + 24.0f;
    static constexpr float MaxLaneScale = 1.2f;

    explicit AreaGraphView(std::string name = "AreaGraphView") : Engine::Widget(std::move(name)) {}

    AreaMap* map = nullptr;

    // Where a spot is drawn in this widget's screen rectangle.
    Engine::Vector2 ScreenPosition(const AreaSpot& spot) const;
    // The same in `screenRect`, this widget's ScreenRect found once for many spots.
    Engine::Vector2 ScreenPosition(const AreaSpot& spot, const Engine::Rect& screenRect) const;
    // The choosable spot under a point, or null.
    AreaSpot* SpotAt(Engine::Vector2 point) const;

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const Engine::PointerEvent& e) override;
    // Keeps one touch target per spot ("AreaSpot{node id}"), shown while the spot may be chosen,
    // so a tap (or a script's click) lands on the room by name.
    void Update() override;
    void Render(Engine::IRenderer& renderer, const Engine::Rect& rect, float alpha) override;

    static const char* RoomIcon(int kind);

private:
    void RenderLines(Engine::IRenderer& renderer, const Engine::Rect& rect, float alpha) const;
    void RenderSpot(Engine::IRenderer& renderer, const Engine::Rect& rect, const AreaSpot& spot, float alpha) const;
    void SyncTargets();
    float _pulse = 0.0f;
    const StageNodeGraph* _targetsFor = nullptr;
    std::vector<std::pair<AreaSpot*, Engine::Widget*>> _targets;
};

} // namespace Korvane
