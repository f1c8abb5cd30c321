// A comparison chosen by data (enemy conditions, missions).
#pragma once

namespace Nuvio {

enum class InequalityType : int {
    LessThan = 0,
    Equal = 1,
    GreaterThan = 2,
    LessThanEqual = 3,
    GreaterThanEqual = 4,
};

} // namespace Nuvio
