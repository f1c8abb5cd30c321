#include "data/MasteryInfo.h"

#include "engine/FieldCodec.h"

namespace Korvane {

int MasteryInfo::GetIntValue() const {
    int result = 0;
    std::string error;
    return Engine::FieldCodec<int>::FromText(value, result, error) ? result : 0;
}

float MasteryInfo::GetFlotValue() const {
    float result = 0;
    std::string error;
    return Engine::FieldCodec<float>::FromText(value, result, error) ? result : 0.0f;
}

} // namespace Korvane
