// One level of one mastery: its value (read as a whole number or a decimal) and what the next level costs.
#pragma once
#include <string>

namespace Korvane {

struct MasteryInfo {
    std::string value;
    int itemId_01 = 0;
    int itemCount_01 = 0;
    int itemId_02 = 0;
    int itemCount_02 = 0;
    int requireMasteryLevel = 0;

    // 0 when the value does not parse.
    int GetIntValue() const;
    float GetFlotValue() const;
};

} // namespace Korvane
