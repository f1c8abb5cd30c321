// The kinds of mission goal.
#pragma once
#include "engine/EnumNames.h"

namespace Korvane::Mission {

// Numbers the mission goals explicitly from 0 to 11 and pairs them with text names. None sits at
// -1, outside that run, so a value-initialised MissionType{} is 몬스터제거 and not None; a member that
// should start empty has to say so.
enum class MissionType : int {
    None = -1,
    몬스터제거 = 0,
    자원획득 = 1,
    자원판매 = 2,
    지역탐험 = 3,
    RoomPlay = 4,
    RoomClear = 5,
    BlockPower = 6,
    ComboCount = 7,
    FeverTime = 8,
    UseItem = 9,
    SkillCancel = 10,
    BlockMatching = 11,
};

} // namespace Korvane::Mission

// The names are written out by hand, so a new kind needs an entry here besides its enumerator. The
// enumerators are fully qualified because this stands outside the namespace.
KORVANE_ENUM_NAMES(Korvane::Mission::MissionType,
                   {"None", Korvane::Mission::MissionType::None},
                   {"몬스터제거", Korvane::Mission::MissionType::몬스터제거},
                   {"자원획득", Korvane::Mission::MissionType::자원획득},
                   {"자원판매", Korvane::Mission::MissionType::자원판매},
                   {"지역탐험", Korvane::Mission::MissionType::지역탐험},
                   {"RoomPlay", Korvane::Mission::MissionType::RoomPlay},
                   {"RoomClear", Korvane::Mission::MissionType::RoomClear},
                   {"BlockPower", Korvane::Mission::MissionType::BlockPower},
                   {"ComboCount", Korvane::Mission::MissionType::ComboCount},
                   {"FeverTime", Korvane::Mission::MissionType::FeverTime},
                   {"UseItem", Korvane::Mission::MissionType::UseItem},
                   {"SkillCancel", Korvane::Mission::MissionType::SkillCancel},
                   {"BlockMatching", Korvane::Mission::MissionType::BlockMatching})
