#pragma once
#include "shell/services/ServiceListUI.h"

namespace Korvane {

// Every achievement of the game, the earned ones marked.
class AchievementsUI : public ServiceListUI {
public:
    AchievementsUI() : ServiceListUI("AchievementsUI") {}

protected:
    std::string TitleKey() const override { return "Option/Achievements"; }
    std::vector<Row> Rows() const override;
};

} // namespace Korvane
