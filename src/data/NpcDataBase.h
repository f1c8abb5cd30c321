// The numbers of one enemy: stats scaled by the room balance, model, sizes and habitats.
#pragma once
#include <vector>

#include "data/NpcType.h"
#include "engine/FieldList.h"

namespace Korvane {

// Holds an enemy's plain numbers and registers them as table fields for whichever row type derives
// from it. NpcDataParser passes its own list to AddFields and then appends its two text columns,
// while NpcData inherits the same members, so this part can be copied across in one assignment.
struct NpcDataBase {
    int id = 0;
    NpcType npcType = NpcType::Slime;
    float hp = 0;
    float shield = 0;
    float attack = 0;
    float attackSpeed = 0;
    float knockBackLimit = 0;
    float defence = 0;
    int prefabId = 0;
    float sizeMin = 0.7f;
    float sizeMax = 1.2f;
    float sizeDefault = 2.8f;
    float sizeUI = 1.0f;
    std::vector<int> habitats;

    // For an inherited member, &R::id has the type int NpcDataBase::*, not int R::*, so every Add
    // names its value type explicitly instead of leaving it to deduction.
    template <typename R>
    static void AddFields(Engine::FieldList<R>& list) {
        list.template Add<int>("id", &R::id);
        list.template Add<NpcType>("npcType", &R::npcType);
        list.template Add<float>("hp", &R::hp);
        list.template Add<float>("shield", &R::shield);
        list.template Add<float>("attack", &R::attack);
        list.template Add<float>("attackSpeed", &R::attackSpeed);
        list.template Add<float>("knockBackLimit", &R::knockBackLimit);
        list.template Add<float>("defence", &R::defence);
        list.template Add<int>("prefabId", &R::prefabId);
        list.template Add<float>("sizeMin", &R::sizeMin);
        list.template Add<float>("sizeMax", &R::sizeMax);
        list.template Add<float>("sizeDefault", &R::sizeDefault);
        list.template Add<float>("sizeUI", &R::sizeUI);
        list.template Add<std::vector<int>>("habitats", &R::habitats);
    }
};

} // namespace Korvane
