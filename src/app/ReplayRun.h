// `korvane --replay FILE`: boots the game on a store of its own, plays the recorded expedition in
// FILE (in the window, or with --headless as fast as the loop goes), prints how it ended and
// whether that is the recorded end, and quits. A file that cannot be read, is damaged or cut
// short is refused with a logged error and exit status 1, as is an end that differs.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "save/ExpeditionReplay.h"

class ReplayRun {
public:
    // The replay in `path`; none (logged) when it cannot be read or is not a whole replay.
    static std::optional<Korvane::Save::ExpeditionReplay> Read(const std::string& path);
    // Before the boot: starts the replay once the game is up (a profile of its own if none).
    static void Arm(Korvane::Save::ExpeditionReplay replay);
    // Frames enough for the boot, the replay and its end.
    static std::int64_t FramesNeeded(const Korvane::Save::ExpeditionReplay& replay);
    // 0 when the replay reached its recorded end; 1 otherwise (or when it never started).
    static int ExitStatus();
    // "replay: Cleared, spot 1, rooms 3, ..." for the console.
    static std::string Summary();
};
