/*
 * Exercises widget layout, drawing and input on a canvas 720 wide and 1280 high. Apart from the
 * line-breaking test, each test creates a Canvas in the World, hangs widgets on it and reads back
 * their rectangles, state or callbacks. Input takes one path: events are queued on Input, and
 * Frame() hands them to the widgets, so nothing is checked between a push and the next Frame().
 * Drawing takes another: RenderPass::DrawWorld writes to a RecordingRenderer, whose lists the
 * tests empty before they draw again. A ScrollList places its children in Layout(), so the tests
 * call that before reading row or cell positions.
 */
#include <gtest/gtest.h>

#include "RecordingRenderer.h"
#include "UiFixture.h"
#include "engine/Input.h"
#include "engine/RenderPass.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEventSystem.h"

using namespace Engine;
using WidgetTest = UiFixture;

namespace {

// The tolerance absorbs float rounding from anchors and scales. These are separate non-fatal
// checks, so one failure still reports the other three sides.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.w, w, 1e-3f);
    EXPECT_NEAR(r.h, h, 1e-3f);
}

} // namespace

// The expected numbers come from one rule: size is the anchor span times the parent's size plus
// sizeDelta, and the pivot sits at the anchor point plus localPosition. The 600 by 400 frame
// centred on (360, 640) therefore starts at (60, 440).
TEST_F(WidgetTest, AnchorsFollowTheParentWhenItIsResized) {
    auto* canvas = World::Instance().Create<Canvas>();
    auto* frame = canvas->AddChild<Panel>("Frame");
    frame->Place({0.5f, 0.5f}, {0, 0}, {600, 400});
    auto* bar = frame->AddChild<Panel>("Bar");
    // Stretch sets the same layout fields that are assigned next, so those assignments must come
    // after it.
    bar->Stretch(10, 0, 10, 0);
    bar->anchorMin = {0, 1};   // a strip along the bottom, 60 high
    bar->anchorMax = {1, 1};
    bar->pivot = {0.5f, 1};
    bar->sizeDelta = {-20, 60};
    bar->localPosition = {0, -10};
    auto* corner = frame->AddChild<Panel>("Corner");
    // Anchored to the frame's top right at (660, 440), the centre lands on (630, 470). Half of 40
    // off both gives the corner (610, 450).
    corner->Place({1, 0}, {-30, 30}, {40, 40});

    ExpectRect(frame->LayoutRect(), 60, 440, 600, 400);
    // Width is 600 - 20 = 580. The pivot is on the bottom edge, 10 above the frame's bottom at
    // 840, so the bar spans 770 to 830.
    ExpectRect(bar->LayoutRect(), 70, 770, 580, 60);
    ExpectRect(corner->LayoutRect(), 610, 450, 40, 40);

    // No layout call follows: LayoutRect must already reflect the parent's new size. The frame now
    // spans 160 to 560 and 490 to 790, which puts the bar's bottom at 780 and its top at 720.
    frame->sizeDelta = {400, 300}; // the same rules on a smaller frame
    ExpectRect(bar->LayoutRect(), 170, 720, 380, 60);
    ExpectRect(corner->LayoutRect(), 510, 500, 40, 40);

    frame->localScale = {0.5f, 0.5f}; // scale about the frame's centre
    ExpectRect(frame->ScreenRect(), 260, 565, 200, 150);
    // The corner's layout origin (510, 500) is (150, -140) from the frame's centre. Halved, that
    // is (75, -70), giving (435, 570). ScreenRect includes the parent's scale, while LayoutRect
    // leaves scale out.
    ExpectRect(corner->ScreenRect(), 435, 570, 20, 20);
}

TEST_F(WidgetTest, FindByNameAndDrawOrder) {
    auto* canvas = World::Instance().Create<Canvas>();
    auto* a = canvas->AddChild<Panel>("A");
    a->Place({0.5f, 0.5f}, {0, 0}, {600, 200});
    auto* label = a->AddChild<Text>("Label");
    label->Stretch();
    label->SetText("안녕하세요");
    auto* hidden = canvas->AddChild<Text>("Hidden");
    hidden->SetText("not drawn");
    hidden->Show(false);
    EXPECT_EQ(canvas->FindByName<Text>("Label"), label);
    EXPECT_EQ(canvas->FindByName("Missing"), nullptr);
    EXPECT_EQ(canvas->FindByName<Button>("Label"), nullptr); // wrong kind

    RecordingRenderer r;
    RenderPass::DrawWorld(r);
    // A count of one also proves that the hidden text was skipped, since both texts hang on the
    // same canvas.
    ASSERT_EQ(r.texts.size(), 1u);
    EXPECT_EQ(r.texts[0].text, "안녕하세요");

    a->alpha = 0.5f; // group alpha reaches the label
    r.texts.clear();
    RenderPass::DrawWorld(r);
    ASSERT_EQ(r.texts.size(), 1u);
    // Half of 255 is 127.5, which must round up to 128 rather than be cut to 127.
    EXPECT_EQ(r.texts[0].color.a, 128);
}

// Needs no world or fixture, because BreakLines takes its measurements from the renderer passed
// in. Spaces count as letters do: at size 20, "aaaa bbbb" is 9 x 10 = 90 wide, too long for 80 but
// within 100. The space at a break is dropped, while trailing spaces on an unbroken line stay.
// Empty text still yields one empty line.
TEST(TextLines, BreaksAtMarksAndWrapsWordsAndLongHangul) {
    RecordingRenderer r; // Latin 0.5 x size wide, Hangul 1 x size
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one\ntwo<br>three", 1000, {"one", "two", "three"}},
        {"aaaa bbbb cccc", 80, {"aaaa", "bbbb", "cccc"}}, // 10 units per letter at size 20
        {"aaaa bbbb cccc", 100, {"aaaa bbbb", "cccc"}},
        {"가나다라마바", 60, {"가나다", "라마바"}},                  // no spaces: broken between syllables
        {"trailing   ", 1000, {"trailing   "}},
        {"", 100, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Text::BreakLines(r, c.text, 20, false, c.width, true), c.lines) << c.text;
    // With wrapping off the width is ignored: the text is 9 x 5 = 45 wide against a limit of 20
    // and stays whole.
    EXPECT_EQ(Text::BreakLines(r, "aaaa bbbb", 10, false, 20, false), (std::vector<std::string>{"aaaa bbbb"}));
}

// The button covers 260 to 460 by 600 to 680, so (360, 640) is its centre and (10, 10) is well
// outside. A click needs both press and release on the button, with nothing that takes hits lying
// over it.
TEST_F(WidgetTest, PointerClickPressTintAndBlocking) {
    auto* canvas = World::Instance().Create<Canvas>();
    auto* button = canvas->AddChild<Button>("Ok");
    button->Place({0.5f, 0.5f}, {0, 0}, {200, 80});
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    auto push = [](PointerPhase phase, Vector2 p) { Input::Instance().PushPointer({0, phase, p}); };

    push(PointerPhase::Down, {360, 640});
    Frame();
    EXPECT_EQ(button->CurrentState(), Button::SelectionState::Pressed);
    EXPECT_EQ(button->tint, button->pressedColor);
    push(PointerPhase::Up, {360, 640});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->CurrentState(), Button::SelectionState::Highlighted); // the mouse is still over it
    EXPECT_EQ(button->tint, button->highlightedColor);

    push(PointerPhase::Down, {360, 640}); // released elsewhere: no click
    // Both events wait in the queue and are handled in order within a single Frame().
    push(PointerPhase::Up, {10, 10});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->tint, button->normalColor); // and no longer hovered
    Input::Instance().PushPointer({3, PointerPhase::Move, {360, 640}}); // a finger does not hover
    Frame();
    EXPECT_EQ(button->CurrentState(), Button::SelectionState::Normal);

    // Added after the button, the cover is drawn later and so is hit first.
    auto* cover = canvas->AddChild<Panel>("Cover"); // a panel over the button keeps it from being pressed
    cover->Stretch();
    push(PointerPhase::Down, {360, 640});
    push(PointerPhase::Up, {360, 640});
    Frame();
    EXPECT_EQ(clicks, 1);
    cover->raycastTarget = false;
    button->SetInteractable(false);
    // SimulateClick goes around the pointer and hit testing but still respects the interactable
    // flag. The tint follows SetInteractable at once, with no Frame() in between.
    button->SimulateClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->tint, button->disabledColor);
    button->SetInteractable(true);
    button->SimulateClick();
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ToggleSliderAndInputFieldWithHangul) {
    auto* canvas = World::Instance().Create<Canvas>();
    auto* toggle = canvas->AddChild<Toggle>("T");
    std::vector<bool> changes;
    toggle->onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    toggle->SimulateClick();
    toggle->SimulateClick();
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    auto* slider = canvas->AddChild<Slider>("S");
    slider->Place({0, 0}, {200, 100}, {400, 40}); // x 0..400, knob radius 20: track 20..380
    slider->minValue = -40;
    slider->maxValue = 0;
    std::vector<float> values;
    slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });
    // The pointer positions map to the track's start, middle and beyond its end: 20 gives -40, 200
    // gives -20, and 900 is clamped to 0. The press alone already sets a value, and the release
    // where the last move ended reports nothing more.
    Input::Instance().PushPointer({0, PointerPhase::Down, {20, 100}});
    Input::Instance().PushPointer({0, PointerPhase::Move, {200, 100}});
    Input::Instance().PushPointer({0, PointerPhase::Move, {900, 100}});
    Input::Instance().PushPointer({0, PointerPhase::Up, {900, 100}});
    Frame();
    EXPECT_EQ(values, (std::vector<float>{-40, -20, 0}));
    slider->SetValue(-100);
    EXPECT_FLOAT_EQ(slider->Value(), -40);

    auto* field = canvas->AddChild<InputField>("Name");
    field->Place({0.5f, 0}, {0, 300}, {400, 80});
    field->characterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit.Subscribe([&](const std::string& s) { ended.push_back(s); });
    // Text typed without focus is dropped, not kept for the field that is focused next.
    Input::Instance().PushTextInput("ignored"); // nothing focused yet
    Frame();
    EXPECT_EQ(field->GetText(), "");
    field->SimulateClick();
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(UIEventSystem::Instance().WantsTextInput());
    Input::Instance().PushTextInput("모험");
    Input::Instance().PushTextInput("가ab");
    // The limit counts characters, not bytes: three Hangul syllables and two letters fill it,
    // although they take 11 bytes in UTF-8.
    Input::Instance().PushTextInput("cd"); // over the limit of 5 characters
    Frame();
    EXPECT_EQ(field->GetText(), "모험가ab");
    // Three backspaces remove b, a and 가. A syllable must go as a whole, or the text would end in
    // broken UTF-8.
    Input::Instance().PushTextInput("\b\b\b");
    Frame();
    EXPECT_EQ(field->GetText(), "모험");
    // A newline is not inserted: it ends the edit, drops the focus and reports the final text
    // once.
    Input::Instance().PushTextInput("\n");
    Frame();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"모험"}));
}

TEST_F(WidgetTest, ScrollListStacksClipsAndADragDoesNotClick) {
    auto* canvas = World::Instance().Create<Canvas>();
    auto* list = canvas->AddChild<ScrollList>("List");
    list->Place({0, 0}, {360, 300}, {720, 600}); // y 0..600
    list->padding = 10;
    list->spacing = 10;
    int clicks = 0;
    std::vector<Button*> rows;
    for (int i = 0; i < 10; ++i) {
        auto* row = list->AddChild<Button>("Row" + std::to_string(i));
        row->sizeDelta = {0, 100};
        row->onClick.Subscribe([&] { ++clicks; });
        rows.push_back(row);
    }
    list->Layout();
    EXPECT_FLOAT_EQ(list->ContentLength(), 10 * 100 + 9 * 10 + 20);
    ExpectRect(rows[1]->LayoutRect(), 10, 120, 700, 100);
    EXPECT_FLOAT_EQ(list->MaxScroll(), 1110 - 600);

    // The press lands on row 4, at 450 to 550. After scrolling by 200 that row is at 250 to 350,
    // so the release at 300 is on the same button, and only the drag keeps it from clicking.
    Input::Instance().PushPointer({0, PointerPhase::Down, {360, 500}});
    Input::Instance().PushPointer({0, PointerPhase::Move, {360, 300}});
    Input::Instance().PushPointer({0, PointerPhase::Up, {360, 300}});
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 200);
    ExpectRect(rows[1]->LayoutRect(), 10, -80, 700, 100);
    // A row scrolled out of the list cannot be hit through the clip.
    EXPECT_EQ(UIEventSystem::Instance().RaycastAt({360, 700}), nullptr);
    list->ScrollTo(1e6f);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), list->MaxScroll());

    RecordingRenderer r;
    RenderPass::DrawWorld(r);
    EXPECT_EQ(r.maxClipDepth, 1);
    // Zero at the end means that the clip pushed for the list was popped again. Otherwise it would
    // cut off whatever is drawn next.
    EXPECT_EQ(r.clipDepth, 0);
}

// A line is 1.25 times the font size high and a letter half of it wide. At 28 the 14 characters
// are 14 x 14 = 196 wide and fit in 200, while at 29 they would need 203 and wrap to two lines too
// high for 60. With a height of 10 nothing fits, and the search stops at 20.
TEST_F(WidgetTest, BestFitShrinksALongTextAndAlignsIt) {
    auto* canvas = World::Instance().Create<Canvas>();
    auto* text = canvas->AddChild<Text>("Desc");
    text->Place({0, 0}, {100, 30}, {200, 60}); // 0..200 x 0..60
    text->SetText("aaaa bbbb cccc");
    text->fontSize = 40;
    RecordingRenderer r;
    std::vector<std::string> lines;
    struct Case {
        bool bestFit;
        float height;
        float expected;
    };
    // At 40 the text needs two lines (100 high); at 28 it is one line of 196 wide.
    for (const Case& c : {Case{false, 60, 40}, Case{true, 60, 28}, Case{true, 10, 20}}) {
        text->bestFit = c.bestFit;
        text->sizeDelta.y = c.height;
        EXPECT_FLOAT_EQ(text->FitSize(r, text->LayoutRect(), lines), c.expected) << c.bestFit << " " << c.height;
    }
    text->bestFit = false;
    text->sizeDelta.y = 200;
    text->localPosition.y = 100; // 0..200
    text->verticalAlign = Text::VerticalAlign::Top;
    RenderPass::DrawWorld(r);
    ASSERT_EQ(r.texts.size(), 2u);
    EXPECT_FLOAT_EQ(r.texts[0].rect.y, 0);
    // Each line is drawn as its own text, so the second starts one line height, 40 x 1.25 = 50,
    // below the first.
    EXPECT_FLOAT_EQ(r.texts[1].rect.y, 50);
    text->verticalAlign = Text::VerticalAlign::Bottom;
    r.texts.clear();
    RenderPass::DrawWorld(r);
    EXPECT_FLOAT_EQ(r.texts[1].rect.y + r.texts[1].rect.h, 200);
}

// Composed text is only a preview: it is drawn behind the committed text but stays out of
// GetText() until the input method pushes it as real input.
TEST_F(WidgetTest, HangulCompositionShowsUntilCommittedAndTheWheelScrollsTheListUnderIt) {
    auto* canvas = World::Instance().Create<Canvas>();
    auto* field = canvas->AddChild<InputField>("Name");
    field->Place({0.5f, 0}, {0, 100}, {400, 80});
    field->Focus();
    Input::Instance().PushTextInput("모");
    Input::Instance().PushTextComposition("허");
    Frame();
    EXPECT_EQ(field->GetText(), "모");
    EXPECT_EQ(field->Composition(), "허");
    RecordingRenderer r;
    RenderPass::DrawWorld(r);
    ASSERT_FALSE(r.texts.empty());
    EXPECT_EQ(r.texts.back().text, "모허"); // drawn after the text, not yet part of it
    Input::Instance().PushTextInput("험"); // the input method commits, then clears its composition
    Input::Instance().PushTextComposition("");
    Frame();
    EXPECT_EQ(field->GetText(), "모험");
    EXPECT_EQ(field->Composition(), "");

    auto* list = canvas->AddChild<ScrollList>("List");
    list->Place({0, 0}, {360, 700}, {720, 400}); // 500..900
    for (int i = 0; i < 10; ++i) list->AddChild<Panel>("Row")->sizeDelta = {0, 100};
    list->Layout();
    Input::Instance().PushScroll({360, 700}, -2.0f); // towards the user: further down the list
    Frame();
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 2 * list->wheelStep);
    Input::Instance().PushScroll({360, 700}, 1.0f);
    // This point is over the input field, so the list must keep the offset left by the step back.
    Input::Instance().PushScroll({360, 100}, -5.0f); // not over the list
    Frame();
    EXPECT_FLOAT_EQ(list->ScrollOffset(), list->wheelStep);
}

// Among the shown cells, number n goes to column n / 2 and row n % 2, with 120 from one cell to
// the next.
TEST_F(WidgetTest, AHorizontalGridOfSquareCellsFillsColumnByColumn) {
    auto* canvas = World::Instance().Create<Canvas>();
    auto* grid = canvas->AddChild<ScrollList>("Inventory");
    grid->Place({0, 0}, {300, 120}, {600, 240}); // 0..600 x 0..240
    grid->horizontal = true;
    grid->lines = 2;
    grid->padding = 10;
    grid->spacing = 20;
    grid->squareCells = true; // (240 - 20 - 20) / 2 = 100 on a side
    std::vector<Widget*> cells;
    for (int i = 0; i < 9; ++i) cells.push_back(grid->AddChild<Button>("Cell" + std::to_string(i)));
    cells[4]->Show(false); // hidden cells leave no gap
    grid->Layout();
    EXPECT_FLOAT_EQ(grid->CellAcross(), 100);
    ExpectRect(cells[0]->LayoutRect(), 10, 10, 100, 100);
    ExpectRect(cells[1]->LayoutRect(), 10, 130, 100, 100);
    ExpectRect(cells[2]->LayoutRect(), 130, 10, 100, 100);
    ExpectRect(cells[5]->LayoutRect(), 250, 10, 100, 100); // the fifth shown cell
    // With cell 4 hidden this is the eighth shown cell, n = 7: column 3, row 1, so x = 10 + 3 x
    // 120 = 370 and y = 10 + 120 = 130.
    ExpectRect(cells[8]->LayoutRect(), 370, 130, 100, 100);
    EXPECT_FLOAT_EQ(grid->ContentLength(), 10 + 4 * 100 + 3 * 20 + 10);
    // Four columns make 480, less than the 600 in view, so the scroll range is held at zero
    // instead of going negative.
    EXPECT_FLOAT_EQ(grid->MaxScroll(), 0);
    for (int i = 0; i < 4; ++i) grid->AddChild<Button>("More");
    grid->Layout();
    // Twelve shown cells make six columns and 720 of content. That leaves 120 to scroll, enough
    // for the drag of 100 below not to be clamped.
    EXPECT_FLOAT_EQ(grid->MaxScroll(), 10 + 6 * 100 + 5 * 20 + 10 - 600);
    // Dragging sideways scrolls it.
    Input::Instance().PushPointer({0, PointerPhase::Down, {500, 60}});
    Input::Instance().PushPointer({0, PointerPhase::Move, {400, 60}});
    Input::Instance().PushPointer({0, PointerPhase::Up, {400, 60}});
    Frame();
    EXPECT_FLOAT_EQ(grid->ScrollOffset(), 100);
    ExpectRect(cells[0]->LayoutRect(), -90, 10, 100, 100);
}

TEST_F(WidgetTest, ProgressBarsClampAndTextShadowsDrawFirst) {
    auto* canvas = World::Instance().Create<Canvas>();
    auto* bar = canvas->AddChild<ProgressBar>("Loading");
    bar->Place({0, 0}, {200, 20}, {400, 40});
    // NaN needs its own case because it compares false with both limits, so a plain clamp can let
    // it through.
    const std::pair<float, float> values[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {7.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& [in, out] : values) {
        bar->SetValue(in);
        EXPECT_FLOAT_EQ(bar->Value(), out) << in;
    }
    RecordingRenderer r;
    bar->SetValue(0.25f);
    RenderPass::DrawWorld(r);
    ASSERT_EQ(r.fills.size(), 2u);
    // The track is filled first and the bar second: a quarter of 400 is 100. At 0.01 the width
    // would be 4, so it is raised to the bar's height of 40.
    EXPECT_FLOAT_EQ(r.fills[1].w, 100);
    bar->SetValue(0.01f); // a sliver still shows as a round end inside the track
    r.fills.clear();
    RenderPass::DrawWorld(r);
    EXPECT_FLOAT_EQ(r.fills[1].w, 40);

    bar->Show(false);
    auto* label = canvas->AddChild<Text>("Label");
    label->Stretch();
    label->SetText("그림자");
    label->shadow = true;
    r.texts.clear();
    RenderPass::DrawWorld(r);
    ASSERT_EQ(r.texts.size(), 2u);
    EXPECT_EQ(r.texts[0].color, label->shadowColor);
    EXPECT_FLOAT_EQ(r.texts[0].rect.y, r.texts[1].rect.y + 2);
}

// The nested canvas is sorted by its own layer, yet it still inherits its parent's alpha.
TEST_F(WidgetTest, ANestedCanvasDrawsOnItsLayerAndFadesWithItsWindow) {
    auto* window = World::Instance().Create<Canvas>("Window");
    auto* front = window->AddChild<Text>("Front");
    front->Stretch();
    front->SetText("front");
    auto* bar = window->AddChild<Canvas>("BottomBar");
    bar->renderLayer = "Default"; // under everything on the UI layer
    auto* label = bar->AddChild<Text>("Label");
    label->Stretch();
    label->SetText("bar");
    window->alpha = 0.5f;
    RecordingRenderer r;
    RenderPass::DrawWorld(r);
    ASSERT_EQ(r.texts.size(), 2u);
    EXPECT_EQ(r.texts[0].text, "bar"); // its layer comes first
    EXPECT_EQ(r.texts[0].color.a, 128);
    EXPECT_EQ(r.texts[1].text, "front");
    // Hit testing follows the same order: the window's own widgets are over the bar.
    front->raycastTarget = label->raycastTarget = true;
    EXPECT_EQ(UIEventSystem::Instance().RaycastAt({360, 640}), front);
    front->Show(false);
    EXPECT_EQ(UIEventSystem::Instance().RaycastAt({360, 640}), label);
}
