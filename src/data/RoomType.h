// The kinds of room on an area map, and the predicates the battle and the board ask of them.
#pragma once
#include "engine/EnumNames.h"

namespace Korvane {

enum class RoomType : int {
    Battle = 0,
    Event = 1,
    Chest = 2,
    Ore = 3,
    Food = 4,
    Boss = 5,
    Elite = 6,
    Shop = 7,
    Bonfire = 8,
    Random = 9, // only on graph nodes; resolved before the room starts
};

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::RoomType, {"Battle", Korvane::RoomType::Battle}, {"Event", Korvane::RoomType::Event},
                   {"Chest", Korvane::RoomType::Chest}, {"Ore", Korvane::RoomType::Ore},
                   {"Food", Korvane::RoomType::Food}, {"Boss", Korvane::RoomType::Boss},
                   {"Elite", Korvane::RoomType::Elite}, {"Shop", Korvane::RoomType::Shop},
                   {"Bonfire", Korvane::RoomType::Bonfire}, {"Random", Korvane::RoomType::Random})
