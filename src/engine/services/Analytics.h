// The analytics service: named events with at most one parameter, appended as JSON lines to a
// local log file (when one is set) and kept in memory for tests and the debug overlay.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

struct AnalyticsEvent {
    std::string name;
    std::string parameter;                               // empty for events without one
    std::variant<std::monostate, std::int64_t, double, std::string> value;
};

class Analytics {
public:
    static Analytics& Instance();

    void SetLogFile(std::filesystem::path path) { _logFile = std::move(path); }
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value);
    void LogEvent(const std::string& name, const std::string& parameter, double value);
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);

    const std::vector<AnalyticsEvent>& Recorded() const { return _recorded; }
    void Reset();

private:
    void Record(AnalyticsEvent event);

    std::filesystem::path _logFile;
    std::vector<AnalyticsEvent> _recorded;
};

} // namespace Engine
