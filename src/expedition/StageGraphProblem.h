// One fault of a stage graph file: the file, the node it concerns (-1 for the whole graph), what.
#pragma once
#include <string>

namespace Korvane {

struct StageGraphProblem {
    std::string file;
    int nodeId = -1;
    std::string message;

    // "Area/Area1/Area1_A.json: node 3: message", or without the node part.
    std::string ToString() const {
        std::string out = file + ": ";
        if (nodeId >= 0) out += "node " + std::to_string(nodeId) + ": ";
        return out + message;
    }
};

} // namespace Korvane
