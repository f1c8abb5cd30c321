// The game's one logger: three levels, plain text lines, and a capture for tests.
#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include <memory>

#include "engine/TextFormat.h"

namespace Engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
    // Silences the console (tests, benchmarks); captures still receive every line.
    static void SetConsoleEnabled(bool enabled);
    // Whether a line at this level would reach anyone (the console or a capture).
    static bool WillWrite(LogLevel level);
    // How many lines have been logged so far, those nobody listened to included: a step that
    // logged nothing can be known to have nothing to say when it is repeated.
    static std::uint64_t LinesLogged() { return LineCounter().load(std::memory_order_relaxed); }

    // As Info/Warning/Error with the message's arguments: the text is formatted only when someone
    // will read it, so lines on hot paths cost nothing while the console is off.
    template <typename... Args>
    static void InfoF(std::string_view pattern, Args&&... args) {
        WriteF(LogLevel::Info, pattern, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void WarningF(std::string_view pattern, Args&&... args) {
        WriteF(LogLevel::Warning, pattern, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void ErrorF(std::string_view pattern, Args&&... args) {
        WriteF(LogLevel::Error, pattern, std::forward<Args>(args)...);
    }

private:
    template <typename... Args>
    static void WriteF(LogLevel level, std::string_view pattern, Args&&... args) {
        if (WillWrite(level)) Write(level, TextFormat::Of(pattern, std::forward<Args>(args)...));
        else LineCounter().fetch_add(1, std::memory_order_relaxed);
    }
    static std::atomic<std::uint64_t>& LineCounter() { // lines may come from worker threads
        static std::atomic<std::uint64_t> lines{0};
        return lines;
    }
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects every line logged while it is alive (nesting allowed). Tests use it to assert messages.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    int CountContaining(std::string_view text) const;
    void Clear() { _lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> _lines;
};

} // namespace Engine
