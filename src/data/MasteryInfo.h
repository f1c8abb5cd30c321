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

    // 0 when the value does not parse. A decimal read as a whole number keeps its whole part
    // ("5.5" is 5, not 0: a designer's slip must not drop a bonus to nothing; --check-data
    // reports it).
    int GetIntValue() const;
    float GetFlotValue() const;
    // The value as written, in double precision: products such as 0.29 x 100 come out as the
    // decimal says (29), where a 32-bit float would give 28.99... and lose a unit.
    double GetDoubleValue() const;
    // Whether the text is a whole number / a number at all.
    bool IsWholeNumber() const;
    bool IsNumber() const;
};

} // namespace Korvane
