// Tables no designer writes: numbers beyond a double or a float, JSON nested thousands deep.
// The table is refused with an error naming the file; nothing aborts.
#include <gtest/gtest.h>

#include "TempAssets.h"
#include "data/BalanceData.h"
#include "data/CommonData.h"
#include "data/DataManager.h"
#include "data/JsonText.h"
#include "engine/Log.h"
#include "harness/FrameworkFixture.h"

using namespace Korvane;
using HostileTableTest = FrameworkFixture;

TEST_F(HostileTableTest, AStoredTableWithNumbersItCannotHoldIsRefusedNamingTheFile) {
    TempAssets assets;
    Engine::LogCapture log;
    struct Case {
        const char* json;
        const char* error;
    };
    // The cases fail at different stages. 1e999 is beyond a double (about 1.8e308), so the text
    // itself is refused with a line number. 1e39 fits a double but not a float (about 3.4e38), so
    // the error names the field. The nested arrays run into the depth limit.
    for (const Case& c : {Case{R"({"commonValues": {"staminaRecoveryRatio": 1e999}})", "Data/Common.json line 1"},
                          Case{R"({"commonValues": {"staminaRecoveryRatio": 1e39}})", "staminaRecoveryRatio: number beyond"},
                          Case{"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]"
                               "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
                               "nested deeper than"}}) {
        log.Clear();
        assets.Write("Data/Common.json", c.json);
        EXPECT_EQ(DataManager::Load<CommonData>(DataManager::commonPath), nullptr) << c.json; // before: abort
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.error)) << c.json;
    }
    // An ordinary file at the same path loads after the three refusals, so a failure does not
    // stick to the path.
    assets.Write("Data/Common.json", R"({"commonValues": {"staminaRecoveryRatio": 0.5}})");
    auto common = DataManager::Load<CommonData>(DataManager::commonPath);
    ASSERT_NE(common, nullptr);
    EXPECT_FLOAT_EQ(common->commonValues.staminaRecoveryRatio, 0.5f);
}

// A CSV table is treated more mildly than a stored JSON one: the bad cell is dropped, while its
// row and the table remain.
TEST_F(HostileTableTest, ACsvCellBeyondAFloatKeepsItsDefaultWithAWarning) {
    TempAssets assets;
    Engine::LogCapture log;
    // 1e39 is too large for a float, and the plain 2 beside it shows whether the rest of the row
    // survives.
    assets.Write("Data/BalanceData.csv", "id,npcHp,npcShield\n101,1e39,2\n");
    auto balance = DataManager::Load<BalanceData>(DataManager::balancePath);
    ASSERT_NE(balance, nullptr);
    // The reader's cell warning names the column; before, the cell became infinity.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "beyond the range"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "npcHp"));
    ASSERT_EQ(balance->balances.size(), 1u);
    // Exact comparison works here, since a float holds both 0 and 2 without rounding.
    EXPECT_EQ(balance->balances[0].npcHp, 0.0f);
    EXPECT_EQ(balance->balances[0].npcShield, 2.0f);
}
