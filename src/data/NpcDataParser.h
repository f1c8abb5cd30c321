// A row of "Data/NpcList": an enemy's numbers with the keys of its name and description.
#pragma once
#include <string>

#include "data/NpcDataBase.h"

namespace Korvane {

struct NpcDataParser : NpcDataBase {
    std::string name;
    std::string desc;

    static const Engine::FieldList<NpcDataParser>& Fields() {
        static const auto list = [] {
            Engine::FieldList<NpcDataParser> l;
            AddFields(l);
            l.Add("name", &NpcDataParser::name).Add("desc", &NpcDataParser::desc);
            return l;
        }();
        return list;
    }
};

} // namespace Korvane
