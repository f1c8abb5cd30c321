// The tutorials, one per feature the player meets for the first time.
#pragma once

namespace Korvane::Tutorial {

// These values are the keys of TutorialProgress's dictionaries, so a value must not be reused for
// another tutorial. Their order is not the order of showing, which the two arrays in
// TutorialProgress.cpp set. A new member also needs a row in the name table below, as its name
// leads to its texts and pictures.
enum class TutorialType : int {
    // Below the real values, which start at 0. The Has methods return it when nothing is due, and
    // TutorialDone ignores it.
    None = -1,
    DefaultBlockMatch = 0,
    // Shown last of the four battle tutorials in spite of its low value.
    BlockPower = 1,
    // In neither array, so neither Has method returns it; the same goes for the values from
    // AreaMap to SlotItem.
    DefenceAndCancel = 2,
    AreaMap = 3,
    EventRoom_Ore = 4,
    EventRoom_Food = 5,
    EventRoom_Chest = 6,
    SlotItem = 7,
    // Heads the village list; the four Menu_ tutorials follow it in the order of their values.
    FirstVillage = 8,
    WorldMap = 9,
    EnemyAttack = 10,
    Menu_Enhance = 11,
    Menu_Shop = 12,
    Menu_Encyclopedia = 13,
    Menu_Mastery = 14,
    Intro = 15,
    Ending = 16,
    AreaMap_Question = 17,
    AreaMap_RoomInfo = 18,
    // Second in the battle list, followed by BattleHudInfo and then BlockPower.
    BlockDescription = 19,
    BattleHudInfo = 20,
};

} // namespace Korvane::Tutorial

#include "engine/EnumNames.h"

// The member names name each tutorial's texts ("Tutorial/{0}") and pictures ("Art/Tutorial/{0}").
KORVANE_ENUM_NAMES(Korvane::Tutorial::TutorialType, {"None", Korvane::Tutorial::TutorialType::None},
                   {"DefaultBlockMatch", Korvane::Tutorial::TutorialType::DefaultBlockMatch},
                   {"BlockPower", Korvane::Tutorial::TutorialType::BlockPower},
                   {"DefenceAndCancel", Korvane::Tutorial::TutorialType::DefenceAndCancel},
                   {"AreaMap", Korvane::Tutorial::TutorialType::AreaMap},
                   {"EventRoom_Ore", Korvane::Tutorial::TutorialType::EventRoom_Ore},
                   {"EventRoom_Food", Korvane::Tutorial::TutorialType::EventRoom_Food},
                   {"EventRoom_Chest", Korvane::Tutorial::TutorialType::EventRoom_Chest},
                   {"SlotItem", Korvane::Tutorial::TutorialType::SlotItem},
                   {"FirstVillage", Korvane::Tutorial::TutorialType::FirstVillage},
                   {"WorldMap", Korvane::Tutorial::TutorialType::WorldMap},
                   {"EnemyAttack", Korvane::Tutorial::TutorialType::EnemyAttack},
                   {"Menu_Enhance", Korvane::Tutorial::TutorialType::Menu_Enhance},
                   {"Menu_Shop", Korvane::Tutorial::TutorialType::Menu_Shop},
                   {"Menu_Encyclopedia", Korvane::Tutorial::TutorialType::Menu_Encyclopedia},
                   {"Menu_Mastery", Korvane::Tutorial::TutorialType::Menu_Mastery},
                   {"Intro", Korvane::Tutorial::TutorialType::Intro},
                   {"Ending", Korvane::Tutorial::TutorialType::Ending},
                   {"AreaMap_Question", Korvane::Tutorial::TutorialType::AreaMap_Question},
                   {"AreaMap_RoomInfo", Korvane::Tutorial::TutorialType::AreaMap_RoomInfo},
                   {"BlockDescription", Korvane::Tutorial::TutorialType::BlockDescription},
                   {"BattleHudInfo", Korvane::Tutorial::TutorialType::BattleHudInfo})
