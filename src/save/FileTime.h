// Times as the saves keep them: 100-nanosecond intervals since 1601-01-01 00:00 UTC.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Korvane::Save {

class FileTime {
public:
    // The current UTC time; tests replace the clock so they never depend on the wall clock.
    static std::int64_t UtcNow();
    static void SetClock(std::function<std::int64_t()> clock); // empty: the system clock
    static std::int64_t FromUnixSeconds(std::int64_t seconds);
    static std::int64_t ToUnixSeconds(std::int64_t fileTime);
    // Local calendar date "YYYY-MM-DD", or "-" for 0 (never).
    static std::string ToShortLocalDate(std::int64_t fileTime);
};

} // namespace Korvane::Save
