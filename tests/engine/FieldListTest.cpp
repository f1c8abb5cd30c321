/*
 * Drives one record type through its field list both ways: cell texts are read into single fields,
 * then the whole record goes to JSON and back into a fresh record.
 */
#include <gtest/gtest.h>

#include "engine/FieldList.h"

namespace {
enum class Kind { Attack1 = 0, Shield = 2 };
}
KORVANE_ENUM_NAMES(Kind, {"Attack1", Kind::Attack1}, {"Shield", Kind::Shield})

namespace {
struct Row {
    int id = 0;
    float hp = 1.5f;
    Kind kind = Kind::Attack1;
    std::vector<int> list;
    std::string name;
    static const Engine::FieldList<Row>& Fields() {
        static const auto f = Engine::FieldList<Row>()
                                  .Add("id", &Row::id)
                                  .Add("hp", &Row::hp)
                                  .Add("kind", &Row::kind)
                                  .Add("list", &Row::list)
                                  .Add("name", &Row::name);
        return f;
    }
};
} // namespace

TEST(FieldList, ReadsCellsAndRoundTripsJson) {
    Row r;
    std::string err;
    const auto& f = Row::Fields();
    EXPECT_TRUE(f.Find("id")->fromText(r, " 12 ", err));
    EXPECT_TRUE(f.Find("kind")->fromText(r, "shield", err));
    // Cell lists are looser than JSON: the empty place between the commas is skipped, so [1,,2]
    // gives 1 and 2.
    EXPECT_TRUE(f.Find("list")->fromText(r, "[1,,2]", err));
    // An empty cell is refused for a number, and the field keeps the 1.5 it had.
    EXPECT_FALSE(f.Find("hp")->fromText(r, "", err));
    EXPECT_EQ(r.id, 12);
    EXPECT_EQ(r.kind, Kind::Shield);
    EXPECT_EQ(r.list, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(r.hp, 1.5f);
    auto j = Engine::RecordToJson(r);
    // The first field added must be the first key.
    EXPECT_EQ(j.begin().key(), "id");
    Row back;
    ASSERT_TRUE(Engine::RecordFromJson(j, back, err)) << err;
    EXPECT_EQ(back.list, r.list);
    EXPECT_EQ(back.kind, Kind::Shield);
}
