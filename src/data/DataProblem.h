// One fault found in the game's data: where it is (file, 1-based line and column; 0 when unknown) and what.
#pragma once
#include <string>

namespace Korvane {

struct DataProblem {
    std::string file;
    int line = 0;
    int column = 0;
    std::string message;

    // "Data/Spot_2.csv:4:2: message"
    std::string ToString() const {
        std::string out = file.empty() ? std::string("?") : file;
        for (int n : {line, column}) {
            if (n <= 0) break;
            out += ':';
            out += std::to_string(n);
        }
        out += ": ";
        out += message;
        return out;
    }
};

} // namespace Korvane
