// Everything one enemy may say, by occasion.
#pragma once
#include <string>

#include "data/DescriptionList.h"
#include "data/NpcDescriptionType.h"
#include "framework/SerializedDictionary.h"

namespace Korvane {

struct NpcDescription {
    Nuvio::SerializedDictionary<NpcDescriptionType, DescriptionList> description;

    // One line of that occasion drawn uniformly and translated; empty when there is none.
    std::string GetDescription(NpcDescriptionType type) const {
        const DescriptionList* list = description.Find(type);
        return list ? list->Draw() : std::string();
    }
};

} // namespace Korvane
