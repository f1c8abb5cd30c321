/*
 * Drives a scaling button, a tab row and a child selector through direct events and hand-stepped
 * frames, then checks what they show, report and log. Each test builds its controls under a canvas
 * of its own. Time moves only through Frame, so an animation or a sound can be examined halfway or
 * after its end. Errors are expected as log entries together with a defined state of the control,
 * not as exceptions.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/World.h"
#include "engine/AudioClipLibrary.h"
#include "framework/ui/ButtonEx.h"
#include "framework/ui/ChildSelector.h"
#include "framework/ui/TabButton.h"

using namespace Nuvio;
using ControlsTest = WindowFixture;

namespace {

// Counts the sources sounding at this moment, each true adding 1, not the sounds started so far. A
// click that has played out is no longer included.
int PlayingEffects(SoundManager* s) {
    int n = 0;
    for (AudioSource* src : s->Handler()->audioSource_SFX) n += src->IsPlaying();
    return n;
}

} // namespace

TEST_F(ControlsTest, ButtonExScalesWithItsEaseAndPlaysItsClick) {
    auto* canvas = Engine::World::Instance().Create<Engine::Canvas>();
    auto* button = canvas->AddChild<ButtonEx>("B");
    auto* label = button->AddChild<Engine::Text>("Label");
    button->clickSoundClip = Engine::AudioClipLibrary::Instance().Find("Sound/Click");
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });

    Engine::PointerEvent e;
    button->OnPointerDown(e);
    EXPECT_EQ(label->tint, button->pressedColor); // every graphic under the target takes the state colour
    Frame(0.05f);
    // The ease lasts 0.1 s, so 0.05 s is its halfway point. OutCirc at 0.5 is about 0.866, and 1 -
    // 0.04 * 0.866 gives a scale of about 0.965, already most of the way to 0.96.
    const float half = 1.0f - (1.0f - 0.96f) * Engine::EaseCurve::Evaluate(Engine::Ease::OutCirc, 0.5f);
    EXPECT_NEAR(button->localScale.x, half, 1e-5f);
    Frame(0.05f);
    EXPECT_FLOAT_EQ(button->localScale.x, 0.96f);
    // Release and click are separate events. The release starts the way back to full scale, while
    // the click raises onClick and the sound.
    button->OnPointerUp(e);
    button->OnPointerClick(e);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(PlayingEffects(sound), 1);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(button->localScale.x, 1.0f);
    EXPECT_EQ(label->tint, button->normalColor);

    // A second press restarts the same animation.
    button->OnPointerDown(e);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(button->localScale.x, 0.96f);
    button->OnPointerUp(e);
    Frame(0.1f);

    // Not interactable: no press, no sound, no click.
    button->SetInteractable(false);
    EXPECT_EQ(label->tint, button->disabledColor);
    Frame(1.0f); // the click sound has ended
    button->SimulateClick();
    EXPECT_EQ(button->localScale.x, 1.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(PlayingEffects(sound), 0);

    // Without an ease the press does not scale.
    button->SetInteractable(true);
    // The ease is optional, and without one a press leaves the scale at 1 even after the full 0.1
    // s.
    button->easeType.reset();
    button->OnPointerDown(e);
    Frame(0.1f);
    EXPECT_EQ(button->localScale.x, 1.0f);
}

TEST_F(ControlsTest, TabButtonSelectsOneAtATime) {
    auto* canvas = Engine::World::Instance().Create<Engine::Canvas>();
    auto* tabs = canvas->AddChild<TabButton>("Tabs");
    std::vector<Engine::Button*> buttons;
    for (int i = 0; i < 3; ++i) buttons.push_back(tabs->AddChild<ButtonEx>("Tab" + std::to_string(i)));
    // A child that is not a button. It must be left out of the tab count and so cannot be reached
    // by an index.
    tabs->AddChild<Engine::Text>("NotATab");
    std::vector<int> selected;
    tabs->onTabSelected.Subscribe([&](int i) { selected.push_back(i); });
    auto interactable = [&] {
        std::vector<bool> out;
        for (auto* b : buttons) out.push_back(b->IsInteractable());
        return out;
    };
    // The initial selection happens in the first frame and is announced like any other, which is
    // why the recorded list begins with 0. The selected tab is the one that is not interactable.
    Frame(); // first use: index 0
    EXPECT_EQ(tabs->Buttons().size(), 3u);
    EXPECT_EQ(interactable(), (std::vector<bool>{false, true, true}));
    buttons[2]->SimulateClick();
    EXPECT_EQ(interactable(), (std::vector<bool>{true, true, false}));
    buttons[2]->SimulateClick(); // the selected tab cannot be pressed
    tabs->SelectButton(1);
    EXPECT_EQ(tabs->SelectedIndex(), 1);
    // 0 from the first frame, 2 from the click, nothing from the second click on the disabled tab,
    // then 1 from the call.
    EXPECT_EQ(selected, (std::vector<int>{0, 2, 1}));
    // Valid indices are 0 to 2. A refused index is logged and the selection stays at 1.
    tabs->SelectButton(3);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "TabButton Tabs: no button 3"));
    EXPECT_EQ(tabs->SelectedIndex(), 1);
}

TEST_F(ControlsTest, ChildSelectorShowsOneAndReportsMissingChildren) {
    auto* canvas = Engine::World::Instance().Create<Engine::Canvas>();
    auto* sel = canvas->AddChild<ChildSelector>("Backgrounds");
    sel->AddChild<Engine::Panel>("Locked");
    sel->AddChild<Engine::Text>("Open");
    sel->AddChild<Engine::Panel>("Max");
    sel->Select(1);
    EXPECT_EQ(sel->SelectedIndex, 1);
    std::vector<bool> shown;
    for (size_t i = 0; i < sel->ChildCount(); ++i) shown.push_back(sel->Child(i)->ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));

    EXPECT_NE(sel->Select<Engine::Panel>(2), nullptr);
    // Child 0 is a Panel, so the typed call returns null and logs the mismatch. The selection
    // still moves to 0: the index is applied even when the type does not fit.
    EXPECT_EQ(sel->Select<Engine::Text>(0), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Backgrounds에 Text타입 Child가 없습니다."));
    EXPECT_EQ(sel->SelectedIndex, 0);

    EXPECT_NE(sel->Get<Engine::Text>(1), nullptr);
    EXPECT_EQ(sel->SelectedIndex, 0); // Get does not change what is shown
    // With three children index 3 is out of range, which gives null and an error that names the
    // index.
    EXPECT_EQ(sel->Get<Engine::Text>(3), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Get - Backgrounds에 3번째 Child 인덱스가 없습니다."));
    sel->ShowAll();
    EXPECT_TRUE(sel->Child(0)->ActiveSelf() && sel->Child(2)->ActiveSelf());
    sel->HideAll();
    EXPECT_FALSE(sel->Child(1)->ActiveSelf());
}
