// The data tables under hostile text: the first byte picks one table of the registry (CSV or
// stored JSON), the rest replaces its file in a private copy of the assets, and the table loads.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvane::Fuzz {

class TableFuzz {
public:
    // ".csv" or ".json".
    explicit TableFuzz(std::string extension) : _extension(std::move(extension)) {}
    void Run(std::string_view input) const;
    std::vector<std::pair<std::string, std::string>> Seeds() const;

private:
    std::string _extension;
};

} // namespace Korvane::Fuzz
