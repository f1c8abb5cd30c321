// Finds the General MIDI soundfont that SDL2_mixer's FluidSynth plays the music with: the file
// named by $KORVANE_SOUNDFONT, else the first of Debian's soundfonts that exists.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Engine::Sdl {

class SoundFontLocator {
public:
    // The package that brings the small one the game is tuned for.
    static constexpr const char* Package = "timgm6mb-soundfont";
    static std::vector<std::string> Candidates();
    static std::optional<std::string> Find();
};

} // namespace Engine::Sdl
