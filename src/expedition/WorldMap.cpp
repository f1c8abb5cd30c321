#include "expedition/WorldMap.h"

#include "engine/Renderer.h"
#include "engine/TextFormat.h"
#include "expedition/WorldMapProgress.h"

namespace Korvane {

namespace {
// The foot of each landmark in the picture (fractions of its width and height; the picture
// Art/Map/WorldMap draws each landmark just above): the village at the bottom, the spots climbing
// towards the well at the top.
constexpr Engine::Vector2 Landmarks[] = {
    {0.50f, 0.90f}, {0.25f, 0.76f}, {0.73f, 0.62f}, {0.27f, 0.48f}, {0.72f, 0.34f}, {0.42f, 0.20f},
};
constexpr float ButtonSize = 92.0f;
} // namespace

void WorldMap::Build() {
    for (int n = 0; n <= 5; ++n) {
        auto* button = AddChild<WorldMapSpotButton>(Engine::TextFormat::Of("SpotButton{0}", n));
        button->spotType = static_cast<WorldMapButtonType>(n);
        button->spotName = Engine::TextFormat::Of("Spot/Name_{0}", n);
        button->worldMap = this;
        button->raycastTarget = true;
        button->SetAnchors(Landmarks[n], Landmarks[n]);
        button->sizeDelta = {ButtonSize, ButtonSize};
        _buttons.push_back(button);
    }
    RefreshLooks();
}

WorldMapSpotButton* WorldMap::Button(WorldMapButtonType type) const {
    for (auto* b : _buttons)
        if (b->spotType == type) return b;
    return nullptr;
}

void WorldMap::BeginTouch(WorldMapSpotButton* button) {
    // Touching the selected button again keeps its tap count: the next tap on it goes on.
    if (button == _beginHittedButton) return;
    Select(button, true);
}

void WorldMap::EndTouch(WorldMapSpotButton* button, Engine::Vector2 position) {
    if (button != _beginHittedButton) return;
    if (button->ScreenRect().Contains(position)) {
        TapSelected();
        return;
    }
    for (auto* other : _buttons)
        if (other != button && other->IsVisible() && other->ScreenRect().Contains(position)) {
            DeselectAll();
            return;
        }
}

void WorldMap::TapSelected() {
    WorldMapSpotButton* button = _beginHittedButton;
    if (!button) return;
    if (button->_clickCount == 0) {
        button->_clickCount = 1;
        return;
    }
    if (WorldMapProgress::IsLocked(button->spotType, Progress())) return;
    if (onTap) onTap(button);
}

void WorldMap::Select(WorldMapSpotButton* button, bool withSound) {
    for (auto* other : _buttons)
        if (other != button) {
            other->SetDefaultLook(Progress());
            other->_clickCount = 0;
        }
    _beginHittedButton = button;
    button->_clickCount = 0;
    button->SetSelectedLook(Progress());
    if (onSelect) onSelect(button, withSound);
}

void WorldMap::DeselectAll() {
    _beginHittedButton = nullptr;
    RefreshLooks();
    if (onDeselect) onDeselect();
}

void WorldMap::SelectNextTarget() {
    for (auto* button : _buttons)
        if (WorldMapProgress::IsNextTarget(button->spotType, Progress())) {
            Select(button, false);
            button->_clickCount = 1;
            return;
        }
}

void WorldMap::RefreshLooks() {
    for (auto* button : _buttons) {
        button->SetDefaultLook(Progress());
        button->_clickCount = 0;
    }
}

void WorldMap::Render(Engine::IRenderer& renderer, const Engine::Rect& rect, float alpha) {
    renderer.DrawImage(spotRenderer, rect, Engine::Color{255, 255, 255, static_cast<std::uint8_t>(255 * alpha)});
}

} // namespace Korvane
