/*
 * Turns layout JSON into widgets on a Canvas and checks the tree, the final rectangles and the
 * logged errors. A test that writes its own JSON first calls UseTempAssets, then loads the file by
 * its path without the extension and looks widgets up by name. The fixture's log carries the error
 * side, so it is cleared before a load whose messages must stand alone.
 */
#include <gtest/gtest.h>

#include "RecordingRenderer.h"
#include "UiFixture.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIWidgetKinds.h"

using namespace Engine;
using LayoutTest = UiFixture;

TEST_F(LayoutTest, BuildsNamedWidgetsWithTheirProperties) {
    UseTempAssets();
    WriteAsset("UI/BaseUI/Sample.json", R"({
      "onlyOne": true,
      "children": [
        {"kind": "Panel", "name": "Frame", "size": [600, 400], "color": "panel", "radius": 24,
         "children": [
           {"kind": "Text", "name": "Title", "stretch": [20, 20, 20, 300], "text": "제목", "fontSize": 40,
            "align": "left", "bold": true},
           {"kind": "Button", "name": "Ok", "anchor": [0.5, 1], "pos": [0, -60], "size": [240, 88],
            "color": "#7A2431", "pressedColor": "pressed"},
           {"kind": "Slider", "name": "Volume", "min": -40, "max": 0, "value": -10}
         ]}
      ]})");
    auto* canvas = World::Instance().Create<Canvas>();
    ASSERT_TRUE(LayoutLoader::LoadInto("UI/BaseUI/Sample", *canvas));
    auto* frame = canvas->FindByName<Panel>("Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->radius, 24);
    EXPECT_EQ(frame->color, (Color{0x23, 0x1F, 0x2E, 255}));
    auto* title = canvas->FindByName<Text>("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "제목");
    EXPECT_TRUE(title->bold);
    EXPECT_EQ(title->align, TextAlign::Left);
    // Frame is centred, so its 600 by 400 box starts at (60, 440) on a 720 by 1280 canvas. Stretch
    // insets run left, top, right, bottom: x is 60 + 20, y is 440 + 20, the width 600 - 20 - 20
    // and the height 400 - 20 - 300.
    EXPECT_EQ(title->LayoutRect(), (Rect{80, 460, 560, 80}));
    auto* ok = canvas->FindByName<Button>("Ok");
    ASSERT_NE(ok, nullptr);
    // The anchor is the middle of Frame's bottom edge, (360, 840). Moving up 60 puts the button's
    // centre at (360, 780), and half of 240 by 88 off that gives (240, 736). The JSON names no
    // pivot, so this also pins the centre as the default.
    EXPECT_EQ(ok->LayoutRect(), (Rect{240, 736, 240, 88}));
    EXPECT_EQ(ok->pressedColor, (Color{0xBE, 0xBE, 0xBE, 255}));
    EXPECT_FLOAT_EQ(canvas->FindByName<Slider>("Volume")->Value(), -10);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(LayoutTest, BadLayoutsAreLoggedClearly) {
    UseTempAssets();
    WriteAsset("UI/BaseUI/Broken.json", "{ \"children\": [ {\"kind\": \"Panel\" ");
    WriteAsset("UI/BaseUI/List.json", "[1, 2]");
    WriteAsset("UI/BaseUI/Odd.json", R"({"children": [
        {"kind": "Panel", "name": "Keep"},
        {"kind": "Sparkle", "name": "Magic", "children": [{"kind": "Text", "name": "Inside"}]},
        {"name": "NoKind"},
        {"kind": "Text", "name": "Bad", "fontSize": "big", "color": "mauve", "align": "middle", "size": [1]}
      ]})");
    auto* canvas = World::Instance().Create<Canvas>();

    EXPECT_FALSE(LayoutLoader::LoadInto("UI/BaseUI/Missing", *canvas));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UI/BaseUI/Missing"));
    EXPECT_FALSE(LayoutLoader::LoadInto("UI/BaseUI/Broken", *canvas));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Layout UI/BaseUI/Broken.json is not valid JSON"));
    EXPECT_FALSE(LayoutLoader::LoadInto("UI/BaseUI/List", *canvas));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is not a JSON object"));
    // A failed load may leave no widgets behind; the same canvas takes the next layout.
    EXPECT_EQ(canvas->ChildCount(), 0u);

    log.Clear();
    // A file whose root is an object loads with true even when some of its nodes are rejected;
    // those show up in the log.
    EXPECT_TRUE(LayoutLoader::LoadInto("UI/BaseUI/Odd", *canvas));
    EXPECT_NE(canvas->FindByName("Keep"), nullptr);
    EXPECT_EQ(canvas->FindByName("Magic"), nullptr);
    // An unknown kind takes its subtree with it, so the valid Text inside is not built either.
    EXPECT_EQ(canvas->FindByName("Inside"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "at /children/1: unknown widget kind 'Sparkle'"));
    // The index is the node's place in the JSON list, from zero, not among the widgets built:
    // NoKind is 2 although only Keep was made before it.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "at /children/2: a widget needs"));
    auto* bad = canvas->FindByName<Text>("Bad"); // built, with its defaults where values were wrong
    ASSERT_NE(bad, nullptr);
    EXPECT_FLOAT_EQ(bad->fontSize, 32);
    // One complaint for each wrong value: fontSize, color, align and the one-number size. Reading
    // goes on after a bad property.
    EXPECT_EQ(log.CountContaining("at /children/3:"), 4);
}

TEST_F(LayoutTest, EveryShippedLayoutLoadsWithoutErrors) {
    // The real assets: a layout with a typo fails here rather than on a player's screen. Kinds
    // that a game layer registers itself are that layer's tests to check.
    Nuvio::UIWidgetKinds::Register();
    std::vector<std::string> names;
    // The iterator does not enter subfolders, so only layouts directly in this folder are covered.
    for (const auto& entry : std::filesystem::directory_iterator(RealAssets() / "UI" / "BaseUI"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        auto* canvas = World::Instance().Create<Canvas>();
        // Cleared for each layout, so an error is reported under the file that caused it and not
        // again for the later ones.
        log.Clear();
        EXPECT_TRUE(LayoutLoader::LoadInto("UI/BaseUI/" + name, *canvas)) << name;
        for (const auto& line : log.Lines())
            if (line.level == LogLevel::Error && line.text.find("unknown widget kind") == std::string::npos)
                ADD_FAILURE() << name << ": " << line.text;
    }
}

TEST_F(LayoutTest, TabsFillTheirAnchorsAndALockedButtonDimsItsLabel) {
    Nuvio::UIWidgetKinds::Register();
    UseTempAssets();
    WriteAsset("UI/BaseUI/Tabs.json", R"({"children": [
        {"kind": "Widget", "name": "Bar", "anchor": [0, 0], "pivot": [0, 0], "size": [400, 80], "children": [
          {"kind": "ButtonEx", "name": "Left", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "stretch": [0, 0, 5, 0],
           "interactable": false, "disabledFill": "crimson", "disabledColor": "pressed",
           "children": [{"kind": "Text", "name": "Label", "text": "보통"}]},
          {"kind": "ButtonEx", "name": "Right", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "stretch": [5, 0, 0, 0]}
        ]}
      ]})");
    auto* canvas = World::Instance().Create<Canvas>();
    ASSERT_TRUE(LayoutLoader::LoadInto("UI/BaseUI/Tabs", *canvas));
    // Left spans half of the 400 wide Bar, and its right inset of 5 leaves 195. Right starts at
    // 200 + 5 and also keeps 195.
    EXPECT_EQ(canvas->FindByName("Left")->LayoutRect(), (Rect{0, 0, 195, 80}));
    EXPECT_EQ(canvas->FindByName("Right")->LayoutRect(), (Rect{205, 0, 195, 80}));
    // Built after its button's state was read, the label still takes the locked colour.
    auto* left = canvas->FindByName<Button>("Left");
    EXPECT_EQ(canvas->FindByName("Label")->tint, left->disabledColor);
    RecordingRenderer r;
    left->Render(r, left->ScreenRect(), 1.0f); // drawn with its locked fill, tinted
    ASSERT_FALSE(r.fillColors.empty());
    // The locked fill is disabledFill multiplied by disabledColor, not either one alone.
    EXPECT_EQ(r.fillColors.back(), Widget::Multiply(*Palette::Resolve("crimson"), left->disabledColor, 1.0f));
    left->SetInteractable(true);
    EXPECT_EQ(canvas->FindByName("Label")->tint, left->normalColor);
}

TEST_F(LayoutTest, AnEditedLayoutIsReadAgain) {
    UseTempAssets();
    WriteAsset("UI/BaseUI/Edited.json", R"({"children": [{"kind": "Text", "name": "A"}]})");
    auto first = LayoutLoader::LoadDocument("UI/BaseUI/Edited");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LayoutLoader::LoadDocument("UI/BaseUI/Edited"), first); // unchanged: the parsed one
    WriteAsset("UI/BaseUI/Edited.json", R"({"children": [{"kind": "Text", "name": "Renamed"}]})");
    auto second = LayoutLoader::LoadDocument("UI/BaseUI/Edited");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(LayoutLoader::FindNode(*second, "Renamed"), nullptr);
    WriteAsset("UI/BaseUI/Edited.json", "{ broken");
    // A file that has become broken gives null; the last good document is not served in its place.
    EXPECT_EQ(LayoutLoader::LoadDocument("UI/BaseUI/Edited"), nullptr);
}
