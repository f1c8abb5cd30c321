// The nine passive bonuses of the mastery tree.
#pragma once
#include "engine/EnumNames.h"

namespace Korvane {

// None sits at -1, outside the run from 0 to 8 that the bonuses fill without gaps. Each number is
// spelled out, so moving a line does not change a value.
enum class MasteryType : int {
    None = -1,
    ItemSlot = 0,
    BlockMaxPower = 1,
    ShieldStartRatio = 2,
    ShieldKeepRaio = 3,
    DecreaseCancelCount = 4,
    IncreaseFood = 5,
    IncreaseOre = 6,
    IncreaseCoin = 7,
    IncreaseCoinSell = 8,
};

} // namespace Korvane

// The pairs are listed by hand: a value added to the enum has no text here until it gets its own
// entry.
KORVANE_ENUM_NAMES(Korvane::MasteryType, {"None", Korvane::MasteryType::None}, {"ItemSlot", Korvane::MasteryType::ItemSlot},
                   {"BlockMaxPower", Korvane::MasteryType::BlockMaxPower},
                   {"ShieldStartRatio", Korvane::MasteryType::ShieldStartRatio},
                   {"ShieldKeepRaio", Korvane::MasteryType::ShieldKeepRaio},
                   {"DecreaseCancelCount", Korvane::MasteryType::DecreaseCancelCount},
                   {"IncreaseFood", Korvane::MasteryType::IncreaseFood}, {"IncreaseOre", Korvane::MasteryType::IncreaseOre},
                   {"IncreaseCoin", Korvane::MasteryType::IncreaseCoin},
                   {"IncreaseCoinSell", Korvane::MasteryType::IncreaseCoinSell})
