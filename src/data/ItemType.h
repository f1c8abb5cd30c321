// Kind of an item in the catalogue: a resource kept in the inventory, or a battle item.
#pragma once
#include <cstdint>

#include "engine/EnumNames.h"

namespace Korvane {

enum class ItemType : std::uint8_t {
    Assets = 0,
    ItemSlotItem = 1,
};

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::ItemType,
                   {"Assets", Korvane::ItemType::Assets},
                   {"ItemSlotItem", Korvane::ItemType::ItemSlotItem})
