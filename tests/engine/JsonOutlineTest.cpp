// The outline vouches for a text only when the parser takes it whole, and its member texts parse
// to what the whole document holds: a part read alone must be that part.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/JsonOutline.h"

using Engine::JsonOutline;
using nlohmann::json;

namespace {

// What the game's readers do with a text: parse it whole, no exceptions.
json Parsed(std::string_view text) { return json::parse(text, nullptr, false); }

// When the outline vouches, every root member and every noted inner member parses alone to
// what the whole document holds under its key (the last one written).
void ExpectPartsMatchTheWhole(const JsonOutline& outline, std::string_view text) {
    const json whole = Parsed(text);
    ASSERT_FALSE(whole.is_discarded()) << text;
    for (const JsonOutline::Member& m : outline.Members()) {
        if (outline.Last(m.key) != &m) continue;
        ASSERT_TRUE(whole.contains(m.key)) << m.key;
        EXPECT_EQ(Parsed(m.value), whole.at(m.key)) << m.key;
        for (size_t i = 0; i < m.members.size(); ++i) {
            const JsonOutline::Member& inner = m.members[i];
            const bool last = std::none_of(m.members.begin() + static_cast<long>(i) + 1, m.members.end(),
                                           [&](const JsonOutline::Member& later) { return later.key == inner.key; });
            if (!last) continue;
            EXPECT_EQ(Parsed(inner.value), whole.at(m.key).at(inner.key)) << inner.key;
        }
    }
}

} // namespace

TEST(JsonOutlineTest, NotesTheMembersOfTheRootAndOfTheObjectsAskedFor) {
    const std::string text = R"( {"a": [1, {"x": 2}], "s": {"k1": {"v": -0.5e+3}, "k\"2": "t\u00e9"}, "n": null} )";
    JsonOutline outline;
    ASSERT_TRUE(outline.Read(text, {"s"}));
    ASSERT_EQ(outline.Members().size(), 3u);
    EXPECT_EQ(outline.Members()[0].kind, JsonOutline::Kind::Array);
    EXPECT_EQ(outline.Members()[0].value, R"([1, {"x": 2}])");
    EXPECT_TRUE(outline.Members()[0].members.empty()) << "not asked for";
    const JsonOutline::Member* s = outline.Last("s");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->members.size(), 2u);
    EXPECT_EQ(s->members[0].key, "k1");
    EXPECT_EQ(s->members[0].value, R"({"v": -0.5e+3})");
    EXPECT_EQ(s->members[1].key, "k\"2") << "keys are decoded";
    EXPECT_EQ(s->members[1].kind, JsonOutline::Kind::String);
    EXPECT_EQ(outline.Last("n")->kind, JsonOutline::Kind::Literal);
    EXPECT_EQ(outline.Last("none"), nullptr);
    ExpectPartsMatchTheWhole(outline, text);
}

TEST(JsonOutlineTest, VouchesOnlyForWhatTheParserTakesAsItIs) {
    struct Case {
        std::string text;
        bool vouched;
    } cases[] = {
        {R"({})", true},
        {R"({"a": "가나 \u0041 \/ \n"})", true},
        {"{\"a\": \"\xF0\x9F\x98\x80\"}", true},
        {R"({"a": 0, "b": -0.0, "c": 1E+99, "d": true, "e": false})", true},
        {R"({"a": 1, "a": 2})", true},
        // not JSON
        {"", false}, {"   ", false}, {"[]", false}, {"\"a\"", false}, {R"({"a": 1,})", false}, {R"({"a": [1,]})", false},
        {R"({"a": 01})", false}, {R"({"a": 1.})", false}, {R"({"a": .5})", false}, {R"({"a": +1})", false},
        {R"({"a": 1e})", false}, {R"({"a": tru})", false}, {R"({"a": nul})", false}, {R"({"a": truex})", false},
        {R"({"a" 1})", false}, {R"({a: 1})", false}, {R"({"a": 'x'})", false}, {R"({"a": "\x"})", false},
        {R"({"a": "\u12G4"})", false}, {"{\"a\": \"tab\there\"}", false}, {R"({"a": 1} {})", false},
        {R"({"a": 1}})", false}, {R"({"a": "open)", false}, {"{\"a\": 1", false}, {"{\"a\": 1} // note", false},
        {"{\"a\": \"\xC0\x80\"}", false}, {"{\"a\": \"\xED\xA0\x80\"}", false}, {"{\"a\": \"\xF4\x90\x80\x80\"}", false},
        {"{\"a\": \"\xE0\x80\xAF\"}", false}, {"{\"a\": \"\x80\"}", false}, {"{\"a\": \"\xC3\"}", false},
        // JSON the parser takes, left to it: a byte order mark, NUL, surrogates, numbers near a double's limits
        {"\xEF\xBB\xBF{}", false}, {std::string("{}\0", 3), false}, {R"({"a": "\ud83d\ude00"})", false},
        {R"({"a": 1e308})", false}, {R"({"a": 1e999})", false}, {"{\"a\": " + std::string(300, '1') + "}", false},
        {std::string(300, '[') + std::string(300, ']'), false},
        {"{\"a\": " + std::string(300, '[') + std::string(300, ']') + "}", false},
    };
    for (const Case& c : cases) {
        JsonOutline outline;
        EXPECT_EQ(outline.Read(c.text, {"a"}), c.vouched) << c.text;
        if (c.vouched) ExpectPartsMatchTheWhole(outline, c.text);
    }
}

// Texts damaged at random, byte by byte: whatever the outline vouches for parses, part by part.
TEST(JsonOutlineTest, DamagedTextsAreNeverVouchedFor) {
    const std::string seed = R"({"instruments": {"p": {"wave": "square", "attack": 0.002, "filter": {"type": "lowpass"}}},
  "sounds": {"Sound/A": {"peak": 0.5, "parts": [{"instrument": "p", "notes": [{"at": 0, "note": "C5", "repeat": 3}]}]},
             "Sound/B": {"loop": true, "parts": [{"notes": [{"freq": 440.25, "toFreq": -1e-3}]}]}, "소리": null}})";
    const char pieces[] = {'{', '}', '[', ']', '"', ',', ':', '\\', 'u', '0', '9', '-', '.', 'e', ' ', '\n', 't', 'x', '\x01', '\xC3', '\xA9', '\xFF'};
    std::mt19937 random(7);
    int vouched = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = seed;
        for (int edits = 1 + static_cast<int>(random() % 3); edits > 0; --edits) {
            const size_t at = random() % text.size();
            switch (random() % 3) {
            case 0: text[at] = pieces[random() % sizeof pieces]; break;
            case 1: text.erase(at, 1 + random() % 3); break;
            default: text.insert(at, 1, pieces[random() % sizeof pieces]); break;
            }
        }
        JsonOutline outline;
        if (!outline.Read(text, {"instruments", "sounds"})) continue;
        ++vouched;
        ExpectPartsMatchTheWhole(outline, text);
    }
    EXPECT_GT(vouched, 100) << "some edits keep the text JSON (inside strings, numbers, spaces)";
}
