// A row of "Data/DescriptionExpedition": one line a party member may say.
#pragma once
#include <string>

#include "data/BlockTypes.h"
#include "data/ExpeditionDescriptionType.h"
#include "engine/FieldList.h"

namespace Korvane {

// Holds one CSV row until the table's ParseCsv sorts it under its type and moves the text out.
struct ExpeditionDescriptionParser {
    ExpeditionDescriptionType type = ExpeditionDescriptionType::Idle;
    PuzzleBlockType talker = PuzzleBlockType::Attack1;
    std::string desc;

    // The list is built once, on the first call, and then shared; a new column needs both a member
    // and an Add line here.
    static const Engine::FieldList<ExpeditionDescriptionParser>& Fields() {
        static const auto list = Engine::FieldList<ExpeditionDescriptionParser>()
                                     .Add("type", &ExpeditionDescriptionParser::type)
                                     .Add("talker", &ExpeditionDescriptionParser::talker)
                                     .Add("desc", &ExpeditionDescriptionParser::desc);
        return list;
    }
};

} // namespace Korvane
