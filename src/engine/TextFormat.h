// Composite formatting for messages and localized texts: "{0}", "{1:F2}", "{0:N0}", "{{" and "}}".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class FormatArg {
public:
    using Value = std::variant<std::int64_t, std::uint64_t, float, double, std::string>;

    FormatArg(int v) : _value(static_cast<std::int64_t>(v)) {}
    FormatArg(long v) : _value(static_cast<std::int64_t>(v)) {}
    FormatArg(long long v) : _value(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned v) : _value(static_cast<std::uint64_t>(v)) {}
    FormatArg(unsigned long v) : _value(static_cast<std::uint64_t>(v)) {}
    FormatArg(unsigned long long v) : _value(static_cast<std::uint64_t>(v)) {}
    FormatArg(float v) : _value(v) {}
    FormatArg(double v) : _value(v) {}
    FormatArg(bool v) : _value(std::string(v ? "True" : "False")) {}
    FormatArg(const char* v) : _value(std::string(v ? v : "")) {}
    FormatArg(std::string v) : _value(std::move(v)) {}
    FormatArg(std::string_view v) : _value(std::string(v)) {}

    // Writes the value with a format specifier ("", "F2", "N0", "D3"); unknown specifiers print plainly.
    void AppendTo(std::string& out, std::string_view spec) const;
    bool operator==(const FormatArg& other) const = default;

private:
    Value _value;
};

class TextFormat {
public:
    // Replaces each "{index[:spec]}" with the argument; a missing index is left as written.
    static std::string Format(std::string_view pattern, const std::vector<FormatArg>& args);

    template <typename... Args>
    static std::string Of(std::string_view pattern, Args&&... args) {
        return Format(pattern, std::vector<FormatArg>{FormatArg(std::forward<Args>(args))...});
    }

    // "1,234,567.89" style grouping of a non-negative integer part.
    static std::string GroupThousands(std::string_view digits);
};

} // namespace Engine
