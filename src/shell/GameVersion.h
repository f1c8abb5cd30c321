// The application's version, shown on the title screen.
#pragma once

namespace Korvane {

inline constexpr const char* GameVersion = "0.6.0";

} // namespace Korvane
