/*
 * Reads numbers out of a mastery level's text on demand, parsing it afresh on each call. The
 * whole-number reading tries an exact int first and falls back to the double reading, and failures
 * end as 0.
 */
#include "data/MasteryInfo.h"

#include <cmath>
#include <limits>

#include "engine/FieldCodec.h"

namespace Korvane {

bool MasteryInfo::IsWholeNumber() const {
    int result = 0;
    std::string error;
    return Engine::FieldCodec<int>::FromText(value, result, error);
}

bool MasteryInfo::IsNumber() const {
    double result = 0;
    return Engine::Detail::ParseFloat(Engine::Detail::TrimSpaces(value), result) && std::isfinite(result);
}

int MasteryInfo::GetIntValue() const {
    int result = 0;
    std::string error;
    if (Engine::FieldCodec<int>::FromText(value, result, error)) return result;
    const double decimal = GetDoubleValue();
    // Casting a double beyond int's range is undefined, so such values give 0; "5.5" passes and is
    // cut to 5.
    if (decimal >= std::numeric_limits<int>::max() || decimal <= std::numeric_limits<int>::min()) return 0;
    return static_cast<int>(std::trunc(decimal));
}

float MasteryInfo::GetFlotValue() const {
    float result = 0;
    std::string error;
    return Engine::FieldCodec<float>::FromText(value, result, error) ? result : 0.0f;
}

double MasteryInfo::GetDoubleValue() const {
    double result = 0;
    return IsNumber() && Engine::Detail::ParseFloat(Engine::Detail::TrimSpaces(value), result) ? result : 0.0;
}

} // namespace Korvane
