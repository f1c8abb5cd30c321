// The text of each kind of mission, in the current language.
#include "MissionFixture.h"
#include "engine/ui/Localization.h"
#include "progression/MissionText.h"

using namespace Korvane;
using namespace Korvane::Mission;

// Checks the finished sentence for each kind of mission. SetUp writes a one-monster list and a
// small text table, and the test then fills a mission row by hand and compares the whole string,
// so a wrong template, name or number shows equally.
class MissionTextTest : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        assets.Write("Data/NpcList.csv", "id,npcType,name,desc\n101,Slime,Npc/Name_101,Npc/Desc_101\n");
        // The table is static and shared between tests, so older texts are cleared before this one
        // is loaded and again in TearDown.
        Engine::Localization::Clear();
        // Korean and English hold the same texts, so the expected strings do not depend on the
        // language in use.
        Engine::Localization::LoadTable("T.csv", "Key,Korean,English\n"
                                                 "Mission/AnythingMonster,any {0},any {0}\n"
                                                 "Mission/MonsterKill,{0} x{1},{0} x{1}\n"
                                                 "Mission/CollectResources,{0} +{1},{0} +{1}\n"
                                                 "Mission/BlockPower,{0} power {1},{0} power {1}\n"
                                                 "Mission/ComboCount,{0}-combo {1},{0}-combo {1}\n"
                                                 "Mission/FeverTime,fever {0},fever {0}\n"
                                                 "Mission/SkillCancel,cancel {0},cancel {0}\n"
                                                 "Mission/RoomClear,{0} rooms {1},{0} rooms {1}\n"
                                                 "Npc/Name_101,Slime,Slime\n"
                                                 "Item/Name_100,Ore,Ore\n"
                                                 "Item/Block/Attack1,Boomerang,Boomerang\n"
                                                 "Room/Boss_Name,Boss,Boss\n");
    }
    void TearDown() override {
        Engine::Localization::Clear();
        MissionFixture::TearDown();
    }
};

TEST_F(MissionTextTest, EachKindNamesItsThingAndCount) {
    // Which field fills a text depends on the kind. A monster condition of -1 picks the "any"
    // template, and fever prints its condition, so 10 with value1 1 gives "fever 10". Resource
    // amounts are shortened, 1000 to 1.00K, while a block power of 1500 is printed in full.
    struct Case {
        MissionType type;
        int condition;
        std::uint32_t value1;
        std::string text;
    } cases[] = {
        {MissionType::몬스터제거, -1, 10, "any 10"},
        {MissionType::몬스터제거, 101, 5, "Slime x5"},
        {MissionType::몬스터제거, 777, 5, "- x5"}, // a monster the list lacks
        {MissionType::자원획득, 100, 1000, "Ore +1.00K"},
        {MissionType::BlockPower, 0, 1500, "Boomerang power 1500"},
        {MissionType::ComboCount, 5, 2, "5-combo 2"},
        {MissionType::FeverTime, 10, 1, "fever 10"},
        {MissionType::SkillCancel, -1, 3, "cancel 3"},
        {MissionType::RoomClear, 5, 2, "Boss rooms 2"},
        {MissionType::None, -1, 2, "-"},
    };
    for (const auto& c : cases) {
        BaseMissionData row;
        row.type = c.type;
        row.condition = c.condition;
        row.value1 = c.value1;
        // The type's number is added to a failure, as the cases have no names.
        EXPECT_EQ(MissionText::GetLocalizedMissionString(row), c.text) << static_cast<int>(c.type);
    }
}
