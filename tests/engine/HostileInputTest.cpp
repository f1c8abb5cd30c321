// Values and files no honest save or table holds: numbers beyond their type, nesting deeper
// than any file of ours, counts at the top of their range, files that are no files.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/AtomicFile.h"
#include "engine/FieldList.h"
#include "engine/JsonParse.h"
#include "engine/KeyFileName.h"
#include "engine/Log.h"
#include "engine/Obscured.h"
#include "engine/TextFormat.h"

namespace {

struct FloatRow {
    float size = 1.0f;
    double weight = 1.0;
    static const Engine::FieldList<FloatRow>& Fields() {
        static const auto f = Engine::FieldList<FloatRow>().Add("size", &FloatRow::size).Add("weight", &FloatRow::weight);
        return f;
    }
};

// The process id in the name keeps test runs going on at the same time out of each other's files.
std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("korvane_hostile_" + std::to_string(::getpid()) + "_" + name);
}

} // namespace

TEST(HostileInput, NumbersBeyondADoubleAreAParseErrorNotAnException) {
    // Both the ordered and the plain JSON type are tried, since Parse is called with either and
    // must refuse without throwing.
    for (const char* text : {"1e400", "[1e999]", R"({"ratio": -1e999})", "{\"a\":[[[1e400]]]}"}) {
        nlohmann::ordered_json ordered;
        nlohmann::json plain;
        Engine::JsonParse::Error error;
        EXPECT_FALSE(Engine::JsonParse::Parse(text, ordered, error)) << text;
        EXPECT_NE(error.message.find("overflow"), std::string::npos) << error.message;
        // The first '-' or '1' in each text is where its number begins: for the ratio text that is
        // byte 10, the minus sign.
        EXPECT_EQ(error.byte, std::string_view(text).find_first_of("-1")) << text; // where the number starts
        EXPECT_FALSE(Engine::JsonParse::Parse(text, plain, error)) << text;
    }
    nlohmann::json ok;
    Engine::JsonParse::Error error;
    // 1.7e308 still fits a double, whose top is about 1.797e308, and the unclosed brackets are
    // string content.
    EXPECT_TRUE(Engine::JsonParse::Parse(R"({"a":1.7e308,"b":"[[[["})", ok, error));
}

TEST(HostileInput, NestingDeeperThanAnyFileOfOursIsRefusedBeforeParsing) {
    const size_t limit = Engine::JsonParse::MaxDepth;
    const auto nest = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    nlohmann::json out;
    Engine::JsonParse::Error error;
    EXPECT_TRUE(Engine::JsonParse::Parse(nest(limit), out, error));
    EXPECT_FALSE(Engine::JsonParse::Parse(nest(limit + 1), out, error));
    // The allowed brackets fill bytes 0 to limit - 1, so the first one too many stands at byte
    // limit.
    EXPECT_EQ(error.byte, limit);
    EXPECT_FALSE(Engine::JsonParse::Parse(nest(10000), out, error));
    EXPECT_NE(error.message.find("nested deeper"), std::string::npos);
    // Brackets inside strings (escaped quotes included) are text, not nesting.
    const std::string inString = "[\"\\\"" + std::string(500, '[') + "\"]";
    EXPECT_TRUE(Engine::JsonParse::Parse(inString, out, error)) << error.message;
}

TEST(HostileInput, AFloatFieldRefusesWhatAFloatCannotHold) {
    struct Case {
        const char* json;
        bool reads;
    };
    // The float's top is about 3.4028e38, so 3.4e38 reads and -3.5e38 does not. Too small is no
    // fault: 1e-50 is below the least float but still reads. 1e300 reads because weight is a
    // double.
    for (const Case& c : std::vector<Case>{{R"({"size":1e39})", false},
                                           {R"({"size":-3.5e38})", false},
                                           {R"({"size":3.4e38})", true},
                                           {R"({"weight":1e300})", true},
                                           {R"({"size":1e-50})", true}}) {
        FloatRow row;
        std::string error;
        EXPECT_EQ(Engine::RecordFromJson(nlohmann::ordered_json::parse(c.json), row, error), c.reads) << c.json;
        if (!c.reads) {
            EXPECT_NE(error.find("size: number beyond the range"), std::string::npos) << error;
            // A refused number must not leave an infinity behind in the record.
            EXPECT_TRUE(std::isfinite(row.size));
        }
    }
    float cell = 0;
    std::string error;
    // Cell text goes through the codec rather than the JSON reader, so the same range rule is
    // checked there too. The double below takes the very text the float refuses.
    EXPECT_FALSE(Engine::FieldCodec<float>::FromText("1e39", cell, error));
    EXPECT_NE(error.find("beyond the range"), std::string::npos);
    double wide = 0;
    EXPECT_TRUE(Engine::FieldCodec<double>::FromText("1e39", wide, error));
}

TEST(HostileInput, ObscuredCountsStopAtTheEndsOfTheirRange) {
    Engine::Obscured<int> coins{2147483600};
    // The true sum, 2147483700, is past the int maximum of 2147483647. Plain int addition would
    // overflow, which is undefined in C++; the count stays at the top instead.
    coins += 100;
    EXPECT_EQ(coins.Get(), std::numeric_limits<int>::max());
    Engine::Obscured<int> debt{std::numeric_limits<int>::min() + 5};
    debt -= 10;
    EXPECT_EQ(debt.Get(), std::numeric_limits<int>::min());
    // Adding a negative amount moves downwards, so += has to hold at the lower end as well as the
    // upper.
    debt += -1;
    EXPECT_EQ(debt.Get(), std::numeric_limits<int>::min());
    Engine::Obscured<std::uint32_t> small{3};
    // Plain unsigned arithmetic would wrap 3 - 5 round to 4294967294; the count stops at 0.
    small -= 5;
    EXPECT_EQ(small.Get(), 0u);
    // Away from the ends the arithmetic is ordinary: 40 + 2 - 1 + 1 = 42.
    Engine::Obscured<int> plain{40};
    plain += 2;
    plain -= 1;
    ++plain;
    EXPECT_EQ(plain.Get(), 42);
}

TEST(HostileInput, TheDFormatWritesNumbersBeyondLongLongWithoutConverting) {
    using Engine::TextFormat;
    // 1e19 is above the long long maximum of 9223372036854775807, and converting such a double to
    // long long is undefined, so the digits must come from the double itself.
    EXPECT_EQ(TextFormat::Of("{0:D}", 1e19), "10000000000000000000");
    EXPECT_EQ(TextFormat::Of("{0:D}", -1e19), "-10000000000000000000");
    // The fraction is dropped, not rounded, and the 3 pads with zeros: 7.9 becomes 7, then 007.
    EXPECT_EQ(TextFormat::Of("{0:D3}", 7.9), "007");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold. The literal is already
    // 9007199254740992 before it reaches the format.
    EXPECT_EQ(TextFormat::Of("{0:D}", 9007199254740993.0), "9007199254740992");
    EXPECT_EQ(TextFormat::Of("{0:D}", std::numeric_limits<double>::infinity()), "inf");
}

TEST(HostileInput, OnlyFileNamesTheStoreWritesDecodeToKeys) {
    const std::string longest(Engine::KeyFileName::MaxLength, 'a');
    EXPECT_EQ(Engine::KeyFileName::Decode(longest), longest);
    EXPECT_EQ(Engine::KeyFileName::Encode(longest), longest);
    // Longer names: the key could be listed, but neither read nor deleted through Encode.
    EXPECT_EQ(Engine::KeyFileName::Decode(longest + "a"), std::nullopt);
    // The length that counts is that of the file name as written: MaxLength - 1 letters and the
    // three characters of %20 make MaxLength + 2, though the decoded key would have just
    // MaxLength.
    EXPECT_EQ(Engine::KeyFileName::Decode(std::string(Engine::KeyFileName::MaxLength - 1, 'b') + "%20"), std::nullopt);
}

TEST(HostileInput, AFifoOrAnOversizedFileIsNotReadAndNothingWaits) {
    // The capture has to be in place before the reads below, because the last check looks for the
    // error they log.
    Engine::LogCapture log;
    Engine::Log::SetConsoleEnabled(false);
    const auto fifo = TempPath("fifo");
    // mkfifo fails when the path already exists, so a leftover from an earlier run goes first.
    std::filesystem::remove(fifo);
    // Opening a FIFO to read normally waits for a writer, and none ever comes here. A Read that
    // simply opened the path would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(Engine::AtomicFile::Read(fifo), std::nullopt); // before the mend: blocked for ever
    std::filesystem::remove(fifo);

    const auto big = TempPath("big");
    ASSERT_TRUE(Engine::AtomicFile::Write(big, std::string(4096, 'x')));
    // The limit is inclusive: 4096 bytes pass a limit of 4096, and a limit of 4095 refuses the
    // whole file rather than cutting it short.
    EXPECT_EQ(Engine::AtomicFile::Read(big, 4096)->size(), 4096u);
    EXPECT_EQ(Engine::AtomicFile::Read(big, 4095), std::nullopt);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "larger than any"));
    std::filesystem::remove(big);
}
