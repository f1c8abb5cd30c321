/*
 * Checks the short number formats shown to players and the filling in of named parameters in
 * localized texts. The number test compares a table of calls with the strings they must give. The
 * localization tests load a small CSV table, look up its keys through KorvaneLocalization, and
 * change the static source functions that supply the player, spot, day and room. Those functions
 * are emptied before and after each localization test.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "framework/localization/KorvaneLocalization.h"
#include "framework/localization/Korvane_String.h"

using namespace Nuvio;

TEST(Korvane_String, NumberFormats) {
    // The two families switch units at different points. ToSimpleAssetString needs more than 1000
    // and writes a small k, while the count formats switch at 1000 and write a capital K. The unit
    // is chosen before rounding: 999,999 / 1000 = 999.999 becomes "x1000.00K" and not "x1.00M".
    // Negative numbers choose the unit by size, so -1500 gives "-1.50K". The unsigned
    // 4,000,000,000 does not fit in a signed 32-bit int and must not turn negative.
    const std::pair<std::string, std::string> cases[] = {
        {Korvane_String::ToLevelString(7), "Lv7"},
        {Korvane_String::ToSimpleAssetString(999), "999"},
        {Korvane_String::ToSimpleAssetString(1000), "1000"},
        {Korvane_String::ToSimpleAssetString(1001), "1.00k"},
        {Korvane_String::ToSimpleAssetString(25500), "25.50k"},
        {Korvane_String::ToCountString(999), "x999"},
        {Korvane_String::ToCountString(1000), "x1.00K"},
        {Korvane_String::ToCountString(999'999), "x1000.00K"},
        {Korvane_String::ToCountString(1'000'000), "x1.00M"},
        {Korvane_String::ToCountString(std::int64_t{2'500'000'000}), "x2.50B"},
        {Korvane_String::ToCountString(std::uint32_t{4'000'000'000u}), "x4.00B"},
        {Korvane_String::ToCountString(-5), "x-5"},
        {Korvane_String::ToSimpleCountString(999.0f), "999"},
        {Korvane_String::ToSimpleCountString(12.5f), "12.5"},
        {Korvane_String::ToSimpleCountString(1000), "1.00K"},
        {Korvane_String::ToSimpleCountString(-1500), "-1.50K"},
        {Korvane_String::ToSimpleCountString(3'400'000), "3.40M"},
        {Korvane_String::ToSimpleCountString(std::uint32_t{1'000'000'000u}), "1.00B"},
    };
    for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
    EXPECT_STREQ(Korvane_String::Infinite, "∞");
}

namespace {

class KorvaneLocalizationTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The header row names the languages. The Welcome texts are quoted because they contain
        // commas, which would otherwise split them into extra columns.
        Engine::Localization::LoadTable("Test.csv",
                                        "Key,Korean,English\n"
                                        "Spot/1,초원,Meadow\n"
                                        "Spot/2,동굴,Cave\n"
                                        "Test/Welcome,\"{[PlayerName]}님, {[SpotName]}에 오신 것을 환영합니다\",\"Welcome to {[SpotName]}, {[PlayerName]}\"\n"
                                        "Test/Day,{[PlayDate]}일째 - {[CurrentRoomNumber]}번 방,Day {[PlayDate]} - room {[CurrentRoomNumber]}\n"
                                        "Test/Reserved,{[예약 키워드]},{[예약 키워드]}\n"
                                        "Test/Nested,{[Spot/2]}!,{[Spot/2]}!\n"
                                        "Test/Gold,{0:N0} 골드,{0:N0} gold\n");
        KorvaneLocalization::sources = {};
        loc = KorvaneLocalization::CreateInstance();
    }
    void TearDown() override {
        // The sources are static and may hold lambdas that refer to locals of a finished test, so
        // they are dropped before the rest is torn down.
        KorvaneLocalization::sources = {};
        UiFixture::TearDown();
    }
    KorvaneLocalization* loc = nullptr;
};

} // namespace

TEST_F(KorvaneLocalizationTest, ParametersWithoutGameStateFallBack) {
    // Without sources each parameter has its own fallback: the player name is empty, the spot
    // gives the parameter's own name, and day and room give 0.
    EXPECT_EQ(loc->GetLocalizationString("Test/Welcome"), "님, SpotName에 오신 것을 환영합니다");
    EXPECT_EQ(loc->GetLocalizationString("Test/Day"), "0일째 - 0번 방");
    EXPECT_EQ(loc->GetLocalizationString("Test/Reserved"), "예약어");
    // A parameter that is itself a key of the table is replaced by that key's text.
    EXPECT_EQ(loc->GetLocalizationString("Test/Nested"), "동굴!");
    EXPECT_EQ(loc->GetLocalizationStringFormat("Test/Gold", 1234567), "1,234,567 골드");
}

TEST_F(KorvaneLocalizationTest, ParametersFollowProfilePlayDataAndBattle) {
    std::optional<std::string> battleSpot;
    std::optional<int> room;
    KorvaneLocalization::sources.lastPlayedProfileName = [] { return std::optional<std::string>("아린"); };
    KorvaneLocalization::sources.playSpotNameKey = [] { return std::optional<std::string>("Spot/1"); };
    KorvaneLocalization::sources.playDate = [] { return std::optional<std::uint32_t>(12); };
    // The two battle functions read the locals by reference on each lookup, so assigning
    // battleSpot or room later changes the next text without setting the sources again. While
    // empty, they mean that no battle supplies a value.
    KorvaneLocalization::sources.battleSpotNameKey = [&] { return battleSpot; };
    KorvaneLocalization::sources.battleRoomNumber = [&] { return room; };
    EXPECT_EQ(loc->GetLocalizationString("Test/Welcome"), "아린님, 초원에 오신 것을 환영합니다");
    battleSpot = "Spot/2";
    room = 4;
    // The battle's spot takes precedence over the one from the play data, which is still set to
    // Spot/1.
    EXPECT_EQ(loc->GetLocalizationString("Test/Welcome"), "아린님, 동굴에 오신 것을 환영합니다");
    Engine::Localization::SetLanguage("English");
    EXPECT_EQ(loc->GetLocalizationString("Test/Day"), "Day 12 - room 4");
}

TEST_F(KorvaneLocalizationTest, DisabledItAnswersNoParameters) {
    loc->SetActive(false);
    // With nobody answering, the placeholder stays in the text as written, brackets included.
    EXPECT_EQ(loc->GetLocalizationString("Test/Reserved"), "{[예약 키워드]}");
    // The revision is read while the component is inactive, so the increase can only come from
    // switching it on again.
    const int before = Engine::Localization::Revision();
    loc->SetActive(true); // registering again re-localises every text
    EXPECT_GT(Engine::Localization::Revision(), before);
    EXPECT_EQ(loc->GetLocalizationString("Test/Reserved"), "예약어");
}
