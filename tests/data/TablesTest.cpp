/*
 * Takes the table classes from file text to lookup: a test writes CSV or JSON into temporary
 * assets, calls a table's Load and checks rows, defaults, grouping and log messages. Some tables
 * are returned by Load, others are kept in a static LoadedData that outlives the test unless it is
 * unloaded. Of those static tables, some keep what they hold when Load is called again and others
 * replace it, which decides whether an Unload has to come first. The log is shared by all steps of
 * a test, so counts depend on when it was last cleared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "TempAssets.h"
#include "data/BalanceData.h"
#include "data/BlockLevelData.h"
#include "data/DataManager.h"
#include "data/DescriptionExpeditionData.h"
#include "data/DescriptionNPCData.h"
#include "data/HPLevelData.h"
#include "data/IngameShopData.h"
#include "data/IngameShopItemParser.h"
#include "data/IngameShopItems.h"
#include "data/ItemBlockData.h"
#include "data/MasteryData.h"
#include "data/MissionTable.h"
#include "data/NpcListData.h"
#include "data/NpcPrefabData.h"
#include "data/OutgameShopData.h"
#include "data/ResourceMatchingRatioData.h"
#include "data/RewardBalanceData.h"
#include "data/RewardData.h"
#include "data/RoomTypeRewardListData.h"
#include "data/ShieldLevelData.h"
#include "data/BattleEventData.h"
#include "data/BattleEffectData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Localization.h"

using namespace Korvane;

namespace {

class TablesTest : public ::testing::Test {
protected:
    // Many tests provoke complaints on purpose; they are read from the captured log, so the
    // console stays quiet.
    void SetUp() override { Engine::Log::SetConsoleEnabled(false); }
    // A table kept in a static LoadedData has to be released here. DescriptionNPCData and
    // RewardData ignore a Load while they hold a table, so rows left behind would be served to the
    // next test in place of its own files. Another static table used in these tests needs its line
    // here too.
    void TearDown() override {
        NpcListData::Unload();
        ItemBlockData::Unload();
        IngameShopData::Unload();
        RewardData::Unload();
        DescriptionNPCData::Unload();
        DescriptionExpeditionData::Unload();
        BattleEffectData::Unload();
        Mission::MissionTable::Unload();
    }
    TempAssets assets;
    // Members are built before SetUp runs, so the capture is in place before the first table
    // loads.
    Engine::LogCapture log;
};

} // namespace

TEST_F(TablesTest, LevelTablesReportTheLastRowAsMaxLevel) {
    // The levels are out of order on purpose: 1, 7, 5. MaxLevel follows the last row and gives 5,
    // although level 7 exists, so a level file has to end with its highest level. Lookup goes by
    // the level's value and not by position, so 7 finds the second row.
    assets.Write("Data/LevelData_MaxHP.csv",
                 "level,itemId_01,itemCount_01,MaxHP\n1,100,5,120\n7,100,9,300\n5,100,7,200\n");
    auto hp = HPLevelData::Load();
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(hp->MaxLevel(), 5);
    ASSERT_NE(hp->GetLevelInfo(7), nullptr);
    EXPECT_FLOAT_EQ(hp->GetLevelInfo(7)->MaxHP, 300);
    EXPECT_EQ(hp->GetLevelInfo(1)->itemCount_01, 5);
    EXPECT_EQ(hp->GetLevelInfo(2), nullptr);

    assets.Write("Data/LevelData_MaxShield.csv", "level,MaxShield\n");
    auto shield = ShieldLevelData::Load();
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->MaxLevel(), 0); // an empty table is reported rather than read past its end
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Data/LevelData_MaxShield.csv"));
}

// A level table read again from the same text is not parsed again, but a changed text gives its
// own rows, and a text that had something to say says it at every read.
TEST_F(TablesTest, LevelTablesReadAgainFollowTheirFileAndRepeatTheirComplaints) {
    // Writes the text, loads it and returns MaxHP of level 1, or -1 when the table or the level is
    // absent, a value that none of the texts contains.
    const auto maxHpOfLevel1 = [&](const std::string& text) {
        assets.Write("Data/LevelData_MaxHP.csv", text);
        auto hp = HPLevelData::Load();
        return hp && hp->GetLevelInfo(1) ? hp->GetLevelInfo(1)->MaxHP : -1.0f;
    };
    const std::string a = "level,MaxHP\n1,120\n", b = "level,MaxHP\n1,150\n";
    // The order a, a, b, a matters. The second read may reuse the rows of the first, b must not,
    // and going back to a must give 120 again and not the 150 just read.
    EXPECT_FLOAT_EQ(maxHpOfLevel1(a), 120);
    EXPECT_FLOAT_EQ(maxHpOfLevel1(a), 120);
    EXPECT_FLOAT_EQ(maxHpOfLevel1(b), 150) << "a changed file is read, not the rows of the old one";
    EXPECT_FLOAT_EQ(maxHpOfLevel1(a), 120);

    // No field is called colour, so the reader complains about it but still fills level and MaxHP.
    const std::string odd = "level,MaxHP,colour\n1,90,red\n";
    EXPECT_FLOAT_EQ(maxHpOfLevel1(odd), 90);
    // The number of messages per read is measured, not assumed; the second read has to add as many
    // again, so 1 would become 2.
    const int complaints = log.CountContaining("colour");
    EXPECT_GT(complaints, 0);
    EXPECT_FLOAT_EQ(maxHpOfLevel1(odd), 90);
    EXPECT_EQ(log.CountContaining("colour"), 2 * complaints) << "the second read complains again";
}

TEST_F(TablesTest, BlockLevelPaths) {
    struct Case {
        PuzzleBlockType type;
        std::string path;
    };
    // Files are named differently from some block types: Attack1 reads Boomerang and Attack2 reads
    // Cannon. The last four types have no level file and give an empty path.
    const Case cases[] = {
        {PuzzleBlockType::Attack1, "Data/BlockLevelData_Boomerang"}, {PuzzleBlockType::Attack2, "Data/BlockLevelData_Cannon"},
        {PuzzleBlockType::Shield, "Data/BlockLevelData_Shield"},     {PuzzleBlockType::Pickax, "Data/BlockLevelData_Pickax"},
        {PuzzleBlockType::Grape, "Data/BlockLevelData_Grape"},       {PuzzleBlockType::Item, ""},
        {PuzzleBlockType::Stone, ""},                                {PuzzleBlockType::All, ""},
        {PuzzleBlockType::None, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(BlockLevelData::GetBlockDataPath(c.type), c.path);
    // The name has to match the path listed for Attack2 above, with .csv added.
    assets.Write("Data/BlockLevelData_Cannon.csv", "level,damage,criticalChance,criticalDamage\n1,2.5,10,1.5\n");
    auto cannon = BlockLevelData::Load(PuzzleBlockType::Attack2);
    ASSERT_NE(cannon, nullptr);
    EXPECT_FLOAT_EQ(cannon->GetLevelInfo(1)->criticalDamage, 1.5f);
    // A type with an empty path has no table, so Load gives null and a caller has to check for it.
    EXPECT_EQ(BlockLevelData::Load(PuzzleBlockType::Stone), nullptr);
}

TEST_F(TablesTest, ResourceRatiosGroupBySpotInFileOrder) {
    // The spots are interleaved, and spot 1 has two Ore rows with pick values 1 and 9, so grouping
    // and repeated rows are tested together. The lookups below reach the pick column through
    // Pickax, net through Grape and cannon through Attack2.
    assets.Write("Data/ResourceMatchingRatio.csv",
                 "Spot,roomType,boomerang,cannon,shield,pick,net\n"
                 "2,Ore,0,0,0,3,0\n"
                 "1,Ore,0,0,0,1,0\n"
                 "2,Food,0,0,0,0,4\n"
                 "1,Ore,0,0,0,9,0\n"
                 "1,Battle,0.1,0.2,0.3,0.4,0.5\n");
    auto table = ResourceMatchingRatioData::Load();
    ASSERT_NE(table, nullptr);
    const auto* spot1 = table->GetSpotList(1);
    const auto* spot2 = table->GetSpotList(2);
    ASSERT_TRUE(spot1 && spot2);
    // The repeated Ore row stays in the list and is counted, though GetRatio never answers with
    // its 9.
    EXPECT_EQ(spot1->list.size(), 3u);
    EXPECT_EQ(spot2->list.size(), 2u);
    EXPECT_FLOAT_EQ(spot1->GetRatio(RoomType::Ore, PuzzleBlockType::Pickax), 1); // the first Ore row wins
    EXPECT_FLOAT_EQ(spot2->GetRatio(RoomType::Food, PuzzleBlockType::Grape), 4);
    EXPECT_FLOAT_EQ(spot1->GetRatio(RoomType::Battle, PuzzleBlockType::Attack2), 0.2f);
    // A block type without a column has the ratio 0 and says nothing. A room type without a row
    // also gives 0, but is logged as an error, as Chest shows below.
    EXPECT_FLOAT_EQ(spot1->GetRatio(RoomType::Battle, PuzzleBlockType::Stone), 0);
    EXPECT_FLOAT_EQ(spot1->GetRatio(RoomType::Battle, PuzzleBlockType::Item), 0);
    // Has to stand before the Chest lookup, which adds an error.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FLOAT_EQ(spot2->GetRatio(RoomType::Chest, PuzzleBlockType::Pickax), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Chest타입 매칭 데이터가 없습니다."));
    EXPECT_EQ(table->GetSpotList(3), nullptr);
}

TEST_F(TablesTest, ItemBlocksMergeCsvNumbersIntoStoredPresentation) {
    // The two files overlap in part: HP_Restore is in both, Fire in the JSON alone and Thunder in
    // the CSV alone. The loaded table has all three, with icons from the JSON and numbers from the
    // CSV.
    assets.Write("Data/ItemBlocks.json", R"({"datas": {
        "HP_Restore": {"icon": "Art/Items/Potion", "name": "Item/Potion"},
        "Fire": {"icon": "Art/Items/Fire", "name": "Item/Fire"}}})");
    assets.Write("Data/ItemBlocks.csv",
                 "itemType,ratio,value,value2,duration\n"
                 "HP_Restore,1,10,0,0\n"
                 "Thunder,2,3,0,1.5\n"
                 "HP_Restore,4,20,0,0\n");
    ItemBlockData::Load(false);
    // Points into the table that LoadedData owns, so it must not be followed once the Load at the
    // end has replaced that table.
    ItemBlockData* data = ItemBlockData::LoadedData.get();
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->Item(ItemBlockType::HP_Restore).value, 20); // the later row wins
    EXPECT_EQ(data->Item(ItemBlockType::HP_Restore).icon, "Art/Items/Potion");
    EXPECT_FLOAT_EQ(data->Item(ItemBlockType::Thunder).duration, 1.5f);
    const ItemBlockInfo* fire = data->GetItemBlockData(ItemBlockType::Fire);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->icon, "Art/Items/Fire");
    // Fire has no CSV row, so its numbers stay at zero. It can be looked up, but with a ratio of 0
    // it cannot be drawn.
    EXPECT_FLOAT_EQ(fire->ratio + fire->value + fire->value2 + fire->duration, 0);
    EXPECT_EQ(data->GetItemBlockData(ItemBlockType::Frozen), nullptr);
    std::set<ItemBlockType> drawn;
    // The fixed seed makes the draws repeatable. Over 300 draws both types with a ratio above 0
    // have ample chance to appear, while Fire must never do so.
    Engine::Random::Rules().Seed(5);
    for (int i = 0; i < 300; ++i) drawn.insert(data->GetRandomItemBlockType());
    EXPECT_EQ(drawn, (std::set<ItemBlockType>{ItemBlockType::HP_Restore, ItemBlockType::Thunder}));
    // A type no data set holds is reported, not a crash.
    EXPECT_FLOAT_EQ(data->Item(ItemBlockType::뒤섞기).ratio, 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "뒤섞기"));
    // Loading again replaces the table.
    ItemBlockData::Load(false);
    EXPECT_NE(ItemBlockData::LoadedData.get(), data);
}

TEST_F(TablesTest, ShopOffersAndTheirItemTypes) {
    struct Case {
        IngameShopItemType offer;
        ItemBlockType item;
    };
    // A slot expansion is an offer but no item block, so it becomes None, just like the cast
    // numbers 12 and -1.
    const Case cases[] = {{IngameShopItemType::아이템슬롯확장, ItemBlockType::None},
                          {IngameShopItemType::블럭폭탄, ItemBlockType::Bomb},
                          {IngameShopItemType::스크를_빙결, ItemBlockType::Frozen},
                          {IngameShopItemType::스크롤_뒤섞기, ItemBlockType::뒤섞기},
                          {static_cast<IngameShopItemType>(12), ItemBlockType::None},
                          {static_cast<IngameShopItemType>(-1), ItemBlockType::None}};
    for (const auto& c : cases) EXPECT_EQ(IngameShopItems::ToItemBlockType(c.offer), c.item) << static_cast<int>(c.offer);

    // A row may stop early: the potion has two of six cells, so its ratio stays 1 and both price
    // limits stay 10. An item type may be a name or a number, 7 being read as 블럭폭탄, and pickax
    // matches Pickax in spite of its case. Shop 1 collects the first and third rows in file order.
    assets.Write("Data/IngameShopData.csv",
                 "shopId,itemType,ratio,priceBlock,pricePowerMin,pricePowerMax\n"
                 "1,회복포션\n"
                 "2,블럭폭탄,0.5,Shield,3,6\n"
                 "1,7,2,pickax,1,2\n");
    IngameShopData::Load();
    ASSERT_NE(IngameShopData::LoadedData, nullptr);
    const IngameShop* shop1 = IngameShopData::LoadedData->GetShop(1);
    ASSERT_NE(shop1, nullptr);
    ASSERT_EQ(shop1->itemList.size(), 2u);
    const IngameShopItem& potion = shop1->itemList[0];
    EXPECT_FLOAT_EQ(potion.ratio, 1);
    EXPECT_EQ(potion.pricePowerMin, 10);
    EXPECT_EQ(potion.pricePowerMax, 10);
    EXPECT_EQ(shop1->itemList[1].itemType, IngameShopItemType::블럭폭탄);
    EXPECT_EQ(shop1->itemList[1].priceBlock, PuzzleBlockType::Pickax);
    EXPECT_EQ(IngameShopData::LoadedData->GetShop(3), nullptr);
    EXPECT_TRUE(IngameShopData::LoadedData->bombIcons.empty()); // the icons file is optional

    IngameShopItemParser row;
    row.shopId = 2;
    row.itemType = IngameShopItemType::스크롤_화염;
    row.ratio = 0.25f;
    row.priceBlock = PuzzleBlockType::Grape;
    EXPECT_EQ(row.GetCsvHeader(), "shopId,itemType,ratio,priceBlock,pricePowerMin,pricePowerMax");
    // Enum values are written by name. The price limits were never set on this row, so their
    // default of 10 is written out for both.
    EXPECT_EQ(row.ToCsv(), "2,스크롤_화염,0.25,Grape,10,10");
    // What it writes, the reader reads back.
    const auto back = Nuvio::CsvReader::Read<IngameShopItemParser>(Nuvio::CsvReader::Write(std::vector{row}));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].itemType, row.itemType);
    EXPECT_FLOAT_EQ(back[0].ratio, row.ratio);
    EXPECT_EQ(back[0].priceBlock, row.priceBlock);
}

TEST_F(TablesTest, NpcsWithDefaultsAndLookups) {
    // The header has no size columns, so the size checks below see defaults. A list with a comma
    // needs quotes, as in "[1,2]", or it would be split into two cells; [1] and [] do without.
    assets.Write("Data/NpcList.csv",
                 "id,npcType,hp,attack,prefabId,habitats,name,desc\n"
                 "101,Slime,30,4,1,\"[1,2]\",Npc/101/Name,Npc/101/Desc\n"
                 "102,beast,50,6,2,[1],Npc/102/Name,Npc/102/Desc\n"
                 "103,Slime,80,9,1,[],Npc/103/Name,Npc/103/Desc\n");
    NpcListData::Load();
    NpcListData* npcs = NpcListData::LoadedData.get();
    ASSERT_NE(npcs, nullptr);
    const NpcData* slime = npcs->GetNpcData(101);
    ASSERT_NE(slime, nullptr);
    EXPECT_FLOAT_EQ(slime->sizeMin, 0.7f);
    EXPECT_FLOAT_EQ(slime->sizeMax, 1.2f);
    EXPECT_FLOAT_EQ(slime->sizeDefault, 2.8f);
    EXPECT_FLOAT_EQ(slime->sizeUI, 1);
    EXPECT_EQ(slime->habitats, (std::vector<int>{1, 2}));
    EXPECT_EQ(slime->name.Key(), "Npc/101/Name");
    EXPECT_EQ(npcs->GetNpcData(999), nullptr);
    const auto slimes = npcs->GetNpcByType(NpcType::Slime);
    // The slimes are 101 and 103, in file order. For a type that no row uses the result is an
    // empty list, not null.
    ASSERT_EQ(slimes.size(), 2u);
    EXPECT_EQ(slimes[1]->id, 103);
    EXPECT_TRUE(npcs->GetNpcByType(NpcType::Lizzard).empty());

    assets.Write("Data/NpcPrefabs.csv", "id,prefab\n1,Art/Npc/Slime\n2,Art/Npc/Wolf\n1,Art/Npc/Other\n");
    auto prefabs = DataManager::Load<NpcPrefabData>("Data/NpcPrefabs");
    ASSERT_NE(prefabs, nullptr);
    EXPECT_EQ(prefabs->GetNpcPrefabPath(1), "Art/Npc/Slime");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Data/NpcPrefabs.csv line 4: the model id 1 is listed twice"));
    // An unknown model id gives an empty path and an error that names the id.
    EXPECT_EQ(prefabs->GetNpcPrefabPath(7), "");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Npc Prefab 정보에 없는 ID입니다. ID:7"));
}

TEST_F(TablesTest, LinesByOccasion) {
    assets.Write("Data/DescriptionNPC.csv",
                 "npcId,type,desc\n101,Spawn,Line/A\n101,Spawn,Line/B\n102,Death,Line/C\n");
    DescriptionNPCData::Load();
    DescriptionNPCData* lines = DescriptionNPCData::LoadedData.get();
    ASSERT_NE(lines, nullptr);
    std::set<std::string> said;
    // The line is drawn from those of the NPC and occasion. If both are equally likely, the chance
    // that 50 draws miss one of them is 2 in 2 to the power of 50. They come back as bare keys,
    // because no translation for them is loaded.
    for (int i = 0; i < 50; ++i) said.insert(lines->GetNpcDescription(101, NpcDescriptionType::Spawn));
    EXPECT_EQ(said, (std::set<std::string>{"Line/A", "Line/B"}));
    // An NPC without a line for the occasion and an NPC not in the table both give empty text.
    EXPECT_EQ(lines->GetNpcDescription(101, NpcDescriptionType::Idle), "");
    EXPECT_EQ(lines->GetNpcDescription(999, NpcDescriptionType::Spawn), "");
    // A second Load keeps the table that is there.
    DescriptionNPCData::Load();
    EXPECT_EQ(DescriptionNPCData::LoadedData.get(), lines);

    // Translations are static state that TearDown does not touch, so they are cleared before use
    // and again afterwards, or they would leak into other tests.
    Engine::Localization::Clear();
    Engine::Localization::LoadTable("Test.csv", "Key,Korean,English\nLine/C,깨갱,Yelp\n");
    // The lines were loaded before the translations, yet the translated text comes back, so a key
    // is translated when it is asked for and not when the table loads.
    EXPECT_EQ(lines->GetNpcDescription(102, NpcDescriptionType::Death), "깨갱");
    Engine::Localization::Clear();

    assets.Write("Data/DescriptionExpedition.csv", "type,talker,desc\nIdle,Shield,Party/1\n");
    DescriptionExpeditionData::Load();
    const ExpeditionDescription* line = DescriptionExpeditionData::LoadedData->GetExpeditionDescription(ExpeditionDescriptionType::Idle);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->talker, PuzzleBlockType::Shield);
    EXPECT_EQ(line->desc.Key(), "Party/1");
    EXPECT_EQ(DescriptionExpeditionData::LoadedData->GetExpeditionDescription(static_cast<ExpeditionDescriptionType>(1)), nullptr);
}

TEST_F(TablesTest, VillageShopRowsByLevelBandAndSpot) {
    assets.Write("Data/OutgameShopData_NormalItems.csv",
                 "levelSectionMin,levelSectionMax,normalFoodItemId,normalOreItemId\n1,3,201,101\n4,6,202,102\n");
    assets.Write("Data/OutgameShopData_RareItems.csv", "spot,itemList,countMin,countMax\n1,\"[501,502]\",1,2\n");
    auto shop = OutgameShopData::Load();
    ASSERT_NE(shop, nullptr);
    struct Case {
        int level, food;
    };
    // Both ends of a level band belong to it: 1 and 3 fall in the first band, 4 and 6 in the
    // second. Levels 0 and 7 lie just outside and give null below.
    for (const Case c : {Case{1, 201}, Case{3, 201}, Case{4, 202}, Case{6, 202}}) {
        ASSERT_NE(shop->GetCurrentNormalItemData(c.level), nullptr) << c.level;
        EXPECT_EQ(shop->GetCurrentNormalItemData(c.level)->normalFoodItemId, c.food);
    }
    EXPECT_EQ(shop->GetCurrentNormalItemData(7), nullptr);
    EXPECT_EQ(shop->GetCurrentNormalItemData(0), nullptr);
    EXPECT_EQ(shop->GetCurrentRareItemData(1)->itemList, (std::vector<int>{501, 502}));
    EXPECT_EQ(shop->GetCurrentRareItemData(2), nullptr);
}

TEST_F(TablesTest, RewardGroupsKeepFirstAppearanceOrderAndTheLastDropRatio) {
    // Group 2 comes first, then group 1, then group 2 again with another drop ratio. Groups keep
    // the order of first appearance, but where rows of a group disagree on dropRatio the last one
    // counts, so group 2 ends with 0.25 and not 0.5.
    assets.Write("Data/RewardData.csv",
                 "id,itemId,groupId,groupRatio,dropRatio,minCount,maxCount\n"
                 "10,1,2,1,0.5,5,10\n"
                 "10,100,1,1,1,1,2\n"
                 "10,101,2,3,0.25,1,1\n"
                 "11,1,1,1,1,1,1\n");
    RewardData::Load();
    const RewardGroupData* reward = RewardData::LoadedData->GetReward(10);
    ASSERT_NE(reward, nullptr);
    // Walking the groups must give 2 before 1; a container sorted by key would give 1 before 2.
    std::vector<int> order;
    for (const auto& [groupId, group] : reward->data) order.push_back(groupId);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    const RewardList* group2 = reward->data.Find(2);
    EXPECT_FLOAT_EQ(group2->dropRatio, 0.25f);
    ASSERT_EQ(group2->rewards.size(), 2u);
    // The second reward of group 2 comes from the third row, whose groupRatio is 3. This ratio
    // belongs to the single reward, while dropRatio belongs to the group.
    EXPECT_FLOAT_EQ(group2->rewards[1].Ratio(), 3);
    EXPECT_EQ(RewardData::LoadedData->GetReward(12), nullptr);
    // Load does nothing while a table is held, so the pointer stays the same. Reading a changed
    // file takes an Unload first.
    RewardData* first = RewardData::LoadedData.get();
    RewardData::Load();
    EXPECT_EQ(RewardData::LoadedData.get(), first);

    assets.Write("Data/RewardBalanceData.csv", "id,coin,common,uncommon,rare\n1,1,1.5,2,0.5\n");
    auto balance = RewardBalanceData::Load();
    const RewardBalance* row = balance->GetRewardBalance(1);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->GetRewardBalanceRatio(RewardBalanceType::Common), 1.5f);
    EXPECT_FLOAT_EQ(row->GetRewardBalanceRatio(RewardBalanceType::Rare), 0.5f);
    // A type without a column gives 1, which leaves a product unchanged, where the matching ratios
    // give 0.
    EXPECT_FLOAT_EQ(row->GetRewardBalanceRatio(RewardBalanceType::None), 1);
    EXPECT_FLOAT_EQ(row->GetRewardBalanceRatio(static_cast<RewardBalanceType>(9)), 1);
    EXPECT_EQ(balance->GetRewardBalance(2), nullptr);

    // Battle is listed twice for spot 1 and the first reward, 10, is the one returned. A room type
    // without a row gives -1 and an error; an unknown spot gives null and an error.
    assets.Write("Data/RoomTypeRewardList.csv", "spot,roomType,rewardId\n1,Battle,10\n1,boss,11\n1,Battle,12\n");
    auto rooms = RoomTypeRewardListData::Load();
    const RoomTypeRewardList* spot1 = rooms->GetSpotRewardList(1);
    ASSERT_NE(spot1, nullptr);
    EXPECT_EQ(spot1->GetRewardID(RoomType::Battle), 10);
    EXPECT_EQ(spot1->GetRewardID(RoomType::Boss), 11);
    EXPECT_EQ(spot1->GetRewardID(RoomType::Chest), -1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Chest용 RoomTypeReward 정보가 없습니다."));
    EXPECT_EQ(rooms->GetSpotRewardList(4), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "스팟 4용 RoomTypeRewardList 정보가 없습니다."));
}

TEST_F(TablesTest, MasteryLevelsAndValues) {
    assets.Write("Data/MasteryData.csv",
                 "type,level,value,itemId_01,itemCount_01,itemId_02,itemCount_02,requireMasteryLevel\n"
                 "ItemSlot,0,0,1000,1,0,0,0\n"
                 "ItemSlot,2,2,1000,3,0,0,2\n"
                 "ItemSlot,1,1,1000,2,0,0,1\n"
                 "IncreaseCoin,0,0.1,1000,1,0,0,0\n"
                 "IncreaseCoin,1,lots,0,0,0,0,0\n"
                 "ItemSlot,1,9,0,0,0,0,0\n");
    auto mastery = MasteryData::Load();
    ASSERT_NE(mastery, nullptr);
    const MasteryInfos* slots = mastery->GetMasteryInfos(MasteryType::ItemSlot);
    ASSERT_NE(slots, nullptr);
    // The last ItemSlot row is for level 1, so the answer 2 is not taken from the last row, as it
    // is in the level tables.
    EXPECT_EQ(slots->MaxLevel(), 2);
    EXPECT_EQ(slots->GetMasteryInfo(1)->GetIntValue(), 1); // the repeated row does not replace it
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Data/MasteryData.csv line 7: ItemSlot level 1 is listed twice"));
    const MasteryInfos* coin = mastery->GetMasteryInfos(MasteryType::IncreaseCoin);
    EXPECT_FLOAT_EQ(coin->GetMasteryInfo(0)->GetFlotValue(), 0.1f);
    // The whole-number getter cuts 0.1 down to 0, so a fractional mastery has to be read as a
    // float.
    EXPECT_EQ(coin->GetMasteryInfo(0)->GetIntValue(), 0);
    // The text "lots" does not convert, so the value stays 0, but the row is kept and level 1 can
    // still be looked up.
    EXPECT_FLOAT_EQ(coin->GetMasteryInfo(1)->GetFlotValue(), 0);
    EXPECT_EQ(mastery->GetMasteryInfos(MasteryType::BlockMaxPower), nullptr);
}

TEST_F(TablesTest, MissionsById) {
    // The third row repeats id 1 and is rejected with an error, which leaves two missions and the
    // first row's type. An empty condition cell, as in mission 2, is read as AnythingCondition.
    assets.Write("Data/Mission.csv",
                 "id,spot,groupId,type,condition,value1,rewardId\n"
                 "1,1,1,몬스터제거,101,5,20\n"
                 "2,1,2,RoomClear,,3,21\n"
                 "1,1,3,FeverTime,10,1,22\n");
    Mission::MissionTable::Load();
    auto* table = Mission::MissionTable::LoadedData.get();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->missions.Count(), 2u);
    EXPECT_EQ(table->GetMissionData(1)->type, Mission::MissionType::몬스터제거);
    EXPECT_EQ(table->GetMissionData(2)->condition, Mission::BaseMissionData::AnythingCondition);
    EXPECT_EQ(table->GetMissionData(2)->value1, 3u);
    // The 3 in the file is a group number and not an id, so the lookup finds nothing.
    EXPECT_EQ(table->GetMissionData(3), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Data/Mission.csv line 4: the mission id 1 is listed twice"));
    // Unlike the reward table, this one is replaced at each Load, so a pointer kept from before
    // must not be followed afterwards.
    Mission::MissionTable::Load();
    EXPECT_NE(Mission::MissionTable::LoadedData.get(), table);
}

TEST_F(TablesTest, EventBlackListsAndBattleEffects) {
    // Entries may be names or numbers: 야바위3 is not named in the list, and its check below passes
    // through the number 12.
    assets.Write("Data/BattleEventData.json",
                 R"({"blackList": [{"spotId": 1, "blackList": ["야바위2", 12]}, {"spotId": 1, "blackList": ["여관"]}]})");
    auto events = BattleEventData::Load();
    ASSERT_NE(events, nullptr);
    EXPECT_TRUE(events->IsBlackListType(1, EventRoomType::야바위2));
    EXPECT_TRUE(events->IsBlackListType(1, EventRoomType::야바위3));
    EXPECT_FALSE(events->IsBlackListType(1, EventRoomType::여관)); // only the spot's first list counts
    EXPECT_FALSE(events->IsBlackListType(2, EventRoomType::야바위2));
    EXPECT_EQ(events->GetEventBlackListInfo(2), nullptr);

    assets.Write("Data/BattleEffectData.json",
                 R"({"monsterDeath": "Effects/Death", "monsterSkill": {"Shield": "Effects/EnemyShield"}})");
    BattleEffectData::Load();
    ASSERT_NE(BattleEffectData::LoadedData, nullptr);
    EXPECT_EQ(BattleEffectData::LoadedData->monsterDeath, "Effects/Death");
    EXPECT_EQ(*BattleEffectData::LoadedData->monsterSkill.Find(SkillType::Shield), "Effects/EnemyShield");
}

TEST_F(TablesTest, DamagedTableFilesKeepDefaultsAndSayWhere) {
    // Empty, a header that names nothing, cells that do not convert, and mixed line breaks.
    assets.Write("Data/BalanceData.csv", "");
    // An empty file still gives a table, with no rows and an error in the log, whereas a missing
    // file gives null.
    auto empty = DataManager::Load<BalanceData>("Data/BalanceData");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->balances.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Balance 타입 데이터가 비어있습니다.\nData/BalanceData.csv"));

    log.Clear();
    assets.Write("Data/BalanceData.csv", "\xEF\xBB\xBFid,npcHp\n1,2\n"); // a spreadsheet's byte order mark
    auto marked = DataManager::Load<BalanceData>("Data/BalanceData");
    ASSERT_EQ(marked->balances.size(), 1u);
    // Had the mark stayed attached to the first header, that name would match no field and the id
    // would remain 0.
    EXPECT_EQ(marked->balances[0].id, 1);
    EXPECT_TRUE(log.Lines().empty());

    // Header names are matched with their case, unlike enum values: Id is not id. The row is still
    // added, with both fields at their defaults, and each unmatched cell is reported by its place.
    assets.Write("Data/BalanceData.csv", "Id,HP\n1,2\n");
    auto nameless = DataManager::Load<BalanceData>("Data/BalanceData");
    ASSERT_EQ(nameless->balances.size(), 1u);
    EXPECT_EQ(nameless->balances[0].id, 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Balance 타입에 Id이름을 가진 property가 없습니다.\nData/BalanceData.csv line 2, column 1"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Balance 타입에 HP이름을 가진 property가 없습니다.\nData/BalanceData.csv line 2, column 2"));

    // The two warnings just provoked would spoil the exact count at the end.
    log.Clear();
    assets.Write("Data/BalanceData.csv", "id,npcHp,chestBlockCount\r\n1,x,3\n\r2,1.5,three\r3,2,4\r\n\r\n4,,");
    auto mixed = DataManager::Load<BalanceData>("Data/BalanceData");
    ASSERT_EQ(mixed->balances.size(), 4u);
    EXPECT_FLOAT_EQ(mixed->balances[0].npcHp, 0);
    EXPECT_EQ(mixed->balances[0].chestBlockCount, 3);
    EXPECT_EQ(mixed->balances[1].chestBlockCount, 0);
    EXPECT_EQ(mixed->balances[2].chestBlockCount, 4);
    EXPECT_EQ(mixed->balances[3].id, 4);
    EXPECT_TRUE(log.Contains("Data/BalanceData.csv line 2, column 2: 'x' is not a number"));
    EXPECT_TRUE(log.Contains("Data/BalanceData.csv line 3, column 3: 'three' is not a whole number in range"));
    EXPECT_TRUE(log.Contains("Data/BalanceData.csv line 6, column 2"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 4);
}

TEST_F(TablesTest, LeavingAnExpeditionReleasesOnlyItsTables) {
    // These are minimal files, enough for each Load to leave a table behind; their contents are
    // not checked.
    assets.Write("Data/ItemBlocks.csv", "itemType,ratio\nFire,1\n");
    assets.Write("Data/IngameShopData.csv", "shopId,itemType\n1,1\n");
    assets.Write("Data/RewardData.csv", "id,itemId\n1,1\n");
    assets.Write("Data/DescriptionNPC.csv", "npcId,type,desc\n1,Spawn,A\n");
    assets.Write("Data/BattleEffectData.json", "{}");
    assets.Write("Data/NpcList.csv", "id\n1\n");
    assets.Write("Data/DescriptionExpedition.csv", "type,talker,desc\nIdle,Shield,B\n");
    assets.Write("Data/Mission.csv", "id\n1\n");
    ItemBlockData::Load(true);
    IngameShopData::Load();
    RewardData::Load();
    DescriptionNPCData::Load();
    BattleEffectData::Load();
    NpcListData::Load();
    DescriptionExpeditionData::Load();
    Mission::MissionTable::Load();
    // Five tables go and three stay: the NPC list, the missions and, despite its name, the
    // expedition descriptions. The tables that stay are checked as well, so releasing too much
    // fails the test just as releasing too little does.
    DataManager::UnloadExpeditionTables();
    EXPECT_EQ(ItemBlockData::LoadedData, nullptr);
    EXPECT_EQ(IngameShopData::LoadedData, nullptr);
    EXPECT_EQ(RewardData::LoadedData, nullptr);
    EXPECT_EQ(DescriptionNPCData::LoadedData, nullptr);
    EXPECT_EQ(BattleEffectData::LoadedData, nullptr);
    EXPECT_NE(NpcListData::LoadedData, nullptr);
    EXPECT_NE(DescriptionExpeditionData::LoadedData, nullptr);
    EXPECT_NE(Mission::MissionTable::LoadedData, nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// The tables built of their rows (read again at every window and room) follow their file and say
// what a faulty one has to say at every read, exactly as reading afresh does.
TEST_F(TablesTest, BuiltTablesReadAgainFollowTheirFileAndRepeatTheirComplaints) {
    // The load function hides how each table is reached, by return value or through LoadedData, so
    // that one loop can test them all. The repeated rows are the faulty text, which is read twice.
    struct Case {
        const char* file;
        std::string header, clean, changed, repeated; // rows: the first row's value is read back
        std::function<float()> load;                 // the first row's value, -1 when absent
        const char* complaint;
    };
    // Two tables are made to complain by a duplicate row, three by a column no field matches. In
    // those three the clean rows end before colour, and the faulty row puts red in it.
    const Case cases[] = {
        {"Data/MasteryData.csv", "type,level,value\n", "ItemSlot,0,4\n", "ItemSlot,0,6\n", "ItemSlot,0,5\nItemSlot,0,7\n",
         [] {
             auto t = MasteryData::Load();
             const auto* infos = t ? t->GetMasteryInfos(MasteryType::ItemSlot) : nullptr;
             return infos && infos->GetMasteryInfo(0) ? infos->GetMasteryInfo(0)->GetFlotValue() : -1.0f;
         },
         "is listed twice"},
        {"Data/Mission.csv", "id,value1\n", "1,4\n", "1,6\n", "1,5\n1,7\n",
         [] {
             // No Unload is needed, because this Load replaces the table that is held.
             Mission::MissionTable::Load();
             const auto* t = Mission::MissionTable::LoadedData.get();
             return t && t->GetMissionData(1) ? static_cast<float>(t->GetMissionData(1)->value1) : -1.0f;
         },
         "is listed twice"},
        {"Data/RewardData.csv", "id,groupId,itemId,minCount,maxCount,colour\n", "1,1,4,1,1\n", "1,1,6,1,1\n",
         "1,1,5,1,1,red\n",
         [] {
             RewardData::Unload(); // kept while loaded: a new expedition loads it again
             RewardData::Load();
             const auto* t = RewardData::LoadedData.get();
             const auto* r = t ? t->GetReward(1) : nullptr;
             const auto* g = r ? r->data.Find(1) : nullptr;
             return g && !g->rewards.empty() ? static_cast<float>(g->rewards.front().itemId) : -1.0f;
         },
         "colour"},
        {"Data/ResourceMatchingRatio.csv", "Spot,roomType,pick,colour\n", "1,Ore,4\n", "1,Ore,6\n", "1,Ore,5,red\n",
         [] {
             auto t = ResourceMatchingRatioData::Load();
             const auto* spot = t ? t->GetSpotList(1) : nullptr;
             return spot ? spot->GetRatio(RoomType::Ore, PuzzleBlockType::Pickax) : -1.0f;
         },
         "colour"},
        {"Data/RoomTypeRewardList.csv", "spot,roomType,rewardId,colour\n", "1,Battle,4\n", "1,Battle,6\n",
         "1,Battle,5,red\n",
         [] {
             auto t = RoomTypeRewardListData::Load();
             const auto* spot = t ? t->GetSpotRewardList(1) : nullptr;
             return spot ? static_cast<float>(spot->GetRewardID(RoomType::Battle)) : -1.0f;
         },
         "colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The header stays fixed within a case and the file is rewritten before each load, even
        // when its text is the same as before.
        const auto read = [&](const std::string& rows) {
            assets.Write(c.file, c.header + rows);
            return c.load();
        };
        // The value tells which text was read: 4 for the clean rows, 6 for the changed ones, 5 for
        // the faulty ones. Returning to the clean text after the change must give 4 again.
        EXPECT_FLOAT_EQ(read(c.clean), 4);
        EXPECT_FLOAT_EQ(read(c.clean), 4);
        EXPECT_FLOAT_EQ(read(c.changed), 6) << "a changed file is read, not the rows of the old one";
        EXPECT_FLOAT_EQ(read(c.clean), 4);
        // The log runs on through all cases, and several share a phrase: without this starting
        // count, the mission case would also count the duplicates reported for the mastery table.
        const int before = log.CountContaining(c.complaint);
        EXPECT_FLOAT_EQ(read(c.repeated), 5);
        const int complaints = log.CountContaining(c.complaint) - before;
        EXPECT_GT(complaints, 0);
        EXPECT_FLOAT_EQ(read(c.repeated), 5);
        // If a reread reused the rows but dropped their messages, the total would stay at the
        // count of the first read.
        EXPECT_EQ(log.CountContaining(c.complaint) - before, 2 * complaints) << "the second read complains again";
    }
}
