// The checks of the content's files: table shapes, art and sound paths, layouts and
// the widgets their windows look up; and the shipped content with any one file cut in half.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "ContentFixture.h"
#include "TempAssets.h"
#include "data/ContentChecker.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "framework/ui/WindowLayoutNeeds.h"

using Korvane::ContentChecker;
using Korvane::DataProblem;

namespace {

std::string Describe(const std::vector<DataProblem>& problems) { return DescribeProblems(problems); }

bool Has(const std::vector<DataProblem>& problems, const DataProblem& expected) {
    for (const auto& p : problems)
        if (p.file == expected.file && p.line == expected.line && p.warning == expected.warning &&
            p.message.find(expected.message) != std::string::npos)
            return true;
    return false;
}

// The sound content fixture plus one window layout whose window declares what it looks up.
class ContentFileCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleEnabled(false);
        CopyContentFixture(assets.Root());
        assets.Write("UI/BaseUI/CheckedUI.json", kLayout);
        assets.Write("Art/Icons/Coin.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>");
        Nuvio::WindowLayoutNeeds::Declare("CheckedUI", {"OKButton", "RowTemplate", "textTitle"});
    }
    void TearDown() override { Nuvio::WindowLayoutNeeds::Forget("CheckedUI"); }

    static constexpr const char* kLayout = R"({"children": [
  {"kind": "Text", "name": "textTitle"},
  {"kind": "Image", "image": "Art/Icons/Coin"},
  {"kind": "Button", "name": "OKButton"},
  {"kind": "Widget", "name": "RowTemplate", "active": false, "children": [{"kind": "Text", "name": "Label"}]}
]}
)";
    TempAssets assets;
};

} // namespace

TEST_F(ContentFileCheckerTest, TheSoundFixtureWithADeclaredWindowHasNoProblem) {
    const auto problems = ContentChecker().Check();
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST_F(ContentFileCheckerTest, EachFaultOfAFileIsReportedWithItsWeight) {
    struct Case {
        std::string file, text;
        DataProblem expected; // file, line, column (unchecked), part of the message, warning or not
    };
    const std::string levelHeader = "level,itemId_01,itemCount_01,itemId_02,itemCount_02,itemId_03,itemCount_03,MaxHP\n";
    const Case cases[] = {
        // A short row inside the table: the reader accepts it, the checker still says so.
        {"Data/LevelData_MaxHP.csv", levelHeader + "1,1,10,0,0,0,0,100\n2,1,20\n3,1,30,0,0,0,0,120\n",
         {"Data/LevelData_MaxHP.csv", 3, 0, "this row has 3 cells, the header 8", true}},
        // The file stops inside its last row: cut short.
        {"Data/LevelData_MaxHP.csv", levelHeader + "1,1,10,0,0,0,0,100\n2,1,2",
         {"Data/LevelData_MaxHP.csv", 3, 0, "the file ends inside this row (3 of 8 cells, no line break)", false}},
        {"Data/LevelData_MaxHP.csv", levelHeader + "1,1,10,0,0,0,0,100\n2,1,20,0,0,0,0,",
         {"Data/LevelData_MaxHP.csv", 3, 0, "the file ends inside this row (8 of 8 cells, no line break)", false}},
        {"Data/LevelData_MaxHP.csv", "level,itemId_01,item",
         {"Data/LevelData_MaxHP.csv", 1, 0, "the file ends inside its header", false}},
        // Level runs are the table checks' (ContentChecker); reported once, at the row.
        {"Data/LevelData_MaxHP.csv", levelHeader + "1,1,10,0,0,0,0,100\n2,1,20,0,0,0,0,110\n5,1,30,0,0,0,0,120\n",
         {"Data/LevelData_MaxHP.csv", 4, 1, "level 5 where level 3 was expected", false}},
        {"Data/LevelData_MaxHP.csv", levelHeader + "3,1,10,0,0,0,0,100\n4,1,20,0,0,0,0,110\n",
         {"Data/LevelData_MaxHP.csv", 2, 1, "level 3 where level 1 was expected", false}},
        // Art: a table's missing picture is a warning (a placeholder is drawn), a layout's is a
        // problem. A sound is checked against the clip catalogue.
        {"Data/EnemyStateInfo.json", R"({"datas": {"Stun": {"image": "Art/EnemyState/Nowhere", "sound": "Sound/Click"}}})" "\n",
         {"Data/EnemyStateInfo.json", 1, 0, "the art \"Art/EnemyState/Nowhere\" has no file", true}},
        {"Data/ItemBlocks.json", R"({"datas": {"Bomb": {"useSound": "Sound/Item/Nothing"}}})" "\n",
         {"Data/ItemBlocks.json", 1, 0, "the sound \"Sound/Item/Nothing\" has no clip", false}},
        {"UI/BaseUI/CheckedUI.json",
         R"({"children": [{"kind": "Image", "image": "Art/Icons/Gone"}, {"kind": "Button", "name": "OKButton"}, {"name": "RowTemplate"}, {"name": "textTitle"}]})" "\n",
         {"UI/BaseUI/CheckedUI.json", 1, 0, "the art \"Art/Icons/Gone\" has no file", false}},
        // Layouts: one that does not parse, one without a widget its window looks up.
        {"UI/BaseUI/CheckedUI.json", R"({"children": [{"kind": "Text", "name": "textTitle"},)",
         {"UI/BaseUI/CheckedUI.json", 0, 0, "the layout does not parse", false}},
        {"UI/BaseUI/CheckedUI.json", R"({"children": [{"kind": "Text", "name": "textTitle"}, {"name": "RowTemplate"}]})",
         {"UI/BaseUI/CheckedUI.json", 0, 0, "looks up the widget \"OKButton\", which the layout lacks", false}},
    };
    for (const Case& c : cases) {
        const auto before = Engine::Assets::ReadFile(assets.Root() / c.file);
        assets.Write(c.file, c.text);
        const auto problems = ContentChecker().Check();
        EXPECT_TRUE(Has(problems, c.expected)) << "expected " << c.expected.ToString() << "\ngot:\n" << Describe(problems);
        if (before) assets.Write(c.file, *before);
        else std::filesystem::remove(assets.Root() / c.file);
    }
}

TEST_F(ContentFileCheckerTest, AWindowWithoutItsLayoutIsNamed) {
    std::filesystem::remove(assets.Root() / "UI/BaseUI/CheckedUI.json");
    const auto problems = ContentChecker().Check();
    EXPECT_TRUE(Has(problems, {"UI/BaseUI/CheckedUI.json", 0, 0, "the window CheckedUI has no layout", false}))
        << Describe(problems);
}

// Every table, graph, text table and layout the game ships, cut in half one at a time, is caught:
// the check reports something it did not report for the whole file. (A cut that falls exactly
// between two rows leaves a shorter table that is still whole; what is missing then shows as rows
// of other tables that nothing uses any more.)
TEST(ShippedContent, AnyFileCutInHalfIsCaught) {
    namespace fs = std::filesystem;
    Engine::Log::SetConsoleEnabled(false);
    const fs::path shipped = Engine::Assets::Root();
    if (!fs::exists(shipped / "Data/SpotList.csv")) GTEST_SKIP() << "no tables under " << shipped;
    TempAssets assets;
    for (const char* folder : {"Data", "Localization", "UI", "Area", "EventGraph", "Mastery"})
        if (fs::exists(shipped / folder))
            fs::copy(shipped / folder, assets.Root() / folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(assets.Root()))
        if (entry.is_regular_file() && (entry.path().extension() == ".csv" || entry.path().extension() == ".json") &&
            entry.path().filename() != "Palette.json")
            files.push_back(fs::relative(entry.path(), assets.Root()).generic_string());
    std::sort(files.begin(), files.end());
    ASSERT_GT(files.size(), 20u);
    std::set<std::string> baseline;
    for (const DataProblem& p : ContentChecker().Check()) baseline.insert(p.ToString());
    for (const std::string& file : files) {
        const std::string whole = Engine::Assets::ReadFile(assets.Root() / file).value_or("");
        assets.Write(file, whole.substr(0, whole.size() / 2));
        const auto problems = ContentChecker().Check();
        const bool caught = std::any_of(problems.begin(), problems.end(),
                                        [&](const DataProblem& p) { return !baseline.count(p.ToString()); });
        EXPECT_TRUE(caught) << file << " cut in half went unnoticed:\n" << Describe(problems);
        assets.Write(file, whole);
    }
}
