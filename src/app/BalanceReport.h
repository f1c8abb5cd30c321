// `korvane --simulate --runs N --jobs J [--out DIR]`: the balance report. Builds the upgrade
// ladder (BalanceLadder), plays N seeded expeditions (seeds 1…N) of every spot for every rung on
// J worker processes (SimulationPool, SimulationRun), and writes DIR/runs.csv (one row a run, in
// spot, rung, seed order) and DIR/index.html (the tables and their plots, BalanceReportPage). The
// same N gives the same files whatever J is.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "SimulationRun.h"

class BalanceReport {
public:
    static constexpr int SpotCount = 5;
    static constexpr float DefaultPace = 1.0f;

    struct Options {
        int runs = 50;
        int jobs = 1;
        std::string outDir = "balance-report";
        // Seconds between the auto mode's moves. The board's own 0.5 s deals about two and a half
        // times the damage of the typical player the content was drafted for (assets/Data/README.md,
        // "Balance"); a move a second deals about that player's.
        float pace = DefaultPace;
    };

    // The figures of one spot at one rung.
    struct Cell {
        int runs = 0, clears = 0;
        double seconds = 0;        // mean game seconds of a run
        double rooms = 0;          // mean rooms passed
        double hpLeftRatio = 0;    // mean HP left / max HP of the clears
        std::map<int, int> deathRooms;   // room -> defeats there
        std::map<int, int> deathEnemies; // npc id -> defeats against it
        double WinRate() const { return runs ? static_cast<double>(clears) / runs : 0.0; }
    };
    using Table = std::map<std::pair<int, int>, Cell>; // (spot, rung)

    // Exit status: 0 when the report is written, 1 when the ladder, a run or a file failed.
    static int Run(const Options& options);
    // Plays the runs and returns their rows in spot, rung, seed order (empty, with `error`, when
    // the ladder cannot be built).
    static std::vector<SimulationRun::Row> Simulate(const Options& options, std::string& error);
    static Table Summarize(const std::vector<SimulationRun::Row>& rows);
    // "spot 1: new 92 %, day 1 96 % …", one line a spot.
    static std::string SummaryText(const Table& table, const std::vector<std::string>& rungNames);
};
