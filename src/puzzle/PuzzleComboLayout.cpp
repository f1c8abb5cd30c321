/*
 * Spreads label boxes over an area one after another, each tested against those already placed.
 * Inside first brings a wanted box into the area, then Place shifts it vertically only, so it
 * keeps its column.
 */
#include "puzzle/PuzzleComboLayout.h"

#include <algorithm>

namespace Korvane {

// Strict comparisons: boxes that merely share an edge do not overlap.
bool PuzzleComboLayout::Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Engine::Rect PuzzleComboLayout::Inside(Engine::Rect box, const Engine::Rect& area) {
    // Shrinking comes first so that the upper bound given to clamp never falls below the lower
    // one.
    box.w = std::min(box.w, area.w);
    box.h = std::min(box.h, area.h);
    box.x = std::clamp(box.x, area.x, area.x + area.w - box.w);
    box.y = std::clamp(box.y, area.y, area.y + area.h - box.h);
    return box;
}

std::vector<Engine::Rect> PuzzleComboLayout::Place(const std::vector<Engine::Rect>& wanted, const Engine::Rect& area) {
    std::vector<Engine::Rect> placed;
    placed.reserve(wanted.size());
    for (const Engine::Rect& want : wanted) {
        Engine::Rect box = Inside(want, area);
        // Up past whatever it covers, then down past everything when the board's top is reached;
        // with the board full, it keeps the last place tried (a label is never dropped).
        for (const bool up : {true, false}) {
            Engine::Rect trial = box;
            // Moves go one way, so a cleared box is not met again and one pass more than the
            // placed boxes suffices. A trial 20 high over a box at y 40, also 20 high, goes to 16
            // upwards or 64 downwards.
            for (size_t guard = 0; guard <= placed.size(); ++guard) {
                auto covered = std::find_if(placed.begin(), placed.end(), [&](const Engine::Rect& p) { return Overlap(trial, p); });
                if (covered == placed.end()) break;
                trial.y = up ? covered->y - Gap - trial.h : covered->y + covered->h + Gap;
            }
            const bool fits = trial.y >= area.y && trial.y + trial.h <= area.y + area.h &&
                              std::none_of(placed.begin(), placed.end(), [&](const Engine::Rect& p) { return Overlap(trial, p); });
            if (fits || !up) {
                box = Inside(trial, area);
                break;
            }
        }
        placed.push_back(box);
    }
    return placed;
}

} // namespace Korvane
