// The answer to "may this mastery be raised now?": the refusal, if any, and the hint shown for it.
#pragma once
#include <string>

#include "data/MasteryType.h"
#include "progression/MasteryRefusal.h"

namespace Korvane {

struct MasteryLearnCheck {
    MasteryRefusal refusal = MasteryRefusal::None;
    // The localized hint of the refusal ("" when allowed).
    std::string hint;
    // The first unlearned prerequisite, for NeedPrevMastery.
    MasteryType missingPrev = MasteryType::None;

    bool Allowed() const { return refusal == MasteryRefusal::None; }
};

} // namespace Korvane
