/*
 * Converts between Unix time and the saves' tick count, and supplies the current time from the
 * system clock or a replacement. Both directions rest on the same epoch gap and tick rate.
 */
#include "save/FileTime.h"

#include <chrono>
#include <ctime>

namespace Korvane::Save {
namespace {

// Seconds from 1601-01-01 to 1970-01-01.
constexpr std::int64_t kEpochGapSeconds = 11644473600LL;
constexpr std::int64_t kTicksPerSecond = 10000000LL;

// Built on first use, so it is ready even for calls made during static initialisation.
std::function<std::int64_t()>& Clock() {
    static std::function<std::int64_t()> clock;
    return clock;
}

} // namespace

std::int64_t FileTime::UtcNow() {
    if (Clock()) return Clock()();
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>>(since);
    return ticks.count() + kEpochGapSeconds * kTicksPerSecond;
}

void FileTime::SetClock(std::function<std::int64_t()> clock) { Clock() = std::move(clock); }

// The gap is added while still in seconds: 0 gives 116444736000000000.
std::int64_t FileTime::FromUnixSeconds(std::int64_t seconds) { return (seconds + kEpochGapSeconds) * kTicksPerSecond; }

// The division drops any part of a second, so a round trip can lose ticks.
std::int64_t FileTime::ToUnixSeconds(std::int64_t fileTime) { return fileTime / kTicksPerSecond - kEpochGapSeconds; }

std::string FileTime::ToShortLocalDate(std::int64_t fileTime) {
    if (fileTime == 0) return "-";
    const std::time_t t = static_cast<std::time_t>(ToUnixSeconds(fileTime));
    std::tm local{};
    localtime_r(&t, &local);
    // Ten characters and the terminator fit for a four-digit year.
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &local);
    return buffer;
}

} // namespace Korvane::Save
