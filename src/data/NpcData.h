// An enemy as the game reads it: its numbers and its localized name and description.
#pragma once
#include "data/LocalizedText.h"
#include "data/NpcDataBase.h"

namespace Korvane {

struct NpcData : NpcDataBase {
    LocalizedText name;
    LocalizedText desc;
};

} // namespace Korvane
