#include "shell/tutorial/TutorialLine.h"

#include <cmath>

#include "engine/ui/Palette.h"

namespace Korvane::Tutorial {

TutorialLine::TutorialLine(std::string name) : Engine::Widget(std::move(name)) {
    Stretch();
    raycastTarget = false;
}

void TutorialLine::Render(Engine::IRenderer& r, const Engine::Rect&, float alpha) {
    const Engine::Color gold = Engine::Palette::Resolve("gold").value_or(Engine::Color{236, 190, 90, 255});
    const Engine::Color dark{20, 16, 28, 255};
    const auto a = static_cast<std::uint8_t>(255.0f * alpha);
    // The line stops at the ring, so the element itself stays clear.
    const Engine::Vector2 d{end.x - start.x, end.y - start.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length > RingRadius) {
        const Engine::Vector2 from{start.x + d.x / length * RingRadius, start.y + d.y / length * RingRadius};
        r.DrawLine(from, end, dark.WithAlpha(a), 9.0f);
        r.DrawLine(from, end, gold.WithAlpha(a), 5.0f);
    }
    r.FillCircle(end, 9.0f, gold.WithAlpha(a));
    // The ring as a closed run of short strokes (the renderer fills circles but draws no outline).
    constexpr int Steps = 40;
    for (int i = 0; i < Steps; ++i) {
        const float t0 = 6.2831853f * static_cast<float>(i) / Steps, t1 = 6.2831853f * static_cast<float>(i + 1) / Steps;
        const Engine::Vector2 p0{start.x + RingRadius * std::cos(t0), start.y + RingRadius * std::sin(t0)};
        const Engine::Vector2 p1{start.x + RingRadius * std::cos(t1), start.y + RingRadius * std::sin(t1)};
        r.DrawLine(p0, p1, dark.WithAlpha(a), 9.0f);
        r.DrawLine(p0, p1, gold.WithAlpha(a), 5.0f);
    }
}

} // namespace Korvane::Tutorial
