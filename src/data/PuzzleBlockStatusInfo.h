// The effects of one block status: shown while it lasts and played when it ends.
#pragma once
#include <string>

#include "engine/FieldList.h"

namespace Korvane {

struct PuzzleBlockStatusInfo {
    std::string baseEffect;
    std::string endEffect;

    static const Engine::FieldList<PuzzleBlockStatusInfo>& Fields() {
        static const auto list = Engine::FieldList<PuzzleBlockStatusInfo>()
                                     .Add("baseEffect", &PuzzleBlockStatusInfo::baseEffect)
                                     .Add("endEffect", &PuzzleBlockStatusInfo::endEffect);
        return list;
    }
};

} // namespace Korvane
