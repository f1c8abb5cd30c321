// A pointer line of a tutorial page: from `start` (on the live element it points at, or where the
// page put it) to `end` (on the page's panel), with a ring round the start so the eye finds it.
#pragma once
#include "engine/ui/Widget.h"

namespace Korvane::Tutorial {

class TutorialLine : public Engine::Widget {
public:
    explicit TutorialLine(std::string name = "TutorialLine");

    static constexpr float RingRadius = 34.0f;

    Engine::Vector2 start{};
    Engine::Vector2 end{};

    void Render(Engine::IRenderer& renderer, const Engine::Rect& rect, float alpha) override;
};

} // namespace Korvane::Tutorial
