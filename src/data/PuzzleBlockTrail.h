// The shared trails of broken blocks: the common one and the polluted one.
#pragma once
#include <string>

#include "engine/FieldList.h"

namespace Korvane {

struct PuzzleBlockTrail {
    std::string commonTrail;
    std::string pollutionTrail;

    static const Engine::FieldList<PuzzleBlockTrail>& Fields() {
        static const auto list = Engine::FieldList<PuzzleBlockTrail>()
                                     .Add("commonTrail", &PuzzleBlockTrail::commonTrail)
                                     .Add("pollutionTrail", &PuzzleBlockTrail::pollutionTrail);
        return list;
    }
};

} // namespace Korvane
