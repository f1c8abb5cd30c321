/*
 * Exercises the CSV reader layer by layer: splitting text into lines, lines into raw cells,
 * cleaning a cell, then binding cells to the fields of a record, and last writing records back as
 * text. Expected values come from hand-written tables and, in the two differential tests, from a
 * regular-expression reference run on the same input. The binding tests share one record type
 * whose field list names the columns. Conversion failures do not stop a read; they show up as
 * captured warnings and as fields left at their defaults, so the tests inspect both.
 */
#include <gtest/gtest.h>

#include <random>

#include "RegexCsvReference.h"
#include "data/BlockTypes.h"
#include "data/CsvReader.h"
#include "engine/Log.h"

using Nuvio::CsvReader;

namespace {

// The defaults of id, ratio, name and list differ from zero or empty, so a kept default can be
// told from a converted value: an id of 7 or a list of {9} means the cell never reached the field.
struct TestRow {
    int id = 7;
    float ratio = 0.5f;
    std::string name = "none";
    std::string text;
    bool flag = false;
    Korvane::PuzzleBlockType block = Korvane::PuzzleBlockType::None;
    std::vector<int> list{9};
    std::vector<Korvane::PuzzleBlockType> blocks;
    std::vector<std::vector<int>> nested; // cannot come from a cell
    static const Engine::FieldList<TestRow>& Fields() {
        static const auto f = Engine::FieldList<TestRow>()
                                  .Add("id", &TestRow::id)
                                  .Add("ratio", &TestRow::ratio)
                                  .Add("name", &TestRow::name)
                                  .Add("text", &TestRow::text)
                                  .Add("flag", &TestRow::flag)
                                  .Add("block", &TestRow::block)
                                  .Add("list", &TestRow::list)
                                  .Add("blocks", &TestRow::blocks)
                                  .Add("nested", &TestRow::nested);
        return f;
    }
};

// Makes owning copies, since string views own nothing, and gives both sides of a comparison the
// same type.
std::vector<std::string> Strings(const std::vector<std::string_view>& views) { return {views.begin(), views.end()}; }

// Returns the cells raw, with quotes and backslashes still in them; CleanCell is a separate step
// with its own tests.
std::vector<std::string> Cells(std::string_view line) {
    std::vector<std::string_view> cells;
    CsvReader::SplitCells(line, cells);
    return Strings(cells);
}

// The capture is a member, and GoogleTest builds a new fixture for each test, so log counts start
// from zero in every test. Within one test they add up until Clear is called.
class CsvReaderTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetConsoleEnabled(false); }
    Engine::LogCapture log;
};

} // namespace

TEST_F(CsvReaderTest, EveryLineBreakKindEndsOneLine) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // A CR and an LF next to each other, in either order, make one break, while two equal
    // characters make two. Text after the last break is a line even when empty, so "a\n" gives two
    // lines and an empty text gives one.
    const Case cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\n\rb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\r\n\rb", {"a", "", "b"}},   // CR LF, then a lone CR
        {"a\n\r\nb", {"a", "", "b"}},   // LF CR, then a lone LF
        {"a\n\nb\r\rc", {"a", "", "b", "", "c"}},
        {"", {""}},
        {"a\n", {"a", ""}},
        {"\r\n", {"", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(Strings(CsvReader::SplitLines(c.text)), c.lines) << testing::PrintToString(c.text);
}

TEST_F(CsvReaderTest, CommasSplitOnlyOutsideQuotes) {
    struct Case {
        std::string line;
        std::vector<std::string> cells;
    };
    // A comma splits when an even number of quotes follows it. In a,"b,c",d the three commas have
    // 2, 1 and 0 quotes after them, so the middle one stays inside its cell.
    const Case cases[] = {
        {"a,\"b,c\",d", {"a", "\"b,c\"", "d"}},
        {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"a,", {"a", ""}},
        {"", {""}},
        {"\"[1,2,3]\",x", {"\"[1,2,3]\"", "x"}},
        {"a,\"b\"\"c,d\",e", {"a", "\"b\"\"c,d\"", "e"}},
        {"a,\"open,b", {"a,\"open", "b"}}, // one quote follows the first comma, none the second
    };
    for (const auto& c : cases) EXPECT_EQ(Cells(c.line), c.cells) << c.line;
}

TEST_F(CsvReaderTest, CleaningStripsAllOuterQuotesAndEveryBackslash) {
    struct Case {
        std::string cell, cleaned;
    };
    // Outer quotes go first, backslashes second. In \"a" the leading backslash shields the first
    // quote, so only the last is stripped and "a remains; the other order would leave a. Doubled
    // quotes inside the cell are not collapsed, and spaces stay.
    const Case cases[] = {
        {"\"a\"", "a"},       {"\"\"\"a\"\"\"", "a"}, {"\"a\"\"b\"", "a\"\"b"}, {"\"\"", ""},
        {"a\\nb", "anb"},     {"\\\"a\"", "\"a"},     {" a ", " a "},          {"\\", ""},
        {"\"\\\\\"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvReader::CleanCell(c.cell), c.cleaned) << c.cell;
}

TEST_F(CsvReaderTest, DifferentialAgainstTheRegularExpressions) {
    std::vector<std::string> corpus = {
        "a,b,c", "a,\"b,c\",d", "\"a\"\"b\",c", "\"\",x", ",,,", "\"", "\"\"\"", "a,\"b", "a\\,b", "\\\"a,b\\\"",
        " a , b ", "\"[1,2,3]\",\"[]\",", "\t,\"\t\"", "한글,\"쉼표,포함\",끝", "a,\"b\"c\"d\",e", "\"a,b\"\"c,d\"",
        "x\r\ny", "x\n\ry", "x\ry\nz", "\r\n\r\n", "\n\r\n\r", "a,\"b\r\nc\",d",
    };
    // Plus a few thousand random lines over the characters that matter.
    std::mt19937 rng(20261223);
    // A braced array has no terminating null, so sizeof minus one is 9, the last index, which
    // suits the inclusive upper bound of the distribution below.
    const char alphabet[] = {'a', 'b', ',', '"', '\\', ' ', '\r', '\n', '[', ']'};
    std::uniform_int_distribution<int> length(0, 24), pick(0, sizeof(alphabet) - 1);
    for (int i = 0; i < 3000; ++i) {
        std::string s;
        for (int n = length(rng); n > 0; --n) s += alphabet[pick(rng)];
        corpus.push_back(s);
    }
    for (const std::string& text : corpus) {
        const auto expected = RegexCsvReference::ReadCells(text);
        const auto lines = CsvReader::SplitLines(text);
        // The sizes must match before expected is indexed by line; ASSERT leaves the test here,
        // where EXPECT would go on and could read past the end.
        ASSERT_EQ(lines.size(), expected.size()) << testing::PrintToString(text);
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto cells = Cells(lines[i]);
            ASSERT_EQ(cells, expected[i]) << testing::PrintToString(text);
            for (const auto& cell : cells)
                ASSERT_EQ(CsvReader::CleanCell(cell), RegexCsvReference::Clean(cell)) << testing::PrintToString(cell);
        }
    }
}

TEST_F(CsvReaderTest, DifferentialWholeTables) {
    // Random tables bound through the same field list: the same records, field for field.
    std::mt19937 rng(7);
    // CR and LF occur both as a pair and alone, so random neighbours also form LF CR and longer
    // runs. The commas and lone quotes shift cells between columns, which tests splitting,
    // cleaning and conversion together.
    const char* pieces[] = {"1", "-2", "a", " b ", ",", "\"", "\\", "[3,4]", "\r\n", "\n", "\r", "", "x\"y"};
    std::uniform_int_distribution<int> count(0, 40), pick(0, std::size(pieces) - 1);
    for (int t = 0; t < 500; ++t) {
        std::string csv = "id,name,text,list\n";
        for (int n = count(rng); n > 0; --n) csv += pieces[pick(rng)];
        // Both readers bind through TestRow::Fields, so a difference comes from the reading and
        // not from the column mapping. Only the four columns of the header are compared; the other
        // fields have no cell to come from.
        const auto mine = CsvReader::Read<TestRow>(csv);
        const auto theirs = RegexCsvReference::Read<TestRow>(csv);
        ASSERT_EQ(mine.size(), theirs.size()) << testing::PrintToString(csv);
        for (size_t i = 0; i < mine.size(); ++i) {
            EXPECT_EQ(mine[i].id, theirs[i].id) << testing::PrintToString(csv);
            EXPECT_EQ(mine[i].name, theirs[i].name) << testing::PrintToString(csv);
            EXPECT_EQ(mine[i].text, theirs[i].text) << testing::PrintToString(csv);
            EXPECT_EQ(mine[i].list, theirs[i].list) << testing::PrintToString(csv);
        }
    }
}

TEST_F(CsvReaderTest, ReadsRecordsAndSkipsLinesWithoutFirstCell) {
    const std::string csv =
        "id,name,text\r\n"
        "1,a,\"b,c\"\r\n"
        "\r\n"
        ",ignored,row\n"
        "\"\",quotes only,is a row\r"
        "3,\"x\"\"y\",\\n\n\r"
        "4";
    const auto rows = CsvReader::ReadRecords<TestRow>(csv, "Data/Test.csv");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].record.id, 1);
    EXPECT_EQ(rows[0].record.name, "a");
    EXPECT_EQ(rows[0].record.text, "b,c");
    EXPECT_EQ(rows[0].line, 2);
    // A first cell of quotes only is a row; its empty id does not convert and keeps the default.
    EXPECT_EQ(rows[1].record.id, 7);
    EXPECT_EQ(rows[1].record.text, "is a row");
    EXPECT_EQ(rows[1].line, 5);
    EXPECT_EQ(rows[2].record.name, "x\"\"y");
    EXPECT_EQ(rows[2].record.text, "n");
    // A short line keeps the defaults of the missing columns.
    EXPECT_EQ(rows[3].record.id, 4);
    EXPECT_EQ(rows[3].record.name, "none");
    EXPECT_EQ(rows[3].line, 7);
    ASSERT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Csv Read 에러 - TestRow 타입에 id이름을 가진 property가 없습니다.\nData/Test.csv line 5, column 1"));
}

TEST_F(CsvReaderTest, ConvertsCellsByFieldType) {
    struct Case {
        std::string column, cell;
        bool converts;
    };
    // Numbers may have spaces around them and a single sign. The words inf and nan are refused,
    // though common C and C++ float parsers take them. Enum cells accept a member's name in any
    // case, or a number.
    const Case cases[] = {
        {"id", " 12 ", true},  {"id", "-3", true},     {"id", "+4", true},    {"id", "", false},
        {"id", "1.5", false},  {"id", "+-5", false},   {"id", "12a", false},  {"ratio", " 2.5e1 ", true},
        {"ratio", ".5", true}, {"ratio", "", false},   {"ratio", "inf", false}, {"ratio", "nan", false},
        {"ratio", "1,5", true}, // the comma splits the cell: "1" converts, "5" lands in the next column
        {"flag", "TRUE", true}, {"flag", "false", true}, {"flag", "1", false}, {"flag", "", false},
        {"block", "shield", true}, {"block", "2", true}, {"block", "99", true}, {"block", "Shields", false},
        {"block", "", false},
    };
    for (const auto& c : cases) {
        log.Clear();
        // The text column comes first with a filled cell; otherwise a case with an empty cell
        // would be a line without a first cell, skipped without the warning it expects.
        CsvReader::Read<TestRow>("text," + c.column + "\nx," + c.cell);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning) == 0, c.converts) << c.column << " '" << c.cell << "'";
    }
    const auto rows = CsvReader::Read<TestRow>("id,ratio,name,flag,block\n 12 , 2.5 , 12 ,True,grape\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, 12);
    EXPECT_FLOAT_EQ(rows[0].ratio, 2.5f);
    EXPECT_EQ(rows[0].name, " 12 ");
    EXPECT_TRUE(rows[0].flag);
    EXPECT_EQ(rows[0].block, Korvane::PuzzleBlockType::Grape);
    const auto numbered = CsvReader::Read<TestRow>("block\n99\n");
    EXPECT_EQ(static_cast<int>(numbered[0].block), 99); // a number no member has is kept
}

TEST_F(CsvReaderTest, ArrayCells) {
    struct Case {
        std::string cell;
        std::vector<int> list;
    };
    // An empty cell is an empty list, not a failure, so it replaces the default {9}. Empty
    // elements are dropped, and a bare value is a list of one.
    const Case cases[] = {
        {"\"[1,2,3]\"", {1, 2, 3}}, {"[]", {}}, {"", {}}, {"\"[1,,2]\"", {1, 2}}, {"5", {5}}, {"\"[ 1 , 2 ]\"", {1, 2}},
    };
    for (const auto& c : cases) {
        const auto rows = CsvReader::Read<TestRow>("id,list\n1," + c.cell);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].list, c.list) << c.cell;
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    // Elements follow the same rules as a single enum cell, so names in any case and numbers can
    // be mixed; 4 gives Grape.
    const auto enums = CsvReader::Read<TestRow>("id,blocks\n1,\"[attack1,Shield,4]\"");
    EXPECT_EQ(enums[0].blocks, (std::vector<Korvane::PuzzleBlockType>{Korvane::PuzzleBlockType::Attack1,
                                                                      Korvane::PuzzleBlockType::Shield,
                                                                      Korvane::PuzzleBlockType::Grape}));
    // One bad element rejects the whole cell; the field keeps its default.
    const auto bad = CsvReader::Read<TestRow>("id,list\n1,\"[1,x]\"");
    EXPECT_EQ(bad[0].list, std::vector<int>{9});
    // The log was not cleared, so this total also shows that the enum list above converted without
    // a warning.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

TEST_F(CsvReaderTest, UnknownHeadersWarnOnEveryLineAndKeepDefaults) {
    const auto rows = CsvReader::Read<TestRow>("id ,name,nested,extra\n1,a,x\n2,b,y,z\n", "Data/Test.csv");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 7);
    EXPECT_EQ(rows[1].name, "b");
    // Header names are not trimmed: "id " with its space matches no field, so id stays 7. Warnings
    // arise per cell, not per column: extra has a cell only in the second row and is reported
    // once, while nested, a field no cell can fill, is reported for both.
    EXPECT_EQ(log.CountContaining("TestRow 타입에 id 이름을 가진"), 2);
    EXPECT_EQ(log.CountContaining("TestRow 타입에 nested이름을 가진"), 2);
    EXPECT_EQ(log.CountContaining("TestRow 타입에 extra이름을 가진"), 1);
    EXPECT_TRUE(log.Contains("Data/Test.csv line 3, column 4"));
    // Cells beyond the header are ignored.
    const auto wide = CsvReader::Read<TestRow>("id\n1,2,3");
    EXPECT_EQ(wide[0].id, 1);
}

TEST_F(CsvReaderTest, EmptyTextAndHeaderOnly) {
    EXPECT_TRUE(CsvReader::Read<TestRow>("", "Data/Empty.csv").empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Csv Read 에러 - TestRow 타입 데이터가 비어있습니다.\nData/Empty.csv"));
    log.Clear();
    // A header without rows is a valid empty table and logs nothing, unlike an empty text, which
    // is an error.
    EXPECT_TRUE(CsvReader::Read<TestRow>("id,name\r\n").empty());
    EXPECT_TRUE(log.Lines().empty());
}

namespace {
struct WritableRow : Nuvio::ICsvWritable {
    int a = 0;
    std::string GetCsvHeader() const override { return "a"; }
    std::string ToCsv() const override { return std::to_string(a); }
};
} // namespace

TEST_F(CsvReaderTest, WriteListsHeaderThenLines) {
    std::vector<WritableRow> rows(2);
    rows[1].a = 5;
    EXPECT_EQ(CsvReader::Write(rows), "a\n0\n5\n");
    // Without rows not even the header is written, and the call logs one error. GetCsvHeader is an
    // instance method, so it needs a row to be called on.
    EXPECT_EQ(CsvReader::Write(std::vector<WritableRow>{}), "");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}
