// Small helpers shared by many screens and rules.
#pragma once
#include "framework/InequalityType.h"

namespace Nuvio {

class Util {
public:
    // originCount <op> compareCount; an unknown comparison is false.
    static bool CheckEqulity(InequalityType inequality, int originCount, int compareCount);
    static bool CheckEqulity(InequalityType inequality, float originCount, float compareCount);
};

} // namespace Nuvio
