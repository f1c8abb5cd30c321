/*
 * Opens popups through PopupUI::Show, answers them by click, back key or tap, and checks the
 * result callback and the windows left open. Input is queued first and takes effect when Frame
 * runs, while Click and UIProbe act at once. With several popups open, the tests check that the
 * top one alone reacts and the one beneath keeps its state until it is on top.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/Input.h"
#include "framework/ui/UIProbe.h"

using namespace Nuvio;
using Type = PopupUI::PopupType;
using Result = PopupUI::PopupUIResult;
using PopupTest = WindowFixture;

TEST_F(PopupTest, EachTypeShowsItsButtonsAndEachButtonAnswersAndCloses) {
    // One popup type, the buttons it must show and hide, the button to press and the answer that
    // press must give.
    struct Case {
        Type type;
        std::vector<const char*> shown, hidden;
        const char* press;
        Result expected;
    };
    const Case cases[] = {
        {Type::OK, {"OKButton"}, {"YesButton", "NoButton", "CancelButton"}, "OKButton", Result::OK},
        {Type::Yes_No, {"YesButton", "NoButton"}, {"OKButton", "CancelButton"}, "YesButton", Result::Yes},
        {Type::Yes_No, {"YesButton", "NoButton"}, {"OKButton", "CancelButton"}, "NoButton", Result::No},
        {Type::Yes_No_Cancel, {"YesButton", "NoButton", "CancelButton"}, {"OKButton"}, "CancelButton", Result::Cancel},
        {Type::Yes_No_Cancel, {"YesButton", "NoButton", "CancelButton"}, {"OKButton"}, "NoButton", Result::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.type)) + " " + c.press);
        std::vector<Result> results;
        PopupUI* popup = PopupUI::Show(c.type, "저장할까요?", [&](Result r) { results.push_back(r); });
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Find<Engine::Text>(popup, "textDesc")->GetText(), "저장할까요?");
        for (const char* name : c.shown) EXPECT_TRUE(Find(popup, name)->IsVisible()) << name;
        for (const char* name : c.hidden) EXPECT_FALSE(Find(popup, name)->IsVisible()) << name;
        Frame();
        Click(popup, c.press);
        Click(popup, c.press); // a second tap in the same frame is not a second answer
        // Comparing the whole list checks both the answer and that it came once.
        EXPECT_EQ(results, (std::vector<Result>{c.expected}));
        // The popup no longer counts as open as soon as it has answered, before another frame has
        // run.
        EXPECT_EQ(ui->GetUI<PopupUI>(), nullptr);
        Frame();
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(PopupTest, ButtonLabelsFollowTheLanguage) {
    PopupUI* popup = PopupUI::Show(Type::Yes_No, "?");
    // Searches inside the button first, because each button has a child named Label and a search
    // from the popup could not tell them apart.
    auto label = [&](const char* button) { return Find<Engine::Text>(Find(popup, button), "Label")->GetText(); };
    EXPECT_EQ(label("YesButton"), "예");
    EXPECT_EQ(label("NoButton"), "아니요");
    Engine::Localization::SetLanguage("English");
    // The popup stays open across the change, so its labels must update without being shown again.
    EXPECT_EQ(label("YesButton"), "Yes");
    EXPECT_EQ(label("NoButton"), "No");
    EXPECT_EQ(Find<Engine::Text>(popup, "Title")->GetText(), "Notice");
}

TEST_F(PopupTest, BackKeyAnswersCancelOnlyForYesNoCancelAndNeverPassesBeneath) {
    int exits = 0;
    ui->CallExitGameUI = [&] { ++exits; };
    std::vector<Result> results;
    PopupUI* ok = PopupUI::Show(Type::OK, "확인", [&](Result r) { results.push_back(r); });
    Engine::Input::Instance().PushBackKey();
    Frame();
    // An OK popup has no cancel answer, so it swallows the key: no result, no exit question, and
    // the window stays.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(ui->GetUI<PopupUI>(), ok);

    PopupUI::Show(Type::Yes_No_Cancel, "저장?", [&](Result r) { results.push_back(r); });
    Engine::Input::Instance().PushBackKey();
    Frame();
    EXPECT_EQ(results, (std::vector<Result>{Result::Cancel}));
    // One key press closes one window: the top popup has answered Cancel and the OK popup beneath
    // has not reacted.
    EXPECT_EQ(ui->Windows("PopupUI"), (std::vector<BaseUI*>{ok}));
    EXPECT_EQ(exits, 0);

    Click(ok, "OKButton");
    Frame();
    Engine::Input::Instance().PushBackKey(); // nothing open: the exit question
    Frame();
    EXPECT_EQ(exits, 1);
}

TEST_F(PopupTest, TheDimKeepsWindowsBeneathFromBeingPressed) {
    PopupUI* first = PopupUI::Show(Type::OK, "아래");
    Frame();
    PopupUI* second = PopupUI::Show(Type::OK, "위");
    (void)second;
    // A real tap on the first popup's OK button lands on the second popup's dim.
    const Engine::Vector2 okCenter = Find(first, "OKButton")->ScreenRect().Center();
    // Down and up are queued together, so one frame sees a complete tap. The popups share a
    // layout, which puts the second one's OK button over the same point.
    Engine::Input::Instance().PushPointer({0, Engine::PointerPhase::Down, okCenter});
    Engine::Input::Instance().PushPointer({0, Engine::PointerPhase::Up, okCenter});
    Frame();
    EXPECT_TRUE(first->IsActivated());
    EXPECT_EQ(ui->Windows("PopupUI").size(), 1u); // the top one took the tap on its own OK
}

TEST_F(PopupTest, WithoutAManagerThePopupIsLoggedNotShown) {
    UIManager::DestroyInstance();
    // Show returns null when there is no manager to open the window, so a caller must check the
    // pointer before using it.
    EXPECT_EQ(PopupUI::Show(Type::OK, "x"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "PopupUI"));
}

TEST_F(PopupTest, AProbeFindsReadsAndPressesByNameFromTheTopWindow) {
    std::vector<Result> results;
    PopupUI::Show(Type::OK, "아래", [&](Result r) { results.push_back(r); });
    PopupUI::Show(Type::Yes_No, "위", [&](Result r) { results.push_back(r); });
    EXPECT_EQ(UIProbe::TextOf("textDesc"), "위");
    EXPECT_EQ(UIProbe::TextOf("YesButton"), "예"); // the label under the button
    // The search stops at the top window that has the name. The popup beneath has a visible
    // OKButton, but it must not be pressed through the one on top.
    EXPECT_FALSE(UIProbe::Click("OKButton"));      // the top popup's OK is hidden
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "UIProbe: cannot click OKButton: it is hidden"));
    EXPECT_TRUE(UIProbe::Click("NoButton"));
    EXPECT_EQ(UIProbe::TextOf("textDesc"), "아래"); // a closing window is passed over
    EXPECT_TRUE(UIProbe::Click("OKButton"));
    // The answers arrive in the order the popups were closed, top first, not in the order they
    // were shown.
    EXPECT_EQ(results, (std::vector<Result>{Result::No, Result::OK}));
    EXPECT_FALSE(UIProbe::Click("OKButton"));
    // With both popups answered, the message says that no window has the button, unlike the hidden
    // case above.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no open window has it"));
    // Reading a name that does not exist gives nullopt, which stays distinct from a widget whose
    // text is empty.
    EXPECT_EQ(UIProbe::TextOf("Nothing"), std::nullopt);
}
