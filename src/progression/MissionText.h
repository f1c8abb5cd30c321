// The text of a mission row in the current language: the key of its type (the "Anything" key when
// its condition is -1) formatted with the named thing and the count.
//
// The things are named from the tables that hold them: monsters from the NPC list (loaded for
// the call when nobody holds it), items from the item table, spots from the spot list, rooms as
// "Room/{type}_Name", blocks as "Item/Block/{kind}", battle items by the item-block table. A thing
// a table does not name is shown as "-", never as an empty gap.
#pragma once
#include <string>

#include "data/BaseMissionData.h"

namespace Korvane::Mission {

class MissionText {
public:
    static std::string GetLocalizedMissionString(const BaseMissionData& mission);

private:
    static std::string ConditionName(const BaseMissionData& mission);
};

} // namespace Korvane::Mission
