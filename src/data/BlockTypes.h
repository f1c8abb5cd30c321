// The block enums every layer shares. PuzzleBlock exposes them as its nested names
// (PuzzleBlock::PuzzleBlockType ...); they live here so that tables can name them too.
#pragma once
#include <cstdint>

#include "engine/EnumNames.h"

namespace Korvane {

// The numbers carry meaning: IsBaseBlockType tests for 0 to 4, so a new base kind cannot simply be
// appended. COUNT is 8 because it counts All (7) as well; None (-1) lies outside and must not
// index an array.
enum class PuzzleBlockType : int {
    None = -1,
    Attack1 = 0,
    Attack2 = 1,
    Shield = 2,
    Pickax = 3,
    Grape = 4,
    Item = 5,
    Stone = 6,
    All = 7,
    COUNT = 8,
};

// Normal is 0, so a value-initialised status is Normal.
enum class PuzzleBlockStatus : int {
    Normal = 0,
    Lock = 1,
    Paralysis = 2,
    Pollution = 3,
    Hacking = 4,
    StoneBomb = 5,
    빈대 = 6, // bedbug: drains one power per turn
};

enum class BlockSwapDirection : std::uint8_t { None = 0, Right = 1, Left = 2, Up = 3, Down = 4 };

// Bomb and Bomb_Attack1 share the value 6, so no comparison can tell them apart and a switch
// cannot have a case for both. That is why Count is 15 although sixteen names stand between None
// and Count: the values run from 0 to 14.
enum class ItemBlockType : int {
    None = -1,
    HP_Restore = 0,
    HP_Restore_Great = 1,
    Fire = 2,
    Thunder = 3,
    Frozen = 4,
    Cleanse = 5,
    Bomb = 6,
    Bomb_Attack1 = 6,
    Bomb_Attack2 = 7,
    Bomb_Shield = 8,
    Bomb_Pickax = 9,
    Bomb_Net = 10,
    양산형Cleanse = 11, // mass-produced cleanse
    망치 = 12,          // hammer
    방패소환 = 13,      // shield summon
    뒤섞기 = 14,        // shuffle
    Count = 15,
};

// The five kinds that spawn at random, match and carry power.
constexpr bool IsBaseBlockType(PuzzleBlockType type) {
    // Compares numbers, not names: None (-1) fails the lower bound, and Item (5), Stone (6), All
    // (7) and COUNT (8) fail the upper one.
    return static_cast<int>(type) >= 0 && static_cast<int>(type) <= 4;
}

} // namespace Korvane

// The four name lists stand outside the namespace, hence the full names. They repeat the
// enumerators by hand, aliases and counts included, so a new enumerator needs an entry here too.
// ItemBlockType has two names for the value 6, Bomb and Bomb_Attack1.
KORVANE_ENUM_NAMES(Korvane::PuzzleBlockType, {"None", Korvane::PuzzleBlockType::None},
                   {"Attack1", Korvane::PuzzleBlockType::Attack1}, {"Attack2", Korvane::PuzzleBlockType::Attack2},
                   {"Shield", Korvane::PuzzleBlockType::Shield}, {"Pickax", Korvane::PuzzleBlockType::Pickax},
                   {"Grape", Korvane::PuzzleBlockType::Grape}, {"Item", Korvane::PuzzleBlockType::Item},
                   {"Stone", Korvane::PuzzleBlockType::Stone}, {"All", Korvane::PuzzleBlockType::All},
                   {"COUNT", Korvane::PuzzleBlockType::COUNT})

KORVANE_ENUM_NAMES(Korvane::PuzzleBlockStatus, {"Normal", Korvane::PuzzleBlockStatus::Normal},
                   {"Lock", Korvane::PuzzleBlockStatus::Lock}, {"Paralysis", Korvane::PuzzleBlockStatus::Paralysis},
                   {"Pollution", Korvane::PuzzleBlockStatus::Pollution},
                   {"Hacking", Korvane::PuzzleBlockStatus::Hacking},
                   {"StoneBomb", Korvane::PuzzleBlockStatus::StoneBomb}, {"빈대", Korvane::PuzzleBlockStatus::빈대})

KORVANE_ENUM_NAMES(Korvane::BlockSwapDirection, {"None", Korvane::BlockSwapDirection::None},
                   {"Right", Korvane::BlockSwapDirection::Right}, {"Left", Korvane::BlockSwapDirection::Left},
                   {"Up", Korvane::BlockSwapDirection::Up}, {"Down", Korvane::BlockSwapDirection::Down})

KORVANE_ENUM_NAMES(Korvane::ItemBlockType, {"None", Korvane::ItemBlockType::None},
                   {"HP_Restore", Korvane::ItemBlockType::HP_Restore},
                   {"HP_Restore_Great", Korvane::ItemBlockType::HP_Restore_Great},
                   {"Fire", Korvane::ItemBlockType::Fire}, {"Thunder", Korvane::ItemBlockType::Thunder},
                   {"Frozen", Korvane::ItemBlockType::Frozen}, {"Cleanse", Korvane::ItemBlockType::Cleanse},
                   {"Bomb", Korvane::ItemBlockType::Bomb}, {"Bomb_Attack1", Korvane::ItemBlockType::Bomb_Attack1},
                   {"Bomb_Attack2", Korvane::ItemBlockType::Bomb_Attack2},
                   {"Bomb_Shield", Korvane::ItemBlockType::Bomb_Shield},
                   {"Bomb_Pickax", Korvane::ItemBlockType::Bomb_Pickax},
                   {"Bomb_Net", Korvane::ItemBlockType::Bomb_Net},
                   {"양산형Cleanse", Korvane::ItemBlockType::양산형Cleanse},
                   {"망치", Korvane::ItemBlockType::망치}, {"방패소환", Korvane::ItemBlockType::방패소환},
                   {"뒤섞기", Korvane::ItemBlockType::뒤섞기}, {"Count", Korvane::ItemBlockType::Count})
