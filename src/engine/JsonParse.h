// The one way the game parses JSON it did not write itself this run (tables, layouts, saves):
// every failure is an error value, never an exception, and the nesting is bounded before the
// text is parsed, so walks over the document (which recurse) cannot run out of stack. Numbers
// beyond the range of a double are refused like any other syntax error.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

class JsonParse {
public:
    // Deeper than any file of ours nests (layouts reach about ten).
    static constexpr size_t MaxDepth = 100;

    struct Error {
        std::string message;
        size_t byte = 0; // offset of the problem in the text
    };

    static bool Parse(std::string_view text, nlohmann::json& out, Error& error);
    static bool Parse(std::string_view text, nlohmann::ordered_json& out, Error& error);

    // The deepest nesting of arrays and objects, stopping once it passes `limit`; `at` is where
    // it did (strings are skipped, so brackets inside them do not count).
    static size_t Depth(std::string_view text, size_t limit, size_t& at);
};

} // namespace Engine
