/*
 * Lists possible soundfont paths in order of preference and returns the first that is a regular
 * file, or nullopt.
 */
#include "platform/sdl/SoundFontLocator.h"

#include <cstdlib>
#include <filesystem>

namespace Engine::Sdl {

std::vector<std::string> SoundFontLocator::Candidates() {
    std::vector<std::string> list;
    // A variable set to an empty string counts as unset.
    if (const char* own = std::getenv("KORVANE_SOUNDFONT"); own && *own) list.emplace_back(own);
    for (const char* path : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                             "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/default.sf2"})
        list.emplace_back(path);
    return list;
}

std::optional<std::string> SoundFontLocator::Find() {
    std::error_code ec;
    // A missing override falls through to the fixed paths, and the error_code form reports a
    // failed lookup without throwing.
    for (const std::string& path : Candidates())
        if (std::filesystem::is_regular_file(path, ec)) return path;
    return std::nullopt;
}

} // namespace Engine::Sdl
