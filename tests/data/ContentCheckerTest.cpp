/*
 * Breaks small copies of the game's content one file at a time and expects the checker to name the
 * fault at its file, line and column. Check takes no path and reads the asset root in force, so a
 * copy has to be in place before it is called. The tests of the command run the built program on
 * such a copy and judge its exit code and printed text; they exist only when KORVANE_PROGRAM is
 * defined. The last test leaves copies aside and holds the shipped tables to the same checks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <sys/wait.h>

#include "ContentFixture.h"
#include "TempAssets.h"
#include "data/ContentChecker.h"
#include "engine/Assets.h"
#include "engine/Log.h"

using Korvane::ContentChecker;
using Korvane::DataProblem;

namespace {

std::string Describe(const std::vector<DataProblem>& problems) { return DescribeProblems(problems); }

// A copy of the small, sound content set, to be broken one file at a time.
class ContentCheckerTest : public ::testing::Test {
protected:
    // Each test gets a fresh copy, so a file removed or rewritten in one does not reach another.
    // Console output goes off first because faults are provoked on purpose here.
    void SetUp() override {
        Engine::Log::SetConsoleEnabled(false);
        CopyContentFixture(assets.Root());
    }
    TempAssets assets;
};

} // namespace

// The baseline for the cases below: a problem already in the untouched copy could be taken for the
// one a case provokes.
TEST_F(ContentCheckerTest, TheSoundFixtureHasNoProblem) {
    const auto problems = ContentChecker().Check();
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST_F(ContentCheckerTest, EachBrokenReferenceIsReportedAtItsCell) {
    struct Case {
        std::string file, text;       // the file replaced in the copy
        DataProblem expected;         // file, line, column and part of the message
    };
    // A list with a comma in it, such as [1,99], has to be quoted to stay one field; [1] does not.
    const std::string spotHeader = "roomId,npcList,eliteList,balanceId,rewardBalanceId\n";
    const std::string spotListHeader =
        "id,name,scene,ingame_shop_id,ore_common,ore_uncommon,food_common,food_uncommon,rare,rooms,BGM\n";
    // The shared header fixes the field numbers used below: prefabId is field 9 and name is field
    // 15.
    const std::string npcHeader =
        "id,npcType,hp,shield,attack,attackSpeed,knockBackLimit,defence,prefabId,sizeMin,sizeMax,sizeDefault,sizeUI,habitats,name,desc\n";
    const Case cases[] = {
        {"Data/Spot_2.csv", spotHeader + "1,[1],[2],1,1\n2,\"[1,99]\",[2],2,1\n",
         {"Data/Spot_2.csv", 3, 2, "npc id 99 has no row in Data/NpcList.csv"}},
        {"Data/Spot_3.csv", spotHeader + "1,[1],[77],1,1\n", {"Data/Spot_3.csv", 2, 3, "npc id 77 has no row"}},
        {"Data/Spot_4.csv", spotHeader + "1,[1],[2],9,1\n", {"Data/Spot_4.csv", 2, 4, "balance id 9 has no row in Data/BalanceData.csv"}},
        {"Data/Spot_5.csv", spotHeader + "1,[1],[2],1,3\n",
         {"Data/Spot_5.csv", 2, 5, "reward balance id 3 has no row in Data/RewardBalanceData.csv"}},
        {"Data/RewardData.csv", "id,itemId,groupId,groupRatio,dropRatio,minCount,maxCount\n1,1,1,1,1,5,10\n2,777,1,1,1,1,1\n",
         {"Data/RewardData.csv", 3, 2, "item id 777 is not in the catalogue"}},
        {"Data/RoomTypeRewardList.csv", "spot,roomType,rewardId\n1,Battle,1\n2,Battle,1\n3,Battle,1\n4,Battle,1\n5,Boss,42\n",
         {"Data/RoomTypeRewardList.csv", 6, 3, "reward id 42 has no row in Data/RewardData.csv"}},
        {"Data/NpcList.csv", npcHeader + "1,Slime,30,0,4,0,0,0,1,0.8,1.1,1.2,1,[1],Npc/1/Name,Npc/1/Desc\n"
                                         "2,Beast,60,5,7,0,0,1,2,0.9,1.2,2.5,1,[1],Npc/3/Name,Npc/2/Desc\n",
         {"Data/NpcList.csv", 3, 15, "the text key \"Npc/3/Name\" is not in the localization tables"}},
        {"Data/NpcList.csv", npcHeader + "1,Slime,30,0,4,0,0,0,5,0.8,1.1,1.2,1,[1],Npc/1/Name,Npc/1/Desc\n"
                                         "2,Beast,60,5,7,0,0,1,2,0.9,1.2,2.5,1,[1],Npc/2/Name,Npc/2/Desc\n",
         {"Data/NpcList.csv", 2, 9, "model id 5 has no row in Data/NpcPrefabs.csv"}},
        {"Data/NpcPrefabs.csv", "id,prefab\n1,Data/Enemy/Npc_1\n2,Data/Enemy/Npc_9\n",
         {"Data/NpcPrefabs.csv", 3, 2, "the model \"Data/Enemy/Npc_9\" has no asset"}},
        {"Data/Enemy/Npc_2.json", "{\n  \"npcId\": 2\n  \"figure\": \"x\"\n}\n", {"Data/Enemy/Npc_2.json", 3, 10, "not valid JSON"}},
        {"Localization/Extra.csv", "Key,Korean,English\r\nSpot/1/Name,다시,Again\r\n",
         {"Localization/Extra.csv", 2, 1, "the key \"Spot/1/Name\" is already in Localization/Content.csv line 2"}},
        {"Localization/Extra.csv", "Key,Korean,English\n\"Multi/1\",\"두\r\n줄\",\"two, \"\"quoted\"\"\nlines\"\nMulti/2,둘,\n",
         {"Localization/Extra.csv", 5, 3, "the key \"Multi/2\" has no English text"}},
        {"Localization/Extra.csv", "Key,Korean\nExtra/1,하나\n", {"Localization/Extra.csv", 1, 0, "the header has no English column"}},
        {"Data/Mission.csv", "id,spot,groupId,type,condition,value1,rewardId\n1,1,1,몬스터제거,8,5,1\n",
         {"Data/Mission.csv", 2, 5, "npc id 8 has no row"}},
        {"Data/BalanceData.csv", "id,npcHp\n1,1\n2,abc\n",
         {"Data/BalanceData.csv", 3, 2, "Balance 타입에 npcHp이름을 가진 property가 없습니다."}},
        {"Data/DescriptionNPC.csv", "npcId,type,desc\r\n1,Spawn,Line/Npc/1/Spawn\r\n\r\n3,Death,Line/Npc/2/Death\r\n",
         {"Data/DescriptionNPC.csv", 4, 1, "npc id 3 has no row"}},
        {"Data/OutgameShopData_RareItems.csv", "spot,itemList,countMin,countMax\n1,\"[501,502]\",1,1\n",
         {"Data/OutgameShopData_RareItems.csv", 2, 2, "item id 502 is not in the catalogue"}},
        {"Data/IngameShopData.csv", "shopId,itemType,ratio,priceBlock,pricePowerMin,pricePowerMax\n1,스크롤_번개,1,Shield,5,8\n",
         {"Data/IngameShopData.csv", 2, 2, "the battle item Thunder has no row in Data/ItemBlocks.csv"}},
        {"Data/ItemTableData.json", "{\n  \"items\": {\n    \"1\": {\"name\": \"Item/Coin/Nam\"}\n  }\n}\n",
         {"Data/ItemTableData.json", 3, 11, "the text key \"Item/Coin/Nam\" is not in the localization tables"}},
        {"Localization/Content.csv", "Key,Korean,English\nSpot/1/Name,푸른 숲,\n",
         {"Localization/Content.csv", 2, 3, "the key \"Spot/1/Name\" has no English text"}},
        {"EventGraph/Event_Test.json", "{\n  \"nodes\": [\n    {\"rewardID\": 77}\n  ]\n}\n",
         {"EventGraph/Event_Test.json", 3, 6, "reward id 77 has no row in Data/RewardData.csv"}},
        {"EventGraph/Event_Test.json", "{\n  \"nodes\": [\n    {\"localTerms\": \"Event/Missing\"}\n  ]\n}\n",
         {"EventGraph/Event_Test.json", 3, 6, "the text key \"Event/Missing\""}},
        {"Area/Area1/Area1_1.json", "{\n  \"nodes\": [\n    {\"id\": 0,}\n  ]\n}\n",
         {"Area/Area1/Area1_1.json", 3, 14, "not valid JSON"}},
        {"UI/BaseUI/TestUI.json", "{\n  \"children\": [\n    {\"type\": \"ButtonEx\", \"clickSound\": \"Sound/Nope\"}\n  ]\n}\n",
         {"UI/BaseUI/TestUI.json", 3, 41, "the sound \"Sound/Nope\" has no clip"}},
        {"UI/BaseUI/TestUI.json", "{\"type\": \"ButtonEx\", \"clickSound\": \"Click\"}", {"UI/BaseUI/TestUI.json", 1, 37, "the sound \"Click\""}},
        {"Data/SpotList.csv", spotListHeader + "1,Spot/1/Name,Spot1,1,101,102,201,202,501,Rooms/Spot1,Sound/BGM/Spot9\n",
         {"Data/SpotList.csv", 2, 11, "the sound \"Sound/BGM/Spot9\" has no clip"}},
        {"Sound/Effects.json", "{\"sounds\": {\"Sound/Click\": {\"parts\": [{\"instrument\": {\"wave\": \"hum\"}, \"notes\": [{\"note\": \"C4\"}]}]}}}",
         {"Sound", 0, 0, "sound \"Sound/Click\": 'wave' is \"hum\", not one of"}},
        {"Sound/Effects.json", "{\"sounds\": {}}", {"(code)", 0, 0, "the sound \"Sound/Puzzle/MoveDone\" has no clip"}},
        {"Sound/BGM/Spot3.mid", "MThd but not much else", {"Sound", 0, 0, "The music 'Sound/BGM/Spot3'"}},
        {"Data/SpotList.csv", "id,name,scene,ingame_shop_id,ore_common\n1,Spot/1/Name,Spot1,1,101\n",
         {"Data/SpotList.csv", 0, 0, "the world map's spot 2 has no row"}},
        // The mastery tree and the level tables: each fault at its file and row.
        {"Mastery/MasteryGraph.json", "{\"nodes\": [\n{\"id\": \"ItemSlot\"},\n{\"id\": \"Slots\"}\n]}\n",
         {"Mastery/MasteryGraph.json", 3, 0, "node \"Slots\" names no mastery"}},
        {"Mastery/MasteryGraph.json",
         "{\"nodes\": [{\"id\": \"ItemSlot\"}],\n\"connections\": [\n"
         "{\"output\": {\"node\": \"IncreaseOre\", \"port\": \"next\"}, \"input\": {\"node\": \"ItemSlot\", \"port\": \"prev\"}}\n]}\n",
         {"Mastery/MasteryGraph.json", 3, 0, "IncreaseOre -> ItemSlot names a node the graph does not have (missing prerequisite)"}},
        {"Mastery/MasteryGraph.json",
         "{\"nodes\": [{\"id\": \"ItemSlot\"}],\n\"connections\": [\n"
         "{\"output\": {\"node\": \"ItemSlot\", \"port\": \"next\"}, \"input\": {\"node\": \"ItemSlot\", \"port\": \"prev\"}}\n]}\n",
         {"Mastery/MasteryGraph.json", 1, 0, "ItemSlot requires ItemSlot, which leads back to it (a cycle)"}},
        {"Mastery/MasteryGraph.json", "{\"nodes\": [{\"id\": \"ItemSlot\"},\n{\"id\": \"IncreaseCoin\"}]}\n",
         {"Mastery/MasteryGraph.json", 2, 0, "the node IncreaseCoin has no rows in Data/MasteryData.csv"}},
        {"Data/MasteryData.csv",
         "type,level,value,itemId_01,itemCount_01,itemId_02,itemCount_02,requireMasteryLevel\n"
         "ItemSlot,0,0,1000,1,0,0,0\nItemSlot,2,2.5,0,0,0,0,0\n",
         {"Data/MasteryData.csv", 0, 0, "the mastery ItemSlot has no row of level 1"}},
        {"Data/MasteryData.csv",
         "type,level,value,itemId_01,itemCount_01,itemId_02,itemCount_02,requireMasteryLevel\n"
         "ItemSlot,0,0,1000,1,0,0,0\nItemSlot,1,2.5,0,0,0,0,0\n",
         {"Data/MasteryData.csv", 3, 3, "the value \"2.5\" of ItemSlot level 1 is not a whole number"}},
        {"Data/MasteryData.csv",
         "type,level,value,itemId_01,itemCount_01,itemId_02,itemCount_02,requireMasteryLevel\n"
         "ItemSlot,0,0,1000,1,0,0,0\nItemSlot,1,1,0,0,0,0,0\nIncreaseOre,0,0,0,0,0,0,0\n",
         {"Mastery/MasteryGraph.json", 0, 0, "the mastery IncreaseOre of Data/MasteryData.csv has no node in the tree"}},
        {"Data/LevelData_MaxHP.csv",
         "level,itemId_01,itemCount_01,itemId_02,itemCount_02,itemId_03,itemCount_03,MaxHP\n1,1,10,0,0,0,0,100\n"
         "3,1,20,0,0,0,0,140\n",
         {"Data/LevelData_MaxHP.csv", 3, 1, "level 3 where level 2 was expected"}},
        {"Data/BlockLevelData_Shield.csv",
         "level,itemId_01,itemCount_01,itemId_02,itemCount_02,itemId_03,itemCount_03,damage,criticalChance,criticalDamage\n"
         "1,1,-10,0,0,0,0,1,5,1.5\n2,0,0,0,0,0,0,1.2,5,1.5\n",
         {"Data/BlockLevelData_Shield.csv", 2, 0, "a negative cost count -10"}},
    };
    for (const auto& c : cases) {
        // Made anew for each case while the fixture's own copy still exists. Faults therefore do
        // not add up, but the inner copy has to be the asset root in force until its turn of the
        // loop ends.
        TempAssets copy;
        CopyContentFixture(copy.Root());
        copy.Write(c.file, c.text);
        const auto problems = ContentChecker().Check();
        // Other problems are allowed beside the expected one, because one broken file can upset
        // several checks. An Effects.json without sounds, for instance, can leave other sound
        // names without a clip too, and the case asks for one of them.
        bool found = false;
        for (const auto& p : problems)
            found |= p.file == c.expected.file && p.line == c.expected.line && p.column == c.expected.column &&
                     p.message.find(c.expected.message) != std::string::npos;
        EXPECT_TRUE(found) << "expected " << c.expected.ToString() << "\ngot:\n" << Describe(problems);
    }
}

TEST_F(ContentCheckerTest, MissingTablesAreNamed) {
    // Two tables go at once: both must be named, so the check may not stop at the first missing
    // one. The message gives the data path without the .csv ending.
    std::filesystem::remove(assets.Root() / "Data/MasteryData.csv");
    std::filesystem::remove(assets.Root() / "Data/Spot_4.csv");
    const auto problems = ContentChecker().Check();
    const std::string all = Describe(problems);
    EXPECT_NE(all.find("Data/MasteryData: No data table at data path \"Data/MasteryData\""), std::string::npos) << all;
    EXPECT_NE(all.find("Data/Spot_4: No data table at data path \"Data/Spot_4\""), std::string::npos) << all;
}

#ifdef KORVANE_PROGRAM
// `korvane --check-data` prints the places and exits 1 on a broken copy, 0 on the sound one.
TEST_F(ContentCheckerTest, TheCommandReportsAndExitsByTheResult) {
    // Lies inside the copy's root, and each run writes it from the start, so the text read later
    // is that of the last run.
    const auto out = assets.Root() / "check.txt";
    auto run = [&] {
        // The variable set in front of the command holds for that one command and points the
        // program at the copy. The single quotes keep paths with spaces whole, and 2>&1 after the
        // redirection sends errors to the same file.
        const std::string command = "KORVANE_ASSETS='" + assets.Root().string() + "' '" KORVANE_PROGRAM "' --check-data > '" +
                                    out.string() + "' 2>&1";
        // system returns a wait status, not the exit code, so it has to be unpacked. A command
        // that did not exit normally gives -1, which matches neither expected code.
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // The program holds the layouts to what the game's windows look up: give it the shipped ones.
    for (const char* folder : {"UI", "Art"})
        std::filesystem::copy(std::filesystem::path(KORVANE_ASSET_DIR) / folder, assets.Root() / folder,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // The sound copy must pass first; otherwise exit code 1 after the next write could come from
    // something else.
    EXPECT_EQ(run(), 0) << Engine::Assets::ReadFile(out).value_or("");
    assets.Write("Data/Spot_2.csv", "roomId,npcList,eliteList,balanceId,rewardBalanceId\n1,\"[1,99]\",[2],1,1\n");
    EXPECT_EQ(run(), 1);
    const std::string printed = Engine::Assets::ReadFile(out).value_or("");
    EXPECT_NE(printed.find("Data/Spot_2.csv:2:2: npc id 99 has no row in Data/NpcList.csv\n"), std::string::npos) << printed;
    // The colon and space before the 1 rule out counts such as 11, and the line break after the
    // word rules out a plural, so exactly one problem was printed.
    EXPECT_NE(printed.find(": 1 problem\n"), std::string::npos) << printed;
}

// The program registers the game's windows: a layout without a widget its window's code looks up
// is a problem, named with the window's layout file.
TEST_F(ContentCheckerTest, TheCommandHoldsEveryLayoutToItsWindow) {
    for (const char* folder : {"UI", "Art"})
        std::filesystem::copy(std::filesystem::path(KORVANE_ASSET_DIR) / folder, assets.Root() / folder,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::string title = Engine::Assets::ReadFile(assets.Root() / "UI/BaseUI/TitleUI.json").value_or("");
    // The quotes are part of the search, so a longer name containing StartButton does not match.
    const size_t at = title.find("\"StartButton\"");
    ASSERT_NE(at, std::string::npos);
    // 13 is the 11 letters of StartButton and its two quotes. The assertion above is needed, as
    // replacing at npos would throw.
    title.replace(at, 13, "\"StartKnob\"");
    assets.Write("UI/BaseUI/TitleUI.json", title);
    // A second fault in the same run: a window whose layout is gone. Both must show in one report,
    // so the first may not end the check.
    std::filesystem::remove(assets.Root() / "UI/BaseUI/OptionUI.json");
    const auto out = assets.Root() / "check.txt";
    const std::string command = "KORVANE_ASSETS='" + assets.Root().string() + "' '" KORVANE_PROGRAM "' --check-data > '" +
                                out.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
    const std::string printed = Engine::Assets::ReadFile(out).value_or("");
    EXPECT_NE(printed.find("UI/BaseUI/TitleUI.json: the window's code looks up the widget \"StartButton\""), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("UI/BaseUI/OptionUI.json: the window OptionUI has no layout"), std::string::npos) << printed;
}
#endif

TEST(ShippedContent, PassesTheChecker) {
    Engine::Log::SetConsoleEnabled(false);
    const auto data = Engine::Assets::Root() / "Data";
    bool hasTables = false;
    // With an error code a missing folder gives an empty range instead of an exception, and the
    // test then skips.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(data, ec))
        hasTables |= entry.path().extension() == ".csv" || entry.path().extension() == ".json";
    if (!hasTables) GTEST_SKIP() << "no tables under " << data << " yet";
    // No problem; the warnings left are pictures and sounds the tables name ahead of their art
    // (the game draws a placeholder, or stays silent).
    std::vector<DataProblem> errors, otherWarnings;
    for (const DataProblem& p : ContentChecker().Check()) {
        // Told apart by the wording of the message, so a change of these phrases in the checker
        // makes the tolerated warnings fail here.
        const bool missingArt = p.message.find("has no file") != std::string::npos ||
                                p.message.find("is neither synthesised nor a file") != std::string::npos;
        // The warning flag is asked first: an error counts as one even if its text speaks of a
        // missing file.
        if (!p.warning) errors.push_back(p);
        else if (!missingArt) otherWarnings.push_back(p);
    }
    EXPECT_TRUE(errors.empty()) << Describe(errors);
    EXPECT_TRUE(otherWarnings.empty()) << Describe(otherWarnings);
}
