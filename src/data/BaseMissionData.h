// A mission row: its spot, group, goal, target and reward.
#pragma once
#include <cstdint>

#include "data/MissionType.h"
#include "engine/FieldList.h"

namespace Korvane::Mission {

// Serves as a base for the rows that carry these columns, which pass their own type to AddFields
// as R.
struct BaseMissionData {
    // Stands in condition for "no particular target"; the content checker compares condition with
    // it before it reads the value as an id.
    static constexpr int AnythingCondition = -1;

    int id = 0;
    int spot = 0;
    int groupId = 0;
    MissionType type = MissionType::None;
    int condition = AnythingCondition;
    std::uint32_t value1 = 0;
    int rewardId = 0;

    // list has a type that depends on R, so the calls need the word template.
    template <typename R>
    static void AddFields(Engine::FieldList<R>& list) {
        list.template Add<int>("id", &R::id);
        list.template Add<int>("spot", &R::spot);
        list.template Add<int>("groupId", &R::groupId);
        list.template Add<MissionType>("type", &R::type);
        list.template Add<int>("condition", &R::condition);
        list.template Add<std::uint32_t>("value1", &R::value1);
        list.template Add<int>("rewardId", &R::rewardId);
    }
};

} // namespace Korvane::Mission
