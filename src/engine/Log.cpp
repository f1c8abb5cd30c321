/*
 * Sends each log line to the live captures and, when the console is on, to standard error. Info,
 * Warning and Error all go through Write, which counts the line before delivering it. The capture
 * list, console switch and logger are function-local statics, created on first use. A LogCapture
 * adds itself to the list when constructed and leaves it when destroyed, so the list holds no
 * pointer to a dead capture.
 */
#include "engine/Log.h"

#include <algorithm>
#include <spdlog/spdlog.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Engine {
namespace {

std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

bool& ConsoleEnabled() {
    static bool enabled = true;
    return enabled;
}

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto l = std::make_shared<spdlog::logger>("korvane", sink);
        l->set_pattern("[%L] %v");
        // Info is the lowest level ToSpd returns, so the logger's own threshold drops none of the
        // three.
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    // WriteF adds to the counter itself only when it does not call Write, so a line is counted
    // once on either path.
    LineCounter().fetch_add(1, std::memory_order_relaxed);
    for (LogCapture* capture : Captures())
        capture->_lines.push_back({level, std::string(message)});
    // The message is passed as an argument, not as the pattern, so braces inside it are printed as
    // they are.
    if (ConsoleEnabled())
        Logger().log(ToSpd(level), "{}", message);
}

void Log::SetConsoleEnabled(bool enabled) { ConsoleEnabled() = enabled; }

bool Log::WillWrite(LogLevel level) {
    // Captures take every level, so a single one is enough, whatever the console's state.
    return !Captures().empty() || (ConsoleEnabled() && Logger().should_log(ToSpd(level)));
}

LogCapture::LogCapture() { Captures().push_back(this); }

LogCapture::~LogCapture() {
    auto& list = Captures();
    // Removal is by address, so captures may end in any order.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool LogCapture::Contains(std::string_view text) const {
    return CountContaining(text) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(),
                                          [&](const LogLine& line) { return line.level == level; }));
}

// Counts lines, not occurrences: a line holding the text twice adds one.
int LogCapture::CountContaining(std::string_view text) const {
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.text.find(text) != std::string::npos;
    }));
}

} // namespace Engine
