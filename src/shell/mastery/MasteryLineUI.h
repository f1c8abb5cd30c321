// A line of the mastery tree from a node to one of its prerequisites, drawn behind the nodes:
// gold once the prerequisite is learned, dim while it is not.
#pragma once
#include "engine/ui/Widget.h"

namespace Korvane {

class MasteryNodeUI;

class MasteryLineUI : public Engine::Widget {
public:
    static constexpr float Thickness = 6.0f;

    MasteryLineUI() : Engine::Widget("MasteryLine") {}

    MasteryNodeUI* owner = nullptr;     // the node that requires
    MasteryNodeUI* connected = nullptr; // its prerequisite
    bool lit = false;

    void Render(Engine::IRenderer& renderer, const Engine::Rect& rect, float alpha) override;
};

} // namespace Korvane
