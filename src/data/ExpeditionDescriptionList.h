// The party lines of one occasion, in file order.
#pragma once
#include <vector>

#include "data/ExpeditionDescription.h"

namespace Korvane {

struct ExpeditionDescriptionList {
    std::vector<ExpeditionDescription> descriptionList;
};

} // namespace Korvane
