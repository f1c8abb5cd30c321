// Where the combo labels on show are drawn: each at its own place, moved inside the board's area,
// and moved clear of every label shown before it, so a cascade's labels never cover one another
// (an older label keeps its place; the newer one steps up, or down when the top is reached).
#pragma once
#include <vector>

#include "engine/Renderer.h"

namespace Korvane {

class PuzzleComboLayout {
public:
    // Space kept between two labels.
    static constexpr float Gap = 4.0f;

    // The boxes to draw, for `wanted` boxes in the order the labels were shown.
    static std::vector<Engine::Rect> Place(const std::vector<Engine::Rect>& wanted, const Engine::Rect& area);
    // `box` moved (not resized, unless larger than `area`) to lie inside `area`.
    static Engine::Rect Inside(Engine::Rect box, const Engine::Rect& area);
    static bool Overlap(const Engine::Rect& a, const Engine::Rect& b);
};

} // namespace Korvane
