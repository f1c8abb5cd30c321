// The lines of one occasion, in file order.
#pragma once
#include <string>
#include <vector>

#include "data/LocalizedText.h"
#include "engine/Random.h"

namespace Korvane {

struct DescriptionList {
    std::vector<LocalizedText> locals;

    // One line drawn uniformly, translated; empty when there is none.
    std::string Draw() const {
        if (locals.empty()) return {};
        return locals[Engine::Random::Rules().Range(0, static_cast<int>(locals.size()))].Text();
    }
};

} // namespace Korvane
