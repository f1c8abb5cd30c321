// What the game needs to know of a standard MIDI file without playing it: that it is one, and how
// long it lasts (to its last end of track, through every tempo change). Headless runs time music
// by it; the data check uses it to report a damaged music file.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct MidiFileInfo {
    int tracks = 0;
    int ticksPerBeat = 0;
    std::int64_t endTick = 0;
    double seconds = 0.0;

    // The file's facts, or nothing with `error` saying what is wrong with it.
    static std::optional<MidiFileInfo> Read(std::string_view bytes, std::string& error);
};

} // namespace Engine
