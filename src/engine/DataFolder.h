// Where the game keeps its files: $XDG_DATA_HOME/korvane, or ~/.local/share/korvane.
#pragma once
#include <filesystem>
#include <optional>

namespace Engine {

class DataFolder {
public:
    // None when neither XDG_DATA_HOME (absolute) nor HOME is set.
    static std::optional<std::filesystem::path> Resolve();
};

} // namespace Engine
