// One fault found in the game's data: where it is (file, 1-based line and column; 0 when unknown) and what.
#pragma once
#include <string>

namespace Korvane {

struct DataProblem {
    std::string file;
    int line = 0;
    int column = 0;
    std::string message;
    // A fault the game lives with (it logs it and goes on), which the content should still mend.
    bool warning = false;

    // "Data/Spot_2.csv:4:2: message", "Data/Spot_2.csv:4: warning: message"
    std::string ToString() const {
        std::string out = file.empty() ? std::string("?") : file;
        for (int n : {line, column}) {
            if (n <= 0) break;
            out += ':';
            out += std::to_string(n);
        }
        out += warning ? ": warning: " : ": ";
        out += message;
        return out;
    }
};

} // namespace Korvane
