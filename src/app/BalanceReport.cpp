/*
 * Plays each spot at each rung with seeds counted from 1 and turns the outcomes into a CSV file,
 * an HTML page and a console summary. Simulate builds the ladder, then hands the pool a flat job
 * list; a result comes back as a CSV line, and its index alone ties it to a spot, rung and seed.
 * Summarize folds the rows into cells that the summary and the page both read. Run wraps these
 * steps and clears the game's statics before it reports.
 */
#include "BalanceReport.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "BalanceLadder.h"
#include "BalanceReportPage.h"
#include "SimulationPool.h"
#include "engine/GameLoop.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/TextFormat.h"
#include "framework/PoolManager.h"
#include "framework/StaticInstance.h"
#include "framework/TimerManager.h"
#include "puzzle/PuzzleBoard.h"
#include "save/GameSave.h"
#include "save/UserPlayData.h"

namespace {

// One run to play; rung is an index into the built ladder and equally into the rung names.
struct Job {
    int spot = 0, rung = 0;
    std::uint64_t seed = 0;
};

std::vector<std::string> RungNames() {
    std::vector<std::string> names;
    for (const auto& rung : BalanceLadder::Rungs()) names.push_back(rung.name);
    return names;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing before the test flushes the stream, so a write that fails only at the end is still
    // noticed. A file that could not be opened fails the same test.
    out.close();
    if (!out) Engine::Log::Error("Cannot write " + path.string());
    return static_cast<bool>(out);
}

} // namespace

// Replaces the process's preference backend and GameSave state. The result is also empty, with no
// error text, when options.runs is below 1.
std::vector<SimulationRun::Row> BalanceReport::Simulate(const Options& options, std::string& error) {
    // The level-ups save as a player's would: into a throw-away profile kept in memory.
    Engine::Preferences::SetBackend(nullptr);
    Korvane::GameSave::Reset();
    if (!Korvane::GameSave::CreateNewProfile("Balance") || !Korvane::GameSave::ChooseProfile("Balance") ||
        !Korvane::GameSave::LoadCurrentUserPlayData()) {
        error = "the simulator's profile cannot be made";
        return {};
    }
    const auto ladder = BalanceLadder::BuildAll(error);
    if (ladder.empty()) return {};
    // Both managers are made before the pool starts, so the forked children begin with them in
    // place.
    if (!Nuvio::PoolManager::Instance) Nuvio::PoolManager::CreateInstance();
    if (!Nuvio::TimerManager::Instance) Nuvio::TimerManager::CreateInstance();

    // The nesting fixes the order of the rows. With 6 rungs and 50 runs, spot 2, rung 1, seed 3
    // has index 300 + 50 + 2 = 352.
    std::vector<Job> jobs;
    for (int spot = 1; spot <= SpotCount; ++spot)
        for (int rung = 0; rung < static_cast<int>(ladder.size()); ++rung)
            for (int seed = 1; seed <= options.runs; ++seed) jobs.push_back({spot, rung, static_cast<std::uint64_t>(seed)});
    // Builds the line for a job that gave no usable result. It carries the job's own spot, rung
    // and seed, so the failed run still appears in its place.
    auto errorRow = [&jobs](int i) {
        SimulationRun::Row row;
        row.spot = jobs[static_cast<size_t>(i)].spot;
        row.rung = jobs[static_cast<size_t>(i)].rung;
        row.seed = jobs[static_cast<size_t>(i)].seed;
        row.result = "Error";
        return row.CsvLine();
    };
    const auto lines = SimulationPool::Run(
        static_cast<int>(jobs.size()), options.jobs,
        [&](int i) {
            const Job& job = jobs[static_cast<size_t>(i)];
            // The child's own copy of the rung: what the battle does to it stays in the child.
            auto player = std::make_shared<Korvane::UserPlayData>(*ladder[static_cast<size_t>(job.rung)]);
            return SimulationRun::Play(job.spot, job.rung, job.seed, std::move(player), options.pace).CsvLine();
        },
        errorRow);
    std::vector<SimulationRun::Row> rows;
    for (size_t i = 0; i < lines.size(); ++i) {
        auto row = SimulationRun::Row::FromCsv(lines[i]);
        // An unreadable line becomes an Error row instead of being dropped, which keeps one row
        // for each job.
        if (!row) row = SimulationRun::Row::FromCsv(errorRow(static_cast<int>(i)));
        rows.push_back(*row);
    }
    return rows;
}

// Adds up first and divides afterwards. Each row counts as a run whatever its result, so 46 clears
// in 50 rows give a win rate of 0.92.
BalanceReport::Table BalanceReport::Summarize(const std::vector<SimulationRun::Row>& rows) {
    Table table;
    std::map<std::pair<int, int>, double> hpSums;
    for (const auto& row : rows) {
        Cell& cell = table[{row.spot, row.rung}];
        ++cell.runs;
        cell.seconds += row.gameSeconds;
        cell.rooms += row.rooms;
        if (row.Cleared()) {
            ++cell.clears;
            // Kept apart from the cell because this mean is over clears, not runs. It averages
            // ratios: clears with 0.5 and 0.75 of their HP left give 0.625.
            hpSums[{row.spot, row.rung}] += row.maxHp > 0 ? row.hpLeft / row.maxHp : 0.0;
        } else if (row.deathRoom > 0) {
            ++cell.deathRooms[row.deathRoom];
            if (row.deathEnemy > 0) ++cell.deathEnemies[row.deathEnemy];
        }
    }
    for (auto& [key, cell] : table) {
        // A cell exists only because a row created it, so runs is at least 1 here; clears can be 0
        // and is tested.
        cell.seconds /= cell.runs;
        cell.rooms /= cell.runs;
        cell.hpLeftRatio = cell.clears ? hpSums[key] / cell.clears : 0.0;
    }
    return table;
}

std::string BalanceReport::SummaryText(const Table& table, const std::vector<std::string>& rungNames) {
    std::string text;
    for (int spot = 1; spot <= SpotCount; ++spot) {
        text += "spot " + std::to_string(spot) + ":";
        for (size_t rung = 0; rung < rungNames.size(); ++rung) {
            auto found = table.find({spot, static_cast<int>(rung)});
            // A spot and rung without rows prints as 0 %.
            const double rate = found == table.end() ? 0.0 : found->second.WinRate();
            text += Engine::TextFormat::Of(" {0} {1:F0} %{2}", rungNames[rung], 100.0 * rate,
                                           rung + 1 < rungNames.size() ? "," : "");
        }
        text += "\n";
    }
    return text;
}

int BalanceReport::Run(const Options& options) {
    // A folder that cannot be made is told before the runs, not after them.
    std::error_code made;
    const std::filesystem::path dir(options.outDir);
    std::filesystem::create_directories(dir, made);
    // The folder itself is tested because create_directories also returns false when the folder
    // already exists.
    if (!std::filesystem::is_directory(dir, made)) {
        std::fprintf(stderr, "korvane --simulate: cannot make the report folder %s\n", dir.string().c_str());
        return 1;
    }
    // The rooms' state changes would bury the report's lines.
    Engine::Log::SetConsoleEnabled(false);
    std::string error;
    const auto rows = Simulate(options, error);
    // What the runs left in the world goes before the statics it unhooks from, as every run ends.
    Nuvio::StaticInstanceRegistry::DestroyAll();
    Engine::GameLoop::Instance().Reset();
    Engine::Log::SetConsoleEnabled(true);
    if (rows.empty()) {
        std::fprintf(stderr, "korvane --simulate: %s\n", error.empty() ? "no runs" : error.c_str());
        return 1;
    }
    std::string csv = SimulationRun::Row::CsvHeader() + "\n";
    int failed = 0;
    for (const auto& row : rows) {
        csv += row.CsvLine() + "\n";
        failed += row.result == "Error";
    }
    const Table table = Summarize(rows);
    const auto names = RungNames();
    const BalanceReportPage::Context context{options.runs, options.jobs, names, options.pace};
    // The page is not attempted when the CSV could not be written.
    if (!WriteFile(dir / "runs.csv", csv) || !WriteFile(dir / "index.html", BalanceReportPage::Html(table, context))) {
        std::fprintf(stderr, "korvane --simulate: cannot write the report into %s\n", dir.string().c_str());
        return 1;
    }
    std::printf("%d runs a spot and rung on %d workers, a move every %.2f s; win rates:\n%s", options.runs, options.jobs,
                options.pace > 0 ? options.pace : Korvane::PuzzleBoard::AutoPlayInterval,
                SummaryText(table, names).c_str());
    std::printf("report: %s, %s\n", (dir / "index.html").string().c_str(), (dir / "runs.csv").string().c_str());
    // Failed runs do not hold back the report; they stay in it as Error rows and turn the exit
    // status to 1.
    if (failed) std::fprintf(stderr, "korvane --simulate: %d runs could not be played (result Error)\n", failed);
    return failed ? 1 : 0;
}
