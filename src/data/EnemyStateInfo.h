// The display of an enemy attack or skill: name and description keys and an icon.
#pragma once
#include <string>

#include "engine/FieldList.h"

namespace Korvane {

struct EnemyStateInfo {
    std::string name;
    std::string desc;
    std::string image;

    static const Engine::FieldList<EnemyStateInfo>& Fields() {
        static const auto list = Engine::FieldList<EnemyStateInfo>()
                                     .Add("name", &EnemyStateInfo::name)
                                     .Add("desc", &EnemyStateInfo::desc)
                                     .Add("image", &EnemyStateInfo::image);
        return list;
    }
};

} // namespace Korvane
