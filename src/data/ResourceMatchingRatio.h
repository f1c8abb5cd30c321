// The gathering ratios of one kind of room: how much each block type earns there.
#pragma once
#include "data/BlockTypes.h"
#include "data/RoomType.h"
#include "engine/FieldList.h"

namespace Korvane {

struct ResourceMatchingRatio {
    RoomType roomType = RoomType::Battle;
    float boomerang = 0;
    float cannon = 0;
    float shield = 0;
    float pick = 0;
    float net = 0;

    // The column of a party block type; 0 for any other type.
    float GetMatchingRatio(PuzzleBlockType blockType) const {
        switch (blockType) {
        case PuzzleBlockType::Attack1: return boomerang;
        case PuzzleBlockType::Attack2: return cannon;
        case PuzzleBlockType::Shield: return shield;
        case PuzzleBlockType::Pickax: return pick;
        case PuzzleBlockType::Grape: return net;
        default: return 0;
        }
    }

    template <typename R>
    static void AddFields(Engine::FieldList<R>& list) {
        list.template Add<RoomType>("roomType", &R::roomType);
        list.template Add<float>("boomerang", &R::boomerang);
        list.template Add<float>("cannon", &R::cannon);
        list.template Add<float>("shield", &R::shield);
        list.template Add<float>("pick", &R::pick);
        list.template Add<float>("net", &R::net);
    }
};

} // namespace Korvane
