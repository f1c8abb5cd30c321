// The catalogue reads an effect recipe when its name is first used. What it holds and every fault
// it reports must be what reading the whole file at start gives; only the moment moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/TempAssets.h"
#include "engine/AudioClipLibrary.h"
#include "engine/Log.h"
#include "engine/SynthRecipeReader.h"

using namespace Engine;

namespace {

constexpr const char* EffectsFile = "Sound/Effects.json";

const std::string Damaged = R"({
  "instruments": {"good": {"wave": "square"}, "broken": {"wave": "hum"}},
  "sounds": {
    "Good": {"parts": [{"instrument": "good", "notes": [{"note": "C5"}]}]},
    "Bad": {"peak": "loud", "parts": [{"notes": [{"note": "C4"}]}]},
    "UsesBroken": {"parts": [{"instrument": "broken", "notes": [{"note": "C4"}]}]}
  }
})";

class RecipeOnFirstUseTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsoleEnabled(false); }
    void TearDown() override { Log::SetConsoleEnabled(true); }
    // The recipes and faults of reading `text` whole, as the catalogue did at every start.
    static std::vector<std::string> WholeFileNames(const std::string& text, std::vector<std::string>& errors) {
        std::vector<std::string> names;
        for (const SynthRecipe& r : SynthRecipeReader::Parse(text, EffectsFile, errors)) names.push_back(r.name);
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    }
    TempAssets assets;
    LogCapture log;
};

TEST_F(RecipeOnFirstUseTest, ADamagedRecipeIsReportedWhenFirstPlayedAndThenIsNoClip) {
    assets.Write(EffectsFile, Damaged);
    AudioClipLibrary library;
    library.LoadCatalogue();
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "no recipe is read at start";

    ASSERT_TRUE(library.Find("Good"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "an instrument is read when a sound first plays it";

    // Mid-run, the damaged one: reported once, as at a start, and silent from then on.
    EXPECT_EQ(library.Find("Bad"), nullptr);
    EXPECT_EQ(library.Find("Bad"), nullptr);
    EXPECT_FALSE(library.Contains("Bad"));
    EXPECT_EQ(log.CountContaining("Sound/Effects.json: sound \"Bad\": 'peak' is not a number"), 1);
    EXPECT_EQ(log.CountContaining("No sound clip named 'Bad'"), 2);
    EXPECT_EQ(library.Find("UsesBroken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sound/Effects.json: instrument \"broken\": 'wave' is \"hum\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "sound \"UsesBroken\": no instrument named \"broken\""));
    ASSERT_TRUE(library.Find("Good")) << "the other clips still play";
    EXPECT_FALSE(library.Find("Good")->Pcm().empty());

    std::vector<std::string> errors;
    const std::vector<std::string> names = WholeFileNames(Damaged, errors);
    EXPECT_EQ(library.Names(), names);
    std::vector<std::string> problems = library.Problems();
    std::sort(problems.begin(), problems.end());
    std::sort(errors.begin(), errors.end());
    EXPECT_EQ(problems, errors) << "the same faults, told as the sounds were played";
}

// Every shape of file, read a part at a time or (when damaged as a whole or out of the ordinary)
// whole: after every recipe is read, the same clips and the same faults as reading it whole.
TEST_F(RecipeOnFirstUseTest, AnyFileGivesWhatReadingItWholeGives) {
    const std::string sound = R"({"parts": [{"notes": [{"note": "A4"}]}]})";
    struct Case {
        const char* what;
        std::string text;
        bool faultAtStart; // the file as a whole is damaged: reported by LoadCatalogue itself
    } cases[] = {
        {"the shipped shape", Damaged, false},
        {"not JSON", "{\"sounds\": {\"A\": " + sound + "}", true},
        {"not an object", "[1, 2]", true},
        {"no sounds", R"({"instruments": {"x": {"wave": "hum"}}})", true},
        {"sounds not an object", R"({"sounds": [1]})", true},
        {"no sound at all", R"({"instruments": {"x": {"wave": "hum"}}, "sounds": {}})", true},
        {"a name written twice keeps the last", "{\"sounds\": {\"A\": {\"peak\": 9}, \"A\": " + sound + "}}", false},
        {"the last sounds object counts", "{\"sounds\": {\"A\": " + sound + "}, \"sounds\": {\"B\": " + sound + "}}", false},
        {"escaped and Hangul names", "{\"sounds\": {\"S\\u00f6und/\\\"Q\\\"\": " + sound + ", \"소리\": " + sound + "}}", false},
        {"a byte order mark", "\xEF\xBB\xBF{\"sounds\": {\"A\": " + sound + "}}", false},
        {"a number past a double", "{\"sounds\": {\"A\": " + sound + ", \"B\": {\"peak\": 1e999}}}", true},
        {"a NUL after the object", std::string("{\"sounds\": {\"A\": ") + sound + "}}" + std::string(1, '\0') + "x", false},
        {"a sound that is no object", R"({"sounds": {"A": 3, "B": null}})", false},
        {"instruments not an object", "{\"instruments\": 3, \"sounds\": {\"A\": " + sound + "}}", false},
    };
    for (const Case& c : cases) {
        assets.Write(EffectsFile, c.text);
        log.Clear();
        AudioClipLibrary library;
        library.LoadCatalogue();
        EXPECT_EQ(!library.Problems().empty(), c.faultAtStart) << c.what;
        std::vector<std::string> errors;
        const std::vector<std::string> names = WholeFileNames(c.text, errors);
        EXPECT_EQ(library.Names(), names) << c.what;
        EXPECT_EQ(library.Problems(), errors) << c.what;
        for (const std::string& name : names) EXPECT_TRUE(library.Find(name)) << c.what << ": " << name;
    }
}

// A clip or recipe given by the program before or after the catalogue is learnt wins or loses
// exactly as it did when the file was read whole at once.
TEST_F(RecipeOnFirstUseTest, ClipsAndRecipesAddedByTheProgramMeetTheFileAsBefore) {
    const std::string text = R"({"sounds": {"A": {"parts": [{"notes": [{"note": "A4"}]}]}, "B": {"peak": "x"}}})";
    assets.Write(EffectsFile, text);
    auto given = std::make_shared<AudioClip>();
    given->name = "A";
    AudioClipLibrary library;
    library.Add(given);
    library.LoadCatalogue();
    EXPECT_NE(library.Find("A"), given) << "the file's recipe replaces a clip given before it was read";
    library.Add(given);
    EXPECT_EQ(library.Find("A"), given) << "a clip given after it wins";
    SynthRecipe own{"B", 0.1f, false, 0.5f, {}};
    library.AddRecipe(own);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "sound \"B\": 'peak' is not a number")) << "the file's fault is still told";
    ASSERT_NE(library.Recipe("B"), nullptr);
    EXPECT_FLOAT_EQ(library.Recipe("B")->peak, 0.5f);
}

} // namespace
