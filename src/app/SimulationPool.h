// Runs the simulator's jobs on worker processes. The game keeps its state in process-wide
// singletons (the loop, the battle, the board, the random streams), so no two runs can share a
// process, and a run must not see what an earlier one left behind: every job is played in a
// child forked from the parent as it stands (the tables read, the ladder built), which hands back
// its result as one text line over a pipe and exits. At most `jobs` children live at once. As each
// job starts from the same parent state, its result is the same whatever `jobs` is.
#pragma once
#include <functional>
#include <string>
#include <vector>

class SimulationPool {
public:
    // Runs work(i) for i in [0, count) in children, `jobs` at a time, and returns their lines in
    // the order of i. A child that dies or prints nothing gives `failed(i)` instead.
    static std::vector<std::string> Run(int count, int jobs, const std::function<std::string(int)>& work,
                                        const std::function<std::string(int)>& failed);
};
