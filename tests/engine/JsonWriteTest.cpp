// The text written straight from values must be the very text their JSON dumps to: saves are
// stored in it and checked against it, so one differing byte would change every stored record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/FieldList.h"
#include "engine/JsonWrite.h"

namespace {

// The reference text: -1 gives one line without added spaces, false leaves non-ASCII characters as
// UTF-8, and the replace handler puts U+FFFD in place of invalid bytes. The default handler would
// throw on the broken strings used below.
std::string Dumped(const Engine::Json& json) { return json.dump(-1, ' ', false, Engine::Json::error_handler_t::replace); }

template <typename T>
std::string Written(const T& value) {
    std::string text;
    Engine::ValueToText(value, text);
    return text;
}

// The long way round, by building the JSON value and dumping it. Tests compare it with Written, so
// the expected texts need not be spelled out by hand.
template <typename T>
std::string ThroughJson(const T& value) {
    Engine::Json json;
    Engine::FieldCodec<T>::ToJson(value, json);
    return Dumped(json);
}

TEST(JsonWrite, NumbersAsTheirJsonDumps) {
    const double inf = std::numeric_limits<double>::infinity();
    // JSON has no infinity or NaN, and the library dumps them as null; the direct writer has to do
    // the same. The others cover the sign of zero, exponents and both ends of the double range.
    for (const double v : {0.0, -0.0, 1.0, -1.5, 0.1, 1.0 / 3.0, 1e21, 1e-7, 123456789.125, 5e-324, 1.7976931348623157e308,
                           -2.2250738585072014e-308, inf, -inf, std::nan("")}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(Written(v), ThroughJson(v));
    }
    // A float is written by its value as a double, as its JSON holds it.
    for (const float v : {0.1f, -0.0f, 3.4028235e38f, 1e-45f, 16777217.0f, 2.5f, std::numeric_limits<float>::infinity()}) {
        // 0.1f widened to a double is 0.10000000149011612, so those digits are expected and not
        // 0.1.
        SCOPED_TRACE(v);
        EXPECT_EQ(Written(v), ThroughJson(v));
    }
    for (const std::int64_t v : {std::int64_t{0}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::min(),
                                 std::numeric_limits<std::int64_t>::max()})
        EXPECT_EQ(Written(v), ThroughJson(v));
    EXPECT_EQ(Written(std::numeric_limits<std::uint64_t>::max()), ThroughJson(std::numeric_limits<std::uint64_t>::max()));
    // Both types are character types underneath; they have to come out as the numbers 255 and
    // -128, not as characters.
    EXPECT_EQ(Written(std::uint8_t{255}), ThroughJson(std::uint8_t{255}));
    EXPECT_EQ(Written(std::int8_t{-128}), ThroughJson(std::int8_t{-128}));
    EXPECT_EQ(Written(true), "true");
    // std::vector<bool> hands out proxies instead of bool references, so it is checked apart from
    // other lists.
    EXPECT_EQ(Written(std::vector<bool>{true, false}), "[true,false]");
}

TEST(JsonWrite, StringsAsTheirJsonDumps) {
    // The string with a NUL is given its length of 12, since a plain literal would end at the NUL.
    // The damaged UTF-8 differs in kind: a stray byte, a sequence cut in the middle or at the end,
    // and an overlong form.
    const std::vector<std::string> cases = {
        "",
        "plain text 123 ~!@#$%^&*()",
        "quote \" and backslash \\",
        "line\nbreak\ttab\r\b\f",
        std::string("nul \0 inside", 12),
        "\x01\x1f control",
        "\x7f delete",
        "용사 의 이름",
        "bad \xff byte",
        "cut \xEC\x9A sequence",
        "\xC0\xAF overlong",
        "end on lead \xE2",
    };
    for (const std::string& s : cases) {
        SCOPED_TRACE(s);
        EXPECT_EQ(Written(s), ThroughJson(s));
    }
}

// No names are registered for this enum here, unlike Kind in the field list test, and 200 does not
// fit a signed byte.
enum class Side : std::uint8_t { Left = 1, Right = 200 };

struct Inner {
    float x = 0;
    std::vector<std::string> tags;
    static const Engine::FieldList<Inner>& Fields() {
        static const auto f = Engine::FieldList<Inner>().Add("x", &Inner::x).Add("tags", &Inner::tags);
        return f;
    }
};

// Gathers the shapes a record can nest: an enum, a list of records, a single record and a list
// left empty. The last key has quotes in it, so keys need escaping as well as values.
struct Outer {
    int id = 0;
    Side side = Side::Left;
    std::vector<Inner> inner;
    Inner one;
    std::vector<int> empty;
    std::string name;
    static const Engine::FieldList<Outer>& Fields() {
        static const auto f = Engine::FieldList<Outer>()
                                  .Add("id", &Outer::id)
                                  .Add("side", &Outer::side)
                                  .Add("inner", &Outer::inner)
                                  .Add("one", &Outer::one)
                                  .Add("empty", &Outer::empty)
                                  .Add("name \"quoted\"", &Outer::name);
        return f;
    }
};

// Two fields of one name: the later one's value stands in the earlier one's place.
struct Twice {
    int a = 1;
    int b = 2;
    int c = 3;
    static const Engine::FieldList<Twice>& Fields() {
        static const auto f = Engine::FieldList<Twice>().Add("a", &Twice::a).Add("b", &Twice::b).Add("a", &Twice::c);
        return f;
    }
};

TEST(JsonWrite, RecordsAsTheirJsonDumps) {
    Outer o;
    o.id = -7;
    o.side = Side::Right;
    o.inner = {{0.25f, {"a", "b\n"}}, {-1e30f, {}}};
    o.one = {std::nanf(""), {"용"}};
    // The lone 0xFF is not UTF-8, so the replacement rule is also tried inside a record.
    o.name = "x\xff";
    std::string text;
    Engine::RecordToText(o, text);
    EXPECT_EQ(text, Dumped(Engine::RecordToJson(o)));

    // A record with nothing set: its empty lists and empty name must match the dump too.
    Outer none;
    text.clear();
    Engine::RecordToText(none, text);
    EXPECT_EQ(text, Dumped(Engine::RecordToJson(none)));

    text.clear();
    Engine::RecordToText(Twice{}, text);
    EXPECT_EQ(text, Dumped(Engine::RecordToJson(Twice{})));
    // Comparing the two writers alone would miss a mistake they share, so the text is also fixed:
    // c's 3 stands under "a", ahead of b.
    EXPECT_EQ(text, R"({"a":3,"b":2})");
}

TEST(JsonWrite, ListElementsAreFoundWhereTheyAreWritten) {
    Outer o;
    o.inner = {{1, {"p"}}, {2, {}}, {3, {"q", "r"}}};
    const auto* field = Outer::Fields().Find("inner");
    // Text already in the buffer shows that toText appends, and that the spans count from the
    // start of the whole buffer, not of the list.
    std::string text = "lead ";
    std::vector<Engine::TextSpan> elements;
    field->toText(o, text, &elements);
    // The loop uses each index on o.inner as well, so a wrong count has to end the test here.
    ASSERT_EQ(elements.size(), 3u);
    for (size_t i = 0; i < elements.size(); ++i) {
        std::string alone;
        Engine::RecordToText(o.inner[i], alone);
        // A span covers exactly one element's own text, without the commas or brackets around it.
        EXPECT_EQ(text.substr(elements[i].start, elements[i].size), alone);
    }
    // 5 is the length of "lead ", so this compares the list alone.
    EXPECT_EQ(text.substr(5), Dumped(Engine::RecordToJson(o)["inner"]));
}

} // namespace
