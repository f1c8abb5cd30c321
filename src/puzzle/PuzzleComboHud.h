// The combo label templates: one unit label per count from 1 to n and one per range from 10 up,
// each with its own pool; Spawn(count) hands out the label for a count.
#pragma once
#include <vector>

#include "engine/SceneObject.h"
#include "puzzle/PuzzleCombo.h"

namespace Korvane {

class PuzzleComboHud : public Engine::SceneObject {
public:
    // Lower bounds of the range labels, in order.
    static constexpr int RangeStarts[] = {10, 20, 30, 40, 60, 80, 100};

    explicit PuzzleComboHud(std::string name = "PuzzleComboHud");

    // Templates; set before Init. Without range labels a large count falls back to the last unit label.
    std::vector<PuzzleCombo*> unitLabels;
    std::vector<PuzzleCombo*> rangeLabels;

    // Makes one pool per template (unit labels but the last: 1 copy growing by 1; the rest 10 and 5).
    void Init();
    // The template used for a count.
    PuzzleCombo* TemplateFor(int count) const;
    // A label for the count, or none.
    PuzzleCombo* Spawn(int count);
    // The labels handed out and still on show, oldest first (they are placed together).
    std::vector<const PuzzleCombo*> ShownLabels() const;

    // A hud with nine unit labels and the seven range labels, growing in size and warmth.
    static PuzzleComboHud* CreateDefault(Engine::SceneObject* parent);

private:
    mutable std::vector<PuzzleCombo*> _handedOut;
};

} // namespace Korvane
