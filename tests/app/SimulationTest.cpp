// The simulator's pieces: rows that survive their CSV line, workers that keep the job order and
// report a lost child, the figures of a table of runs, and a whole simulation whose rows do not
// depend on the worker count.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "BalanceLadder.h"
#include "BalanceReport.h"
#include "BalanceReportPage.h"
#include "SimulationPool.h"
#include "SimulationRun.h"
#include "harness/FrameworkFixture.h"
#include "save/GameSave.h"
#include "save/UserPlayData.h"

namespace {

SimulationRun::Row Defeat(int spot, int rung, int seed, int room, int enemy) {
    SimulationRun::Row row;
    row.spot = spot;
    row.rung = rung;
    row.seed = static_cast<std::uint64_t>(seed);
    row.result = "Defeat";
    // The room of the defeat does not count as won: falling in room 4 gives 3 rooms.
    row.rooms = room - 1;
    row.gameSeconds = 100;
    row.deathRoom = room;
    row.deathKind = "Elite";
    row.deathEnemy = enemy;
    return row;
}

SimulationRun::Row Clear(int spot, int rung, int seed, float hpLeft, float maxHp) {
    SimulationRun::Row row;
    row.spot = spot;
    row.rung = rung;
    row.seed = static_cast<std::uint64_t>(seed);
    row.result = "Clear";
    row.rooms = 7;
    row.gameSeconds = 200;
    row.hpLeft = hpLeft;
    row.maxHp = maxHp;
    // Two entries, so that the separator between loot pairs is tested too.
    row.loot = {{1, 450}, {100, 12}};
    return row;
}

} // namespace

TEST(SimulationRowTest, ARowSurvivesItsCsvLineAndBrokenLinesAreRefused) {
    for (const SimulationRun::Row& row : {Clear(1, 0, 7, 380, 400), Defeat(5, 5, 12, 9, 511)}) {
        const auto back = SimulationRun::Row::FromCsv(row.CsvLine());
        ASSERT_TRUE(back) << row.CsvLine();
        // Comparing the lines covers each written cell at once. Loot and enemy are also compared
        // directly, since a value missing from both lines would go unnoticed.
        EXPECT_EQ(back->CsvLine(), row.CsvLine());
        EXPECT_EQ(back->loot, row.loot);
        EXPECT_EQ(back->deathEnemy, row.deathEnemy);
    }
    // Twelve cells, with the loot last as id:count pairs. A clear leaves the death kind empty and
    // the death room and enemy at 0, and the empty cell still has to be counted when reading back.
    EXPECT_EQ(Clear(1, 0, 7, 380, 400).CsvLine(), "1,0,7,Clear,7,200.0,380,400,0,,0,1:450 100:12");
    // One cell fewer or more, or a number that is not one: the pool's fallback row is used instead.
    for (const char* broken : {"", "1,0,7,Clear,7,200.0,380,400,0,,0", "1,0,7,Clear,7,200.0,380,400,0,,0,,extra",
                               "x,0,7,Clear,7,200.0,380,400,0,,0,", "child died"})
        EXPECT_FALSE(SimulationRun::Row::FromCsv(broken)) << broken;
}

TEST(SimulationPoolTest, LinesComeBackInJobOrderWhateverTheWorkerCountAndALostChildIsReported) {
    // Jobs 3 and 5 end their process, so this must run in a child. The other lines differ in
    // length, with 0, 1000 or 2000 letters added, so that they do not all finish or arrive alike.
    auto work = [](int i) {
        if (i == 3) std::abort(); // a run that crashes takes only its own child down
        // The exit status says success here, so the missing line alone has to mark the job as
        // lost.
        if (i == 5) _exit(0);     // and one that says nothing
        return "job " + std::to_string(i) + " " + std::string(static_cast<size_t>(i % 3) * 1000, 'x');
    };
    auto failed = [](int i) { return "failed " + std::to_string(i); };
    // One worker, fewer workers than the 8 jobs, and more workers than jobs.
    for (int jobs : {1, 3, 16}) {
        const auto lines = SimulationPool::Run(8, jobs, work, failed);
        ASSERT_EQ(lines.size(), 8u) << jobs;
        for (int i = 0; i < 8; ++i) {
            // work(i) is called in the test's own process here, so 3 and 5 must be sorted out
            // first or they would end the test itself.
            const std::string want = i == 3 || i == 5 ? failed(i) : work(i);
            EXPECT_EQ(lines[static_cast<size_t>(i)], want) << "jobs " << jobs << ", job " << i;
        }
    }
    EXPECT_TRUE(SimulationPool::Run(0, 4, work, failed).empty());
}

TEST(BalanceReportTest, TheTableCountsClearsHpLeftAndWherePartiesFell) {
    const std::vector<SimulationRun::Row> rows = {Clear(2, 1, 1, 300, 400), Clear(2, 1, 2, 100, 400),
                                                  Defeat(2, 1, 3, 4, 211), Defeat(2, 1, 4, 4, 211),
                                                  Defeat(2, 1, 5, 9, 221), Defeat(3, 0, 1, 2, 302)};
    const auto table = BalanceReport::Summarize(rows);
    // The table is keyed by spot, then rung, so the sixth row, for spot 3, stays out of this cell.
    const auto& cell = table.at({2, 1});
    EXPECT_EQ(cell.runs, 5);
    EXPECT_EQ(cell.clears, 2);
    EXPECT_DOUBLE_EQ(cell.WinRate(), 0.4);
    EXPECT_DOUBLE_EQ(cell.hpLeftRatio, 0.5) << "the mean of 75 % and 25 %, clears only";
    // Unlike the HP figure, the time is averaged over defeats as well: 700 seconds over 5 runs
    // gives 140.
    EXPECT_DOUBLE_EQ(cell.seconds, (2 * 200.0 + 3 * 100.0) / 5);
    EXPECT_EQ(cell.deathRooms, (std::map<int, int>{{4, 2}, {9, 1}}));
    EXPECT_EQ(cell.deathEnemies, (std::map<int, int>{{211, 2}, {221, 1}}));
    EXPECT_EQ(table.at({3, 0}).clears, 0);
    EXPECT_DOUBLE_EQ(table.at({3, 0}).hpLeftRatio, 0.0) << "no clear, no HP figure";

    const std::string text = BalanceReport::SummaryText(table, {"new", "day 1"});
    // The names are matched to rungs by index. Spot 2 has no run at rung 0, which still shows as 0
    // %, while rung 1 won 2 of 5.
    EXPECT_NE(text.find("spot 2: new 0 %, day 1 40 %"), std::string::npos) << text;
    const std::string page = BalanceReportPage::Html(table, {5, 2, {"new", "day <1>"}});
    EXPECT_NE(page.find("<svg"), std::string::npos);
    EXPECT_NE(page.find("day &lt;1&gt;"), std::string::npos) << "rung names are escaped";
    EXPECT_NE(page.find("npc 211 × 2, npc 221 × 1"), std::string::npos);
}

class BalanceSimulationTest : public FrameworkFixture {
protected:
    void TearDown() override {
        // The current play data is static and would otherwise stay set for the next test.
        Korvane::GameSave::Reset();
        FrameworkFixture::TearDown();
    }
};

TEST_F(BalanceSimulationTest, TheRowsAreTheSameWhateverTheWorkerCount) {
    std::string error;
    const auto one = BalanceReport::Simulate({1, 1, ""}, error);
    ASSERT_FALSE(one.empty()) << error;
    const auto four = BalanceReport::Simulate({1, 4, ""}, error);
    // One run for each pair of spot and rung; the second number of the options is the worker
    // count, the only thing that differs between the two calls.
    ASSERT_EQ(one.size(), BalanceReport::SpotCount * BalanceLadder::Rungs().size());
    ASSERT_EQ(four.size(), one.size());
    for (size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(four[i].CsvLine(), one[i].CsvLine());
        // Two tables that failed in the same way would also be equal, so error rows are ruled out
        // separately.
        EXPECT_NE(one[i].result, "Error") << one[i].CsvLine();
    }
    // The rows run spot by spot, rung by rung.
    EXPECT_EQ(one.front().spot, 1);
    EXPECT_EQ(one.back().spot, BalanceReport::SpotCount);
    EXPECT_EQ(one.back().rung, static_cast<int>(BalanceLadder::Rungs().size()) - 1);
}

TEST_F(BalanceSimulationTest, ASlowerPaceTakesLongerOverTheSameSeedAndAClearBringsLoot) {
    // Each run in its own child, as the simulator plays them.
    const float paces[] = {0.0f, 2.0f};
    // Both jobs share spot, rung and seed and differ only in pace. A child's memory is gone when
    // it ends, so its row comes back as a CSV line and is parsed again here.
    const auto lines = SimulationPool::Run(
        2, 2,
        [&](int i) {
            return SimulationRun::Play(1, 0, 3, std::make_shared<Korvane::UserPlayData>(), paces[i]).CsvLine();
        },
        [](int) { return std::string("failed"); });
    const auto quick = SimulationRun::Row::FromCsv(lines[0]);
    const auto slow = SimulationRun::Row::FromCsv(lines[1]);
    // The fallback text "failed" is no valid row, so a lost child stops the test here, before
    // either result is read.
    ASSERT_TRUE(quick && slow) << lines[0] << "\n" << lines[1];
    EXPECT_EQ(quick->result, "Clear") << lines[0];
    // The won rooms paid their rewards into the expedition's loot, as the clear window does.
    EXPECT_GT(quick->loot.count(1) ? quick->loot.at(1) : 0, 0) << "coins: " << lines[0];
    // A quick run of 200 seconds, for example, needs a slow one of more than 300.
    EXPECT_GT(slow->gameSeconds, quick->gameSeconds * 1.5) << lines[0] << "\n" << lines[1];
}
