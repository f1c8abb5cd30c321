// A new profile over a throw-away assets folder holding a small item, mission and reward table,
// with the data manager up: for the missions, the village shop and the monster book.
#pragma once
#include <string>

#include "SaveFixture.h"
#include "TempAssets.h"
#include "data/DataManager.h"
#include "data/MissionTable.h"
#include "data/RewardData.h"
#include "engine/Random.h"
#include "save/GameSave.h"

// The tables are small and their numbers are fixed, so tests can count on them: mission 101 asks
// for 5 and pays reward 711, for example. Changing a row here can shift the results of all tests
// built on it.
class MissionFixture : public SaveFixture {
protected:
    static constexpr const char* ItemTable = R"({"items": {
 "1": {"name": "Item/Name_1", "itemType": "Assets", "price": 1, "sellPrice": 1},
 "100": {"name": "Item/Name_100", "itemType": "Assets", "price": 10, "sellPrice": 3},
 "101": {"name": "Item/Name_101", "itemType": "Assets", "price": 0, "sellPrice": 8},
 "200": {"name": "Item/Name_200", "itemType": "Assets", "price": 10, "sellPrice": 3},
 "201": {"name": "Item/Name_201", "itemType": "Assets", "price": 25, "sellPrice": 8},
 "500": {"name": "Item/Name_500", "itemType": "ItemSlotItem", "price": 5, "sellPrice": 0},
 "1000": {"name": "Item/Name_1000", "itemType": "Assets", "price": 2000, "sellPrice": 500}
}})";
    // Spot 1: groups 11 (three rows), 12, 13, 14. Spot 2: one group only. Mission 901 pays from
    // a reward id the reward table lacks.
    static constexpr const char* Missions = "id,spot,groupId,type,condition,value1,rewardId\n"
                                            "101,1,11,몬스터제거,101,5,711\n"
                                            "102,1,11,몬스터제거,-1,10,711\n"
                                            "103,1,11,자원획득,100,50,711\n"
                                            "104,1,12,자원판매,-1,3,712\n"
                                            "105,1,13,BlockPower,0,9,711\n"
                                            "106,1,14,FeverTime,10,1,712\n"
                                            "201,2,21,ComboCount,5,2,711\n"
                                            "901,9,91,SkillCancel,-1,1,999\n";
    // Reward 711 has one row, 150 to 250 of item 1. Reward 712 has two groups: 300 to 400 of item
    // 1, and 20 to 30 of item 100 with a drop ratio of 0.8.
    static constexpr const char* Rewards = "id,itemId,groupId,groupRatio,dropRatio,minCount,maxCount\n"
                                           "711,1,1,1,1,150,250\n"
                                           "712,1,1,1,1,300,400\n"
                                           "712,100,2,1,0.8,20,30\n";

    // The order counts: the table files are written before the data manager is created, and a
    // profile has to be created and chosen before its play data can be loaded. If one of those
    // steps fails, the test body does not run, so Data is not used without a profile.
    void SetUp() override {
        SaveFixture::SetUp();
        assets.Write("Data/ItemTableData.json", ItemTable);
        assets.Write("Data/Mission.csv", Missions);
        assets.Write("Data/RewardData.csv", Rewards);
        Korvane::DataManager::CreateInstance();
        // A fixed seed makes random draws the same in each run.
        Engine::Random::Rules().Seed(7);
        ASSERT_TRUE(Korvane::GameSave::CreateNewProfile("Mina"));
        ASSERT_TRUE(Korvane::GameSave::ChooseProfile("Mina"));
        ASSERT_TRUE(Korvane::GameSave::LoadCurrentUserPlayData());
        Data().spotProgress = 1;
    }
    // Takes down in reverse: the tables and the data manager go first, then the save state beneath
    // them.
    void TearDown() override {
        Korvane::Mission::MissionTable::Unload();
        Korvane::RewardData::Unload();
        Korvane::DataManager::DestroyInstance();
        SaveFixture::TearDown();
    }
    // Valid once SetUp has loaded the play data. It returns the live object, so changes made
    // through it are seen by the code under test.
    static Korvane::UserPlayData& Data() { return *Korvane::GameSave::CurrentPlayData; }
    static Korvane::Mission::ObscuredMissionSave& Slot(int i) { return Data().mission.progress[i]; }
    // Reads the stored file into a separate object, which shows what was saved and not merely what
    // is in memory.
    static std::shared_ptr<Korvane::UserPlayData> Reloaded() {
        return Korvane::GameSave::LoadUserPlayData(Profile("Mina").GetPlayDataFileName());
    }
    // Puts mission `id` into slot `i` with `progress`, its row resolved.
    static void Hold(int i, int id, std::uint32_t progress) {
        // The row is taken while the table is loaded, and the table is released again afterwards.
        // The id must be in the table, because the result is used without a null test. A test that
        // needs the table after this call has to load it again.
        Korvane::Mission::MissionTable::Load();
        Slot(i).id = id;
        Slot(i).value1 = progress;
        Slot(i).missionData = *Korvane::Mission::MissionTable::LoadedData->GetMissionData(id);
        Korvane::Mission::MissionTable::Unload();
    }

    // Made before SetUp and destroyed after TearDown, so the folder is there for as long as the
    // tables are in use.
    TempAssets assets;
};
