// Writes JSON text straight from values, byte for byte as the saves' dump of the same value writes
// it (`dump(-1, ' ', false, error_handler_t::replace)`: no spaces, UTF-8 kept, a byte that is not
// UTF-8 replaced): saves write their records through it without building a JSON tree first.
//
// Only what is plain is written here: whole numbers, numbers (the shortest text that reads back,
// "null" for one that is not finite), true and false, and strings of printable ASCII without a
// quote or a backslash. Any other string, and any tree, is handed to the library's own writer, so
// the two can never disagree on escapes or replaced bytes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

class JsonWrite {
public:
    static void Integer(std::int64_t value, std::string& out);
    static void Unsigned(std::uint64_t value, std::string& out);
    static void Number(double value, std::string& out);
    static void Bool(bool value, std::string& out) { out += value ? "true" : "false"; }
    static void String(std::string_view value, std::string& out);
    // Any value, by the library's writer.
    static void Value(const nlohmann::ordered_json& value, std::string& out);
};

} // namespace Engine
