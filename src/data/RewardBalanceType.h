// Which count multiplier of a reward balance row applies to an item.
#pragma once
#include "engine/EnumNames.h"

namespace Korvane {

enum class RewardBalanceType : int {
    None = 0,
    Coin = 1,
    Common = 2,
    UnCommon = 3,
    Rare = 4,
};

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::RewardBalanceType,
                   {"None", Korvane::RewardBalanceType::None},
                   {"Coin", Korvane::RewardBalanceType::Coin},
                   {"Common", Korvane::RewardBalanceType::Common},
                   {"UnCommon", Korvane::RewardBalanceType::UnCommon},
                   {"Rare", Korvane::RewardBalanceType::Rare})
