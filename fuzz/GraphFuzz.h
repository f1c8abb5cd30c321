// Stage graphs under hostile text: the input is read as one graph file, linked, and checked
// against the first spot's room table, as `korvane --check-data` checks them.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvane::Fuzz {

class GraphFuzz {
public:
    static void Run(std::string_view input);
    // Every graph under assets/Area.
    static std::vector<std::pair<std::string, std::string>> Seeds();
};

} // namespace Korvane::Fuzz
