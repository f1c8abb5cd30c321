// Reads stage graphs from their JSON files under "Area/Area{0}" and links their nodes. A file that
// does not parse or names an unknown class, kind or node comes back with its problems.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "expedition/StageGraphProblem.h"
#include "expedition/StageNodeGraph.h"

namespace Korvane {

class StageGraphLoader {
public:
    static constexpr const char* areaPath = "Area/Area{0}";

    struct Result {
        std::unique_ptr<StageNodeGraph> graph; // null when the text is not a graph at all
        std::vector<StageGraphProblem> problems;
    };

    // The graph files of a spot, asset-relative, in file-name order: a stored graph index means
    // the same graph as long as the files keep their names.
    static std::vector<std::string> SpotGraphFiles(int spotId);
    // Reads one graph file (asset-relative). The file is read every time; a text already read
    // from it without a problem or a word logged gives a copy of the graph it made.
    static Result LoadFile(const std::string& file);
    // Reads graph text; `file` names it in problems.
    static Result Parse(std::string_view text, const std::string& file);
};

} // namespace Korvane
