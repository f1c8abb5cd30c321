// The world map view: the map picture with one button per landmark, and the touch rules that
// select a button and count taps on it. What a tap does is the window's (onEnter).
#pragma once
#include <functional>
#include <vector>

#include "engine/ui/Widget.h"
#include "expedition/WorldMapSpotButton.h"

namespace Korvane {

class WorldMap : public Engine::Widget {
public:
    static constexpr const char* spotRenderer = "Art/Map/WorldMap";

    explicit WorldMap(std::string name = "WorldMap") : Engine::Widget(std::move(name)) {}

    // The button a touch began on and that stays selected.
    WorldMapSpotButton* _beginHittedButton = nullptr;
    // The play data's spotProgress, read on every look change.
    std::function<int()> spotProgress;
    // A button became selected (withSound false: the selection on opening) or none is.
    std::function<void(WorldMapSpotButton*, bool withSound)> onSelect;
    std::function<void()> onDeselect;
    // A further tap on an open button; the window plays the sound and enters the spot.
    std::function<void(WorldMapSpotButton*)> onTap;

    // Makes the six buttons at their landmarks (fractions of the picture).
    void Build();
    const std::vector<WorldMapSpotButton*>& Buttons() const { return _buttons; }
    WorldMapSpotButton* Button(WorldMapButtonType type) const;

    // A touch began on `button`: it becomes the selected one unless it already is.
    void BeginTouch(WorldMapSpotButton* button);
    // A touch that began on `button` ended at `position`: a tap when it ends on the selected
    // button, a deselection when it ends on another button.
    void EndTouch(WorldMapSpotButton* button, Engine::Vector2 position);
    // A tap on the selected button (the name label's tap comes here too).
    void TapSelected();
    void Select(WorldMapSpotButton* button, bool withSound);
    void DeselectAll();
    // The next target selected as if tapped once, without sound (on opening).
    void SelectNextTarget();
    // Every button back to its default look.
    void RefreshLooks();

    void Render(Engine::IRenderer& renderer, const Engine::Rect& rect, float alpha) override;

private:
    int Progress() const { return spotProgress ? spotProgress() : 0; }
    std::vector<WorldMapSpotButton*> _buttons;
};

} // namespace Korvane
