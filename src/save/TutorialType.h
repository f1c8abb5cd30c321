// The tutorials, one per feature the player meets for the first time.
#pragma once

namespace Korvane::Tutorial {

enum class TutorialType : int {
    None = -1,
    DefaultBlockMatch = 0,
    BlockPower = 1,
    DefenceAndCancel = 2,
    AreaMap = 3,
    EventRoom_Ore = 4,
    EventRoom_Food = 5,
    EventRoom_Chest = 6,
    SlotItem = 7,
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
    BlockDescription = 19,
    BattleHudInfo = 20,
};

} // namespace Korvane::Tutorial
