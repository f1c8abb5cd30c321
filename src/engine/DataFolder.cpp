/*
 * Reads the environment anew on each call and only builds a path: an empty variable counts as
 * unset, and nothing here creates or checks the folder.
 */
#include "engine/DataFolder.h"

#include <cstdlib>

namespace Engine {

std::optional<std::filesystem::path> DataFolder::Resolve() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "korvane";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "korvane";
    return std::nullopt;
}

} // namespace Engine
