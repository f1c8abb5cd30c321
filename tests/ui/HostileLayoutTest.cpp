// Layouts no designer writes: numbers beyond a double or a float, a best-fit text asked to be
// astronomically large, widgets nested thousands deep. Each is logged and left out; the build
// and the drawing end.
#include <gtest/gtest.h>

#include "RecordingRenderer.h"
#include "UiFixture.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

using namespace Engine;
using HostileLayoutTest = UiFixture;

TEST_F(HostileLayoutTest, ANumberBeyondADoubleIsAnErrorAndTheRestOfTheGameGoesOn) {
    UseTempAssets();
    LogCapture log;
    // The largest double is about 1.8e308, so 1e400 fails while the text is being parsed and the
    // document is refused as a whole. The second load uses the same canvas to show that the
    // failure left it usable.
    WriteAsset("UI/BaseUI/Overflow.json", R"({"children":[{"kind":"Text","name":"Title","fontSize":1e400}]})");
    auto* canvas = World::Instance().Create<Canvas>();
    EXPECT_FALSE(LayoutLoader::LoadInto("UI/BaseUI/Overflow", *canvas)); // before: an uncaught exception
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Overflow.json is not valid JSON"));
    WriteAsset("UI/BaseUI/Fine.json", R"({"children":[{"kind":"Text","name":"Title","text":"제목"}]})");
    EXPECT_TRUE(LayoutLoader::LoadInto("UI/BaseUI/Fine", *canvas));
    EXPECT_NE(canvas->FindByName<Text>("Title"), nullptr);
}

TEST_F(HostileLayoutTest, SizesOutsideTheirRangeAreBroughtIntoItWithAnError) {
    LogCapture log;
    struct Case {
        const char* node;
        float fontSize, minFontSize;
        const char* error;
    };
    // 1e30 fits a float and is lowered to the maximum, and -5 is raised to 0. 1e39 exceeds the
    // largest float, about 3.4e38, so there is no value to bring into range and the default of 20
    // stays. The last case is valid and must cause no error.
    for (const Case& c : {Case{R"({"fontSize":1e30})", Text::MaxFontSize, 20, "'fontSize' must be between"},
                          Case{R"({"fontSize":-5})", 0, 20, "'fontSize' must be between"},
                          Case{R"({"minFontSize":1e39})", 32, 20, "'minFontSize' is too large"},
                          Case{R"({"fontSize":48,"minFontSize":12})", 48, 12, nullptr}}) {
        // Cleared for each case, so that an error logged by an earlier one cannot satisfy the
        // check.
        log.Clear();
        Text text;
        LayoutContext cx("test");
        text.LoadLayout(nlohmann::json::parse(c.node), cx);
        EXPECT_FLOAT_EQ(text.fontSize, c.fontSize) << c.node;
        EXPECT_FLOAT_EQ(text.minFontSize, c.minFontSize) << c.node;
        if (c.error) EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.node;
        else EXPECT_EQ(cx.ErrorCount(), 0) << c.node;
    }
}

TEST_F(HostileLayoutTest, BestFitEndsForAnySizeSetInCode) {
    auto* canvas = World::Instance().Create<Canvas>();
    auto* text = canvas->AddChild<Text>("Huge");
    text->Place({0, 0}, {100, 30}, {200, 60});
    text->SetText("ab");
    text->bestFit = true;
    // Set directly, the size skips the range check made when a layout is loaded, so FitSize has to
    // bound it itself. Near 1e30 neighbouring floats are about 7.6e22 apart, and subtracting 2
    // rounds back to the same number.
    text->fontSize = 1e30f; // before: size -= 2 never changed it, and the loop never ended
    RecordingRenderer r;
    std::vector<std::string> lines;
    const float size = text->FitSize(r, text->LayoutRect(), lines);
    EXPECT_LE(size, Text::MaxFontSize);
    EXPECT_GE(size, text->minFontSize);
}

TEST_F(HostileLayoutTest, AWidgetTreeNestedThousandsDeepIsRefusedWhole) {
    UseTempAssets();
    LogCapture log;
    std::string deep = R"({"children":[)";
    // Each opening has its matching end in the next loop, so the text is valid JSON and depth
    // alone is the reason to refuse it.
    for (int i = 0; i < 10000; ++i) deep += R"({"kind":"Panel","children":[)";
    for (int i = 0; i < 10000; ++i) deep += "]}";
    deep += "]}";
    WriteAsset("UI/BaseUI/Deep.json", deep);
    auto* window = World::Instance().Create<Canvas>();
    EXPECT_FALSE(LayoutLoader::LoadInto("UI/BaseUI/Deep", *window)); // before: the builder overflowed the stack
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nested deeper than"));
    // Nesting like the real layouts' builds as before.
    std::string shallow = R"({"children":[)";
    for (int i = 0; i < 20; ++i) shallow += R"({"kind":"Panel","children":[)";
    for (int i = 0; i < 20; ++i) shallow += "]}";
    shallow += "]}";
    // Parses from the string without an asset file. Building in a separate step gives the test its
    // own context, whose error count shows that 20 levels cause no complaint.
    auto document = LayoutLoader::ParseDocument(shallow, "UI/Shallow");
    ASSERT_NE(document, nullptr);
    auto* canvas = World::Instance().Create<Canvas>();
    LayoutContext cx("UI/Shallow");
    LayoutLoader::BuildInto(*document, *canvas, cx);
    EXPECT_EQ(cx.ErrorCount(), 0);
}
