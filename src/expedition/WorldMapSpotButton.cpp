#include "expedition/WorldMapSpotButton.h"

#include <cmath>

#include "engine/Motion.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "expedition/WorldMap.h"
#include "expedition/WorldMapProgress.h"

namespace Korvane {

float WorldMapSpotButton::BlinkValue(float t) {
    const float x = std::fmod(t + 0.01f, BlinkPeriod);
    return 1.0f - std::fabs(x - BlinkPeriod * 0.5f) / (BlinkPeriod * 0.5f);
}

void WorldMapSpotButton::SetDefaultLook(int spotProgress) {
    _selected = false;
    _blinking = false;
    _locked = WorldMapProgress::IsLocked(spotType, spotProgress);
    switch (WorldMapProgress::Look(spotType, spotProgress)) {
    case WorldMapProgress::ButtonLook::Locked: _selection = 0.0f; break;
    case WorldMapProgress::ButtonLook::NextTarget:
        _selectionColor = _nextArea;
        _blinking = true;
        _blinkTime = 0.0f;
        _selection = BlinkValue(0.0f);
        break;
    case WorldMapProgress::ButtonLook::Completed:
        _selectionColor = _clearArea;
        _selection = 1.0f;
        break;
    }
}

void WorldMapSpotButton::SetSelectedLook(int spotProgress) {
    _selected = true;
    _blinking = false;
    _selection = 1.0f;
    _locked = WorldMapProgress::IsLocked(spotType, spotProgress);
    switch (WorldMapProgress::Look(spotType, spotProgress)) {
    case WorldMapProgress::ButtonLook::Locked: _selectionColor = _lockedSelect; break;
    case WorldMapProgress::ButtonLook::NextTarget: _selectionColor = _nextAreaSelect; break;
    case WorldMapProgress::ButtonLook::Completed: _selectionColor = _clearAreaSelect; break;
    }
}

void WorldMapSpotButton::OnPointerDown(const Engine::PointerEvent&) {
    if (worldMap) worldMap->BeginTouch(this);
}

void WorldMapSpotButton::OnPointerUp(const Engine::PointerEvent& e) {
    if (worldMap) worldMap->EndTouch(this, e.position);
}

void WorldMapSpotButton::Update() {
    if (!_blinking) return;
    _blinkTime += Engine::Time::deltaTime;
    // With reduced motion the next target is lit steadily instead of blinking.
    _selection = Engine::Motion::CyclesTurn() ? BlinkValue(_blinkTime) : 1.0f;
}

void WorldMapSpotButton::Render(Engine::IRenderer& renderer, const Engine::Rect& rect, float alpha) {
    const Engine::Vector2 c = rect.Center();
    const float r = std::min(rect.w, rect.h) * 0.5f;
    auto a = [alpha](Engine::Color col, float f) {
        return col.WithAlpha(static_cast<std::uint8_t>(std::lround(col.a * std::clamp(f * alpha, 0.0f, 1.0f))));
    };
    // The highlight: a glowing ring whose strength is the selection value.
    if (_selection > 0.0f) {
        renderer.FillCircle(c, r, a(_selectionColor, 0.35f * _selection));
        renderer.FillCircle(c, r * 0.78f, a(_selectionColor, 0.9f * _selection));
    }
    renderer.FillCircle(c, r * 0.62f, a({20, 18, 28, 255}, 1.0f));
    renderer.FillCircle(c, r * 0.52f, a(_locked ? Engine::Color{75, 69, 96, 255} : Engine::Color{200, 161, 90, 255}, 1.0f));
    if (_locked) {
        // A padlock: shackle and body.
        renderer.FillCircle({c.x, c.y - r * 0.12f}, r * 0.2f, a({20, 18, 28, 255}, 1.0f));
        renderer.FillCircle({c.x, c.y - r * 0.12f}, r * 0.11f, a({75, 69, 96, 255}, 1.0f));
        renderer.FillRect({c.x - r * 0.26f, c.y - r * 0.08f, r * 0.52f, r * 0.36f}, a({20, 18, 28, 255}, 1.0f));
    } else {
        // A banner pole with a flag.
        renderer.FillRect({c.x - r * 0.2f, c.y - r * 0.32f, r * 0.07f, r * 0.62f}, a({20, 18, 28, 255}, 1.0f));
        const Engine::Vector2 flag[] = {{c.x - r * 0.13f, c.y - r * 0.32f}, {c.x + r * 0.3f, c.y - r * 0.18f},
                                        {c.x - r * 0.13f, c.y - r * 0.04f}};
        renderer.FillPolygon(flag, 3, a({122, 36, 49, 255}, 1.0f));
    }
}

} // namespace Korvane
