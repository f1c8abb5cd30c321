#include "framework/Util.h"

namespace Nuvio {
namespace {

template <typename T>
bool Compare(InequalityType inequality, T origin, T compare) {
    switch (inequality) {
    case InequalityType::LessThan: return origin < compare;
    case InequalityType::Equal: return origin == compare;
    case InequalityType::GreaterThan: return origin > compare;
    case InequalityType::LessThanEqual: return origin <= compare;
    case InequalityType::GreaterThanEqual: return origin >= compare;
    }
    return false;
}

} // namespace

bool Util::CheckEqulity(InequalityType inequality, int originCount, int compareCount) {
    return Compare(inequality, originCount, compareCount);
}

bool Util::CheckEqulity(InequalityType inequality, float originCount, float compareCount) {
    return Compare(inequality, originCount, compareCount);
}

} // namespace Nuvio
