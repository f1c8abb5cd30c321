// One landmark button of the world map: its spot, its tap counter and its highlight (the
// "_Selection" value, 0 off, 1 on or blinking, and the "_SelectionColor").
#pragma once
#include <string>

#include "engine/ui/Widget.h"
#include "expedition/WorldMapButtonType.h"

namespace Korvane {

class WorldMap;

class WorldMapSpotButton : public Engine::Widget {
public:
    static constexpr Engine::Color _clearArea{3, 117, 223, 255};       // (0.0117, 0.4588, 0.8745)
    static constexpr Engine::Color _clearAreaSelect{0, 246, 255, 255}; // (0, 0.9647, 1)
    static constexpr Engine::Color _nextArea{190, 192, 0, 255};        // (0.745, 0.7529, 0)
    static constexpr Engine::Color _nextAreaSelect{255, 246, 0, 255};  // (1, 0.9647, 0)
    static constexpr Engine::Color _lockedSelect{255, 0, 0, 255};
    // The blink is a triangle wave of this period, rising 0 -> 1 in half of it.
    static constexpr float BlinkPeriod = 2.0f;

    explicit WorldMapSpotButton(std::string name = "WorldMapSpotButton") : Engine::Widget(std::move(name)) {}

    WorldMapButtonType spotType = WorldMapButtonType::Linuas;
    std::string spotName;                         // localization key of the name
    std::string clickSoundClip = "Sound/Click";
    int _clickCount = 0;
    WorldMap* worldMap = nullptr;

    // The highlight's shader values.
    float Selection() const { return _selection; }
    Engine::Color SelectionColor() const { return _selectionColor; }
    bool IsBlinking() const { return _blinking; }
    bool IsSelected() const { return _selected; }

    void SetDefaultLook(int spotProgress);
    void SetSelectedLook(int spotProgress);
    // The triangle wave of (t + 0.01), t seconds since the blink began.
    static float BlinkValue(float t);

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const Engine::PointerEvent& e) override;
    void OnPointerUp(const Engine::PointerEvent& e) override;
    void Update() override;
    void Render(Engine::IRenderer& renderer, const Engine::Rect& rect, float alpha) override;

private:
    float _selection = 0.0f;
    Engine::Color _selectionColor{255, 255, 255, 255};
    bool _blinking = false;
    bool _selected = false;
    bool _locked = false;
    float _blinkTime = 0.0f;
};

} // namespace Korvane
