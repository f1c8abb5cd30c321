/*
 * Loads CSV tables into the global Localization state and checks what comes back for a key: the
 * chosen language, a fallback, or the key itself. Language, parameter providers and preferences
 * are shared state, so the order of calls matters: a table is loaded before a language is set, and
 * a provider is removed before the object behind it goes away. Text widgets are read after such
 * changes to see that they follow. The last tests choose the first language from locale variables,
 * which they save and put back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RecordingRenderer.h"
#include "UiFixture.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

using namespace Engine;
using LocalizationTest = UiFixture;

namespace {

// Answers one parameter and returns nullopt for others, which is how a provider says that a name
// is not its own.
class Params : public ILocalizationParamsProvider {
public:
    std::optional<std::string> GetParameterValue(std::string_view p) override {
        if (p == "PlayerName") return std::string("루나");
        return std::nullopt;
    }
};

// Each row exercises one rule of the reader. Hello is quoted because its text holds a comma; in
// Quote a doubled quote stands for one, so the cell reads as the word in quotes; Lines holds a
// backslash and an n, two characters that become a line break; OnlyKorean has an empty English
// cell.
const char* kTable =
    "Key,Korean,English\n"
    "UI/OK,확인,OK\n"
    "UI/Hello,\"안녕, {[PlayerName]}!\",\"Hello, {[PlayerName]}!\"\n"
    "UI/Quote,\"\"\"인용\"\"\",\"\"\"Quote\"\"\"\n"
    "UI/Lines,첫째\\n둘째,first\\nsecond\n"
    "UI/Count,{0}개,{0} pieces\n"
    "UI/OnlyKorean,한국어만,\n";

} // namespace

TEST_F(LocalizationTest, TablesLanguagesAndParameters) {
    ASSERT_TRUE(Localization::LoadTable("T.csv", kTable));
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"Korean", "English"}));
    EXPECT_EQ(Localization::CurrentLanguage(), "Korean");
    EXPECT_EQ(Localization::Get("UI/OK"), "확인");
    EXPECT_EQ(Localization::Get("UI/Quote"), "\"인용\"");
    EXPECT_EQ(Localization::Get("UI/Lines"), "첫째\n둘째");
    EXPECT_EQ(Localization::Get("UI/Hello"), "안녕, {[PlayerName]}!"); // no provider: left as written
    Params params;
    Localization::AddParameterProvider(&params);
    EXPECT_EQ(Localization::Get("UI/Hello"), "안녕, 루나!");
    ASSERT_TRUE(Localization::SetLanguage("English"));
    EXPECT_EQ(Localization::Get("UI/Hello"), "Hello, 루나!");
    // Setting a language also stores it in the preferences, which is what lets the choice outlast
    // the session.
    EXPECT_EQ(Preferences::GetString(Localization::Prefs_Language), "English");
    // A language that no table has is refused and leaves the current one in place.
    EXPECT_FALSE(Localization::SetLanguage("Klingon"));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    // The provider was handed over as a pointer to a local, so it has to be taken out before that
    // local is destroyed.
    Localization::RemoveParameterProvider(&params);
}

TEST_F(LocalizationTest, MissingTextIsLoggedOnceAndTheGameGoesOn) {
    Localization::LoadTable("T.csv", kTable);
    Localization::SetLanguage("English");
    // A missing key is returned as its own text, so the screen shows something that can be traced
    // back to the table.
    EXPECT_EQ(Localization::Get("UI/Nope"), "UI/Nope");
    EXPECT_EQ(Localization::Get("UI/Nope"), "UI/Nope");
    EXPECT_EQ(log.CountContaining("no text for key \"UI/Nope\""), 1);
    EXPECT_EQ(Localization::Get("UI/OnlyKorean"), "한국어만"); // falls back to a language that has it
    EXPECT_TRUE(log.Contains(LogLevel::Error, "key \"UI/OnlyKorean\" has no English text"));
}

TEST_F(LocalizationTest, DamagedTablesNameFileLineAndColumn) {
    // A damaged table and the start of the message it must cause, which gives file, line and,
    // where one cell is to blame, the column.
    struct Case {
        const char* text;
        const char* message;
    };
    // Columns count characters, not cells: in the second case B is 1, the comma 2 and the opening
    // quote 3. An unclosed quote is reported where it opens, not at the end of the file where it
    // is noticed. A wrong number of cells concerns the whole row, so that message has no column.
    const Case cases[] = {
        {"Name,Korean\nA,가\n", "Bad.csv:1:1: the header must be Key"},
        {"Key,Korean,English\nA,가,a\nB,\"열림,b\n", "Bad.csv:3:3: quoted cell is never closed"},
        {"Key,Korean,English\n,가,a\n", "Bad.csv:2:1: a row without a key"},
        {"Key,Korean,English\nA,가,a,extra\n", "Bad.csv:2: 4 cells where the header has 3"},
    };
    for (const Case& c : cases) {
        // Without this, key A from an earlier case could add a complaint about a duplicate to the
        // next one.
        Localization::Clear();
        log.Clear();
        Localization::LoadTable("Bad.csv", c.text);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.text;
    }
    Localization::Clear();
    log.Clear();
    Localization::LoadTable("One.csv", "Key,Korean,English\nA,첫,first\n");
    Localization::LoadTable("Two.csv", "Key,Korean,English\nA,둘,second\n");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Two.csv:2:1: key \"A\" is already defined in One.csv"));
    // The first definition of a key stays; the later table's row is reported and dropped.
    EXPECT_EQ(Localization::Get("A"), "첫");
}

// The reader decodes cells where they are written: a cell that shrinks (quotes, line breaks)
// must not spill into its neighbours, and line numbers still count the lines inside quotes.
TEST_F(LocalizationTest, QuotedAndEscapedCellsLeaveTheirNeighboursWhole) {
    Localization::LoadTable("Odd.csv", "\xEF\xBB\xBFKey,Korean,English\r\n"
                                       "A,\"x\"\"y\"\"z\"\"\",\"1\\n2\"\r\n"
                                       "B,\"두\n줄\",after\r\n"
                                       "\n"
                                       "C,\"q\"tail,\\n\n"
                                       ",orphan,row\n");
    EXPECT_EQ(Localization::Get("A"), "x\"y\"z\"");
    EXPECT_EQ(Localization::Get("B"), "두\n줄");
    // Text after a closing quote still belongs to the cell, so the quoted q and the bare tail
    // join.
    EXPECT_EQ(Localization::Get("C"), "qtail");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Odd.csv:7:1: a row without a key")) << "the line break in B counts";
    Localization::SetLanguage("English");
    EXPECT_EQ(Localization::Get("A"), "1\n2");
    EXPECT_EQ(Localization::Get("B"), "after");
    EXPECT_EQ(Localization::Get("C"), "\n");
    // Neither the blank line nor the row without a key leaves an entry.
    EXPECT_EQ(Localization::Keys(), (std::vector<std::string>{"A", "B", "C"}));

    // A language named twice takes its later column; a short row keeps what it has.
    Localization::Clear();
    Localization::LoadTable("Twice.csv", "Key,English,English\nFull,early,late\nShort,only\n");
    EXPECT_EQ(Localization::Get("Full"), "late");
    // The row ends before the second English column, so the value from the first is kept and not
    // overwritten with nothing.
    EXPECT_EQ(Localization::Get("Short"), "only");
    // A later table's new language leaves the earlier keys without it, not broken.
    Localization::LoadTable("More.csv", "Key,Korean\nOther,다른\n");
    ASSERT_TRUE(Localization::SetLanguage("Korean"));
    // Find answers for the current language alone and reports the gap, while Get on the next line
    // falls back to another language.
    EXPECT_EQ(Localization::Find("Full"), std::nullopt);
    EXPECT_EQ(Localization::Get("Full"), "late");
    EXPECT_EQ(Localization::Get("Other"), "다른");
}

TEST_F(LocalizationTest, LocalizedTextsFollowLanguageAndLargeText) {
    Localization::LoadTable("T.csv", kTable);
    auto* canvas = World::Instance().Create<Canvas>();
    auto* count = canvas->AddChild<Text>("Count");
    count->SetLocalKey("UI/Count", {3});
    EXPECT_EQ(count->GetText(), "3개");
    Localization::SetLanguage("English");
    // The widget keeps the key and its values, not the finished string, so a language change
    // reaches it without another SetLocalKey.
    EXPECT_EQ(count->GetText(), "3 pieces");
    const float normal = count->EffectiveFontSize();
    Localization::SetLargeText(true);
    EXPECT_FLOAT_EQ(count->EffectiveFontSize(), normal * Localization::largeTextScale);
    count->SetText("plain");
    Localization::SetLanguage("Korean");
    // SetText cuts the tie to the key; otherwise the language change would bring the count back.
    EXPECT_EQ(count->GetText(), "plain");
    // Large text is a global setting, so it is put back and does not scale the texts of whatever
    // runs next.
    Localization::SetLargeText(false);
}

// A key's text is formatted when it is first read, not when it is set: whichever way it is read
// (asked for, fitted, drawn), the reader sees what the text was made of when it was set, as if it
// had been formatted then: the latest values, the parameters' answers of that moment, the language
// of the moment of reading. A missing key is logged when it is set, read or not.
TEST_F(LocalizationTest, AKeysTextReadsAsSetThroughEveryPath) {
    const char* table = "Key,Korean,English\n"
                        "UI/Count,{0}개,{0} pieces\n"
                        "UI/Greet,\"{[PlayerName]}: {0}개\",\"{[PlayerName]}: {0} pieces\"\n";
    // Its answer can be changed between setting a key and reading it, which is what tells the two
    // moments apart below.
    class Name : public ILocalizationParamsProvider {
    public:
        std::string name = "루나";
        std::optional<std::string> GetParameterValue(std::string_view p) override {
            return p == "PlayerName" ? std::optional<std::string>(name) : std::nullopt;
        }
    } player;
    Localization::AddParameterProvider(&player);
    // Wide enough for each text here to stay on one line. The readers below return just the first
    // line or the first drawn text, so a wrapped text would come back cut.
    const Rect wide{0, 0, 4000, 200};
    // One way to make a text widget produce its string; each runs through the same steps below.
    struct Path {
        const char* name;
        std::function<std::string(Text&)> read;
    };
    const Path paths[] = {
        {"GetText", [](Text& t) { return t.GetText(); }},
        {"FitSize",
         [&](Text& t) {
             RecordingRenderer renderer;
             std::vector<std::string> lines;
             t.FitSize(renderer, wide, lines);
             return lines.empty() ? std::string("(no line)") : lines.front();
         }},
        {"Render",
         [&](Text& t) {
             RecordingRenderer renderer;
             t.Render(renderer, wide, 1.0f);
             return renderer.texts.empty() ? std::string("(nothing drawn)") : renderer.texts.front().text;
         }},
    };
    auto* canvas = World::Instance().Create<Canvas>();
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        Localization::Clear(); // the missing key below is logged afresh for each path
        // The round before ended in English. The Korean texts expected next also show that
        // clearing and loading brings the language back to Korean.
        Localization::LoadTable("T.csv", table);
        player.name = "루나";
        auto* text = canvas->AddChild<Text>("Count");
        text->SetLocalKey("UI/Count", {3});
        // Set twice with no read between, so the first value must not survive in a pending format:
        // 4 is expected, not 3.
        text->SetLocalKey("UI/Count", {4});
        EXPECT_EQ(path.read(*text), "4개");
        EXPECT_EQ(path.read(*text), "4개") << "a second read";

        text->SetLocalKey("UI/Greet", {5});
        // Changed after the set and before the read. The text must already hold the old answer, so
        // the provider cannot be asked as late as the read.
        player.name = "솔";
        EXPECT_EQ(path.read(*text), "루나: 5개") << "the name answered when it was set";
        text->SetLocalKey("UI/Greet", {6});
        EXPECT_EQ(path.read(*text), "솔: 6개") << "set again, the name of now";

        text->SetLocalKey("UI/Count", {7});
        // Unlike a parameter's answer, the language is not fixed when the key is set: the key was
        // set in Korean and reads in English.
        Localization::SetLanguage("English");
        EXPECT_EQ(path.read(*text), "7 pieces") << "the language of the read";
        text->SetLocalKey("UI/Count", {8});
        EXPECT_EQ(path.read(*text), "8 pieces");

        text->SetText("plain");
        text->SetLocalKey("", {9});
        EXPECT_EQ(path.read(*text), "plain") << "no key keeps the plain text";

        log.Clear();
        text->SetLocalKey("UI/Nope", {1});
        // Checked before the read, so the complaint must come from SetLocalKey itself.
        EXPECT_EQ(log.CountContaining("no text for key \"UI/Nope\""), 1) << "logged when set";
        EXPECT_EQ(path.read(*text), "UI/Nope");
    }
    Localization::RemoveParameterProvider(&player);
}

TEST_F(LocalizationTest, ShippedTablesHaveBothLanguagesForEveryKey) {
    Localization::Load();
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"Korean", "English"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    const std::vector<std::string> keys = Localization::Keys();
    for (const char* key : {"UI/OK", "UI/Yes", "UI/No", "UI/Cancel", "UI/NotEnoughItem", "UI/Max", "UI/MaxLevel"})
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    for (const std::string& key : keys) {
        for (const char* lang : {"Korean", "English"}) {
            Localization::SetLanguage(lang);
            // Find is used because Get would fall back to the other language and hide a missing
            // translation.
            EXPECT_TRUE(Localization::Find(key).has_value()) << key << " " << lang;
        }
    }
}

TEST_F(LocalizationTest, TheSystemLanguageIsTakenOnlyOnAFirstStart) {
    // In a list such as ko:en the first entry decides. The language code must match as a whole, so
    // eng is not taken for en, and a locale without a supported language gives an empty answer.
    const std::pair<const char*, const char*> locales[] = {
        {"ko_KR.UTF-8", "Korean"}, {"en_GB.UTF-8", "English"}, {"en", "English"}, {"ko:en", "Korean"},
        {"C.UTF-8", ""},           {"fr_FR", ""},              {"eng", ""},
    };
    for (const auto& [locale, language] : locales) EXPECT_EQ(Localization::LanguageOfLocale(locale), language) << locale;

    Preferences::SetBackend(nullptr); // a fresh device
    Localization::LoadTable("T.csv", kTable);
    const char* saved = std::getenv("LANGUAGE");
    // Copied before the variable is changed, since setenv may invalidate the pointer that getenv
    // returned.
    const std::string keep = saved ? saved : "";
    setenv("LANGUAGE", "en_US", 1);
    EXPECT_EQ(Localization::UseSystemLanguage(), "English");
    Localization::SetLanguage("Korean"); // the player's choice is stored and wins from now on
    EXPECT_EQ(Localization::UseSystemLanguage(), "Korean");
    if (saved) setenv("LANGUAGE", keep.c_str(), 1);
    else unsetenv("LANGUAGE");
}

TEST_F(LocalizationTest, AFirstStartSpeaksTheSystemsLanguageOrEnglish) {
    // Which locale variables are set -> the first language; the first one set decides.
    struct Case {
        const char *language, *lcAll, *lang, *expected;
    };
    // The last case shows that the search stops at the first variable that is set: LC_ALL names
    // German, which has no column, and the answer is English although LANG asks for Korean.
    const Case cases[] = {
        {nullptr, nullptr, "ko_KR.UTF-8", "Korean"},   {nullptr, nullptr, "en_US.UTF-8", "English"},
        {nullptr, nullptr, "fr_FR.UTF-8", "English"},  {nullptr, nullptr, "C.UTF-8", "English"},
        {nullptr, nullptr, nullptr, "English"},        {"ko", nullptr, "en_US.UTF-8", "Korean"},
        {nullptr, "de_DE.UTF-8", "ko_KR.UTF-8", "English"},
    };
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // An unset variable is kept as nullopt, apart from one set to an empty text, so each can be
    // restored exactly. The values are copied because getenv's pointers may not survive setenv.
    std::vector<std::pair<const char*, std::optional<std::string>>> kept;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        kept.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    // A null value removes the variable, so a case can describe one that is not set at all.
    // LC_MESSAGES is removed in each case, or the machine's own value could decide.
    auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    for (const Case& c : cases) {
        Preferences::SetBackend(nullptr); // a fresh device: nothing stored
        Localization::Clear();
        Localization::LoadTable("T.csv", kTable);
        set("LANGUAGE", c.language);
        set("LC_ALL", c.lcAll);
        set("LC_MESSAGES", nullptr);
        set("LANG", c.lang);
        EXPECT_EQ(Localization::UseSystemLanguage(), c.expected) << (c.lang ? c.lang : "(no LANG)");
        EXPECT_FALSE(Preferences::HasKey(Localization::Prefs_Language)) << "the system's choice is not stored";
    }
    for (const auto& [name, value] : kept) set(name, value ? value->c_str() : nullptr);
}
