// The game's one logger: three levels, plain text lines, and a capture for tests.
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include <memory>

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
