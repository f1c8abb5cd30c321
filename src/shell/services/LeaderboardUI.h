#pragma once
#include "shell/services/ServiceListUI.h"

namespace Korvane {

// The fewest days of each spot's board and of the run to the ending.
class LeaderboardUI : public ServiceListUI {
public:
    LeaderboardUI() : ServiceListUI("LeaderboardUI") {}

protected:
    std::string TitleKey() const override { return "Option/Leaderboards"; }
    std::vector<Row> Rows() const override;
};

} // namespace Korvane
