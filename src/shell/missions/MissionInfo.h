// One mission slot on the mission window (the logic of a "missionSlot{n}" group): the new mark,
// the text and progress of the mission, its complete look, or the empty-slot note.
#pragma once
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/ChildSelector.h"
#include "save/Mission.h"

namespace Korvane::Mission {

class MissionInfo {
public:
    // Finds the group's widgets; false when it lacks one.
    bool Bind(Engine::Widget* group, int slot, std::function<void(int)> onSelect);
    // Redraws from the slot; the new mark shows once.
    void Refresh(ObscuredMissionSave& slot);
    void SetSelected(bool selected);
    Engine::Widget* Root() const { return _root; }

private:
    Engine::Widget* _root = nullptr;
    Engine::Widget* _objectNew = nullptr;
    Engine::Widget* _selectMark = nullptr;
    Nuvio::ChildSelector* _views = nullptr;
    Engine::Text* _emptyText = nullptr;
};

} // namespace Korvane::Mission
