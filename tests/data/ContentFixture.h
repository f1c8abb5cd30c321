// The small, sound content set the checker's tests break one file at a time, and a readable list
// of what a check reported.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "data/DataProblem.h"

// Copies the content fixture to `root`, with the game's own clips beside it so the fixture's
// sound names find theirs.
inline void CopyContentFixture(const std::filesystem::path& root) {
    const auto options = std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(KORVANE_DATA_FIXTURES "/content", root, options);
    std::filesystem::copy(std::filesystem::path(KORVANE_ASSET_DIR) / "Sound", root / "Sound", options);
}

inline std::string DescribeProblems(const std::vector<Korvane::DataProblem>& problems) {
    std::string out;
    for (const auto& p : problems) out += p.ToString() + "\n";
    return out;
}
