/*
 * Records named events. The LogEvent overloads differ only in the value type they wrap; all go
 * through Record, which appends to the log file when a path is set and then keeps the event in
 * memory. A file that cannot be opened costs a warning, and the event is still kept.
 */
#include "engine/services/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace Engine {

namespace {

// Keeps memory bounded in long soak runs; the file keeps everything.
constexpr std::size_t MaxRecorded = 4096;

nlohmann::ordered_json ToJson(const AnalyticsEvent& e) {
    nlohmann::ordered_json j;
    j["event"] = e.name;
    if (!e.parameter.empty()) {
        std::visit([&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // The monostate alternative has no JSON form, so the assignment is compiled only for
            // the real value types.
            if constexpr (!std::is_same_v<V, std::monostate>) j[e.parameter] = v;
        }, e.value);
    }
    return j;
}

} // namespace

Analytics& Analytics::Instance() {
    static Analytics analytics;
    return analytics;
}

void Analytics::LogEvent(const std::string& name) { Record({name, {}, std::monostate{}}); }

void Analytics::LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) {
    Record({name, parameter, value});
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, double value) {
    Record({name, parameter, value});
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    Record({name, parameter, value});
}

void Analytics::Record(AnalyticsEvent event) {
    if (!_logFile.empty()) {
        std::ofstream out(_logFile, std::ios::app);
        if (out) out << ToJson(event).dump() << '\n';
        else Log::Warning("Analytics: cannot write " + _logFile.string());
    }
    // Drops the oldest event to make room: with 4096 held, the next one still leaves 4096.
    if (_recorded.size() >= MaxRecorded) _recorded.erase(_recorded.begin());
    _recorded.push_back(std::move(event));
}

void Analytics::Reset() {
    _recorded.clear();
    _logFile.clear();
}

} // namespace Engine
