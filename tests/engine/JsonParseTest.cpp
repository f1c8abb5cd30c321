// JsonParse reads plain JSON by a reader of its own and leaves the rest to the library: every text
// must come out as the very value (down to the kind of number) and the very error the library
// alone gives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/JsonParse.h"

namespace {

using Json = nlohmann::ordered_json;

// Equal down to the kind of each value (the library's == takes 1 and 1u and 1.0 for one another)
// and the bits of each number.
bool SameTree(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
    case Json::value_t::object: {
        if (a.size() != b.size()) return false;
        auto i = a.begin(), j = b.begin();
        for (; i != a.end(); ++i, ++j)
            if (i.key() != j.key() || !SameTree(*i, *j)) return false;
        return true;
    }
    case Json::value_t::array:
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameTree(a[i], b[i])) return false;
        return true;
    case Json::value_t::number_float: {
        const double x = a.get<double>(), y = b.get<double>();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    default: return a == b;
    }
}

// What the library alone makes of the text: the value, or none with its message.
bool LibraryParse(const std::string& text, Json& out, std::string& message) {
    try {
        out = Json::parse(text);
        return true;
    } catch (const Json::exception& e) {
        message = e.what();
        return false;
    }
}

TEST(JsonParse, ReadsEveryTextAsTheLibraryDoes) {
    const std::vector<std::string> texts = {
        // plain values at the top and inside
        "0", "-0", "17", "-17", "999999999999999999", "-999999999999999999", "1000000000000000000",
        "18446744073709551615", "18446744073709551616", "-9223372036854775808", "-9223372036854775809",
        "1.5", "-0.0", "0.1", "1e5", "1E+5", "2.5e-3", "1e308", "1e309", "1e-400", "4.9e-324", "123456789012345678901234.5",
        "true", "false", "null", "\"\"", " \t\r\n 42 \n",
        R"({"a":1,"b":[true,false,null],"c":{"d":"e"},"f":[],"g":{}})",
        R"([{"keyData":[1,2,3],"valueData":[{"kill":3,"minSize":0.75,"maxSize":3.4028234663852886e+38}]}])",
        // strings: escapes, UTF-8, what is not allowed
        R"("quote \" backslash \\ slash \/ \b\f\n\r\t")", "\"용사 의 이름\"", "\"\xF0\x9F\x98\x80 four bytes\"",
        R"("\u0041 and \ud83d\ude00")", "\"bad \xFF byte\"", "\"cut \xEC\x9A\"", "\"\xC0\xAF overlong\"",
        "\"\xED\xA0\x80 surrogate\"", "\"\xF4\x90\x80\x80 beyond\"", "\"tab\tinside\"", "\"\x7F delete\"", R"("\x")",
        // repeated keys keep the first place and the last value
        R"({"a":1,"b":2,"a":3})",
        // damaged texts
        "", " ", "01", "-", "1.", ".5", "+1", "1e", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "{a:1}", "[1 2]", "tru", "nul",
        "[1]]", "{\"a\":1}x", "\xEF\xBB\xBF{\"bom\":1}", "// comment\n1", "[\"open", "{\"a\":", "NaN", "[-]",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Json ours, library;
        Engine::JsonParse::Error error;
        std::string message;
        const bool read = Engine::JsonParse::Parse(text, ours, error);
        const bool libraryRead = LibraryParse(text, library, message);
        EXPECT_EQ(read, libraryRead);
        if (read && libraryRead) {
            EXPECT_TRUE(SameTree(ours, library)) << ours.dump() << " vs " << library.dump();
        }
        if (!read && !libraryRead) {
            EXPECT_EQ(error.message, message);
        }
    }
}

TEST(JsonParse, NestingIsBoundedWhicheverReaderReads) {
    for (const size_t depth : {Engine::JsonParse::MaxDepth, Engine::JsonParse::MaxDepth + 1}) {
        SCOPED_TRACE(depth);
        const std::string text = std::string(depth, '[') + std::string(depth, ']');
        Json out;
        Engine::JsonParse::Error error;
        EXPECT_EQ(Engine::JsonParse::Parse(text, out, error), depth <= Engine::JsonParse::MaxDepth);
    }
}

} // namespace
