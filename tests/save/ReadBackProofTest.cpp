// The read-back check proven field by field: the text is the whole record's stored text, a field
// proven once is not proven again, and a changed field is refused exactly as the whole record's
// check refuses it (a proven neighbour or an earlier proof of the field never lets it through).
#include <gtest/gtest.h>

#include <limits>

#include "SaveFixture.h"
#include "save/GameSave.h"

using namespace Korvane;

namespace {

// A nested record whose reading keeps at most three ids, as a record that mends what it reads does.
struct Cargo {
    float weight = 0.0f;
    std::vector<int> ids;
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {
        if (ids.size() > 3) ids.resize(3);
    }
    static const Engine::FieldList<Cargo>& Fields() {
        static const auto list = Engine::FieldList<Cargo>().Add("weight", &Cargo::weight).Add("ids", &Cargo::ids);
        return list;
    }
};

// Each test has a record type of its own (N), so no proof made by another test is remembered.
template <int N>
struct Crate {
    int count = 0;
    std::string label;
    std::vector<Cargo> cargo;
    double ratio = 0.0;
    static const Engine::FieldList<Crate>& Fields() {
        static const auto list = Engine::FieldList<Crate>()
                                     .Add("count", &Crate::count)
                                     .Add("label", &Crate::label)
                                     .Add("cargo", &Crate::cargo)
                                     .Add("ratio", &Crate::ratio);
        return list;
    }
    static constexpr int FormatVersion = 3;
    static const std::vector<Save::RecordMigration>& Migrations() {
        static const std::vector<Save::RecordMigration> steps(3, &Save::RecordFormat::Unchanged);
        return steps;
    }
};

// The same fields with a step of its own, which sees them all: proven whole.
struct HookedCrate : Crate<0> {
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {}
    static const Engine::FieldList<HookedCrate>& Fields() {
        static const auto list = Engine::FieldList<HookedCrate>()
                                     .Add("count", &HookedCrate::count)
                                     .Add("label", &HookedCrate::label)
                                     .Add("cargo", &HookedCrate::cargo);
        return list;
    }
};

template <typename T>
void FillCrate(T& crate) {
    crate.count = -17;
    crate.label = "상자 \"A\"\\\n\x01 \xff end"; // quotes, escapes, a control character and a byte that is not UTF-8
    crate.cargo = {Cargo{0.1f, {1, 2}}, Cargo{-3.5e-7f, {}}};
    if constexpr (requires { crate.ratio; }) crate.ratio = 1.0 / 3.0;
}

class ReadBackProofTest : public SaveFixture {};

} // namespace

TEST_F(ReadBackProofTest, TheCheckedTextIsTheStoredTextEveryTime) {
    Crate<1> crate;
    FillCrate(crate);
    HookedCrate hooked;
    FillCrate(hooked);
    UserPlayData play;
    play.IncreaseItem(Inventory::Item_Coin, 1234, true);
    play.monsterBook.GetOrCreateRecord(5).minSize = 0.25f;
    play.tutorial.SetCompleted(static_cast<Tutorial::TutorialType>(2));
    ASSERT_TRUE(Save::ReadBackProof<Crate<1>>::FieldWise());
    ASSERT_TRUE(Save::ReadBackProof<UserPlayData>::FieldWise());
    EXPECT_FALSE(Save::ReadBackProof<HookedCrate>::FieldWise());
    // Twice each: the second check finds every field proven.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(GameSave::CheckedStoredText(crate), GameSave::ToStoredText(crate)) << pass;
        EXPECT_EQ(GameSave::CheckedStoredText(hooked), GameSave::ToStoredText(hooked)) << pass;
        EXPECT_EQ(GameSave::CheckedStoredText(play), GameSave::ToStoredText(play)) << pass;
    }
    Crate<2> empty;
    EXPECT_EQ(GameSave::CheckedStoredText(empty), GameSave::ToStoredText(empty));
    EXPECT_EQ(GameSave::CheckedStoredText(empty), R"({"formatVersion":3,"count":0,"label":"","cargo":[],"ratio":0.0})");
}

TEST_F(ReadBackProofTest, AFieldChangedToAValueWithNoJsonFormIsRefusedThoughItsOldTextWasProven) {
    Crate<3> crate;
    FillCrate(crate);
    const auto proven = GameSave::CheckedStoredText(crate);
    ASSERT_TRUE(proven);
    for (const double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        crate.ratio = bad;
        // A refusal is not remembered as a proof: the second try is refused too.
        EXPECT_FALSE(GameSave::CheckedStoredText(crate));
        EXPECT_FALSE(GameSave::CheckedStoredText(crate));
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "does not read back: ratio: expected a number"));
    crate.ratio = 1.0 / 3.0;
    EXPECT_EQ(GameSave::CheckedStoredText(crate), proven);
}

TEST_F(ReadBackProofTest, ANestedRecordThatReadsBackDifferentlyIsRefusedWholeOrFieldWise) {
    Crate<4> crate;
    HookedCrate hooked;
    FillCrate(crate);
    FillCrate(hooked);
    ASSERT_TRUE(GameSave::CheckedStoredText(crate));
    ASSERT_TRUE(GameSave::CheckedStoredText(hooked));
    crate.cargo[1].ids = {1, 2, 3, 4};
    hooked.cargo[1].ids = {1, 2, 3, 4};
    EXPECT_FALSE(GameSave::CheckedStoredText(crate));
    EXPECT_FALSE(GameSave::CheckedStoredText(hooked));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "does not read back as it was written: {\"formatVersion\":3,\"count\":-17"));
    // A field that does not read at all is the reason given, before one that reads differently.
    crate.count = 5;
    crate.ratio = std::numeric_limits<double>::infinity();
    log.Clear();
    EXPECT_FALSE(GameSave::CheckedStoredText(crate));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "does not read back: ratio:"));
}

TEST_F(ReadBackProofTest, EachElementOfAListIsProvenOnItsOwn) {
    Crate<5> crate;
    FillCrate(crate);
    ASSERT_TRUE(GameSave::CheckedStoredText(crate));
    // Elements proven before, in another order and with one more: still the whole text.
    crate.cargo = {crate.cargo[1], crate.cargo[0], Cargo{2.0f, {9}}};
    EXPECT_EQ(GameSave::CheckedStoredText(crate), GameSave::ToStoredText(crate));
    // One element with no JSON form among proven ones is refused, however often it is tried.
    crate.cargo[1].weight = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(GameSave::CheckedStoredText(crate));
    EXPECT_FALSE(GameSave::CheckedStoredText(crate));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "does not read back: cargo: weight: expected a number"));
    // The first element that does not read is the reason, before an earlier one that reads differently.
    crate.cargo[0].ids = {1, 2, 3, 4};
    log.Clear();
    EXPECT_FALSE(GameSave::CheckedStoredText(crate));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "does not read back: cargo: weight:"));
    crate.cargo[1].weight = 1.0f;
    log.Clear();
    EXPECT_FALSE(GameSave::CheckedStoredText(crate));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "does not read back as it was written"));
    crate.cargo[0].ids = {1, 2, 3};
    EXPECT_EQ(GameSave::CheckedStoredText(crate), GameSave::ToStoredText(crate));
}

// A play data record proven at its last save, then damaged in the store: the profile list's
// check of every record parses what the store holds, not what was proven.
TEST_F(ReadBackProofTest, AProvenPlayDataDamagedInTheStoreIsFlaggedAtTheNextListSave) {
    ASSERT_TRUE(GameSave::CreateNewProfile("Mina"));
    ASSERT_TRUE(GameSave::CreateNewProfile("Juno"));
    ASSERT_TRUE(GameSave::ChooseProfile("Mina"));
    ASSERT_TRUE(GameSave::LoadCurrentUserPlayData());
    ASSERT_TRUE(GameSave::SaveCurrentUserPlayData());
    EXPECT_FALSE(Profile("Mina").damaged);
    const std::string key = Profile("Mina").GetPlayDataFileName();
    const std::string proven = Stored(key);
    ASSERT_TRUE(Store().Set(key, proven.substr(0, proven.size() - 1)));
    ASSERT_TRUE(GameSave::ChooseProfile("Juno"));
    EXPECT_TRUE(Profile("Mina").damaged);
    ASSERT_TRUE(Store().Set(key, proven));
    ASSERT_TRUE(GameSave::ChooseProfile("Mina"));
    EXPECT_FALSE(Profile("Mina").damaged);
}
