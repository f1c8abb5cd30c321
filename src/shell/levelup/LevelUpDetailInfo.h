// The level-up window's detail panel: the selected entry's name and description, the current
// and the next row, the three costs of the current row, the level-up button and the tip.
#pragma once
#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/levelup/BaseLevelUpInfo.h"
#include "shell/views/CostSlotView.h"

namespace Korvane {

class LevelUpDetailInfo {
public:
    Engine::Text* targetName = nullptr;
    Engine::Text* targetDesc = nullptr;
    Engine::Image* targetIcon = nullptr;
    Engine::Text* currentInfo = nullptr;
    Engine::Widget* arrowUI = nullptr;
    Engine::Widget* nextUI = nullptr;
    Engine::Text* nextInfo = nullptr;
    std::array<CostSlotView, 3> needItems;
    Engine::Button* levelUpButton = nullptr;
    Engine::Widget* tipInfo = nullptr;

    bool Bind(Engine::Widget* panel);
    void OnSelectLevelUpInfo(BaseLevelUpInfo* selectedInfo);
    void OnClickLevelUp();
    BaseLevelUpInfo* Selected() const { return _selectedInfo; }
    // Shows the selected entry's rows again.
    void Refresh();

private:
    void ShowCosts(const BaseLevel& current);

    BaseLevelUpInfo* _selectedInfo = nullptr;
};

} // namespace Korvane
