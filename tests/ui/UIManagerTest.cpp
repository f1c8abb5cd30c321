/*
 * Checks how UIManager opens, numbers, finds and closes windows built from JSON layouts. The
 * fixture writes the layouts to a temporary asset folder, and each window class is matched to the
 * file that bears its name. Opening registers a window under its name and an ID, and closing
 * unregisters it at once, while the object itself usually lasts until the end of the frame.
 * Further tests cover the error screen, the back key, data passing, the camera's scale, row
 * templates and touches. Many tests depend on whether a frame has passed between two calls.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "framework/ui/LayoutErrorUI.h"

using namespace Nuvio;

namespace {

class SingleUI : public BaseUI {};
class MultiUI : public BaseUI {};
class NoLayoutUI : public BaseUI {};
class BrokenUI : public BaseUI {};
class BackUI : public BaseUI {
public:
    bool handles = false;
    // Copies may share one list, so the order of the IDs in it shows the order in which the
    // windows were asked.
    std::vector<std::string>* visits = nullptr;
    bool OnBackButton() override {
        if (visits) visits->push_back(std::to_string(UniqueID()));
        return handles;
    }
};

class UIManagerTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The temporary folder has to be in use before the first WriteAsset. NoLayoutUI gets no
        // file on purpose, and BrokenUI gets one that is cut off.
        UseTempAssets();
        WriteAsset("UI/BaseUI/SingleUI.json", R"({"onlyOne": true, "children": [{"kind": "Text", "name": "Label"}]})");
        WriteAsset("UI/BaseUI/MultiUI.json", R"({"children": []})");
        WriteAsset("UI/BaseUI/BackUI.json", R"({})");
        WriteAsset("UI/BaseUI/BrokenUI.json", R"({"children": [)");
        // Opening and closing go into one list, so a test can check their order relative to each
        // other.
        ui->OnUIOpen.Subscribe([this](const std::string& n) { events.push_back("open " + n); });
        ui->OnUIClose.Subscribe([this](const std::string& n) { events.push_back("close " + n); });
    }
    std::vector<std::string> events;
};

} // namespace

TEST_F(UIManagerTest, IdsPerNameAndOneCopyWindows) {
    MultiUI* m0 = ui->ShowUI<MultiUI>();
    MultiUI* m1 = ui->ShowUI<MultiUI>();
    ASSERT_TRUE(m0 && m1);
    EXPECT_EQ(m0->UniqueID(), 0);
    EXPECT_EQ(m1->UniqueID(), 1);
    // With several copies open, GetUI gives the one opened first.
    EXPECT_EQ(ui->GetUI<MultiUI>(), m0);

    SingleUI* s0 = ui->ShowUI<SingleUI>();
    ASSERT_NE(s0, nullptr);
    EXPECT_TRUE(s0->onlyOne);
    EXPECT_NE(s0->FindByName("Label"), nullptr);
    SingleUI* s1 = ui->ShowUI<SingleUI>();
    // s0 can still be read here because a closed window is not destroyed within the call. After
    // the next frame only s1 is left.
    EXPECT_FALSE(s0->IsActivated()); // closed before the second opened
    EXPECT_EQ(s1->UniqueID(), 0);    // the first was already unregistered
    EXPECT_EQ(ui->GetUI<SingleUI>(), s1);
    EXPECT_EQ(events, (std::vector<std::string>{"open MultiUI", "open MultiUI", "open SingleUI", "close SingleUI",
                                                "open SingleUI"}));
    Frame();
    EXPECT_EQ(ui->Windows("SingleUI"), (std::vector<BaseUI*>{s1}));
}

TEST_F(UIManagerTest, OpeningAndClosingRunTheirCallbacksOverFrames) {
    std::vector<std::string> calls;
    // Callbacks may run on a later frame, so each one keeps its own copy of what. The list is
    // shared by reference.
    auto note = [&](const char* what) { return [&calls, what](BaseUI*) { calls.push_back(what); }; };
    MultiUI* w = ui->ShowUI<MultiUI>(note("openStart"), note("openEnd"), note("closeStart"), note("closeEnd"));
    // Only the start callback runs inside ShowUI. The end callback waits for the next frame, and
    // until then the window counts as opening.
    EXPECT_EQ(calls, (std::vector<std::string>{"openStart"}));
    EXPECT_TRUE(w->IsOpening());
    Frame();
    EXPECT_EQ(calls.back(), "openEnd");
    EXPECT_FALSE(w->IsOpening());

    // The ID is taken before the close because w must not be touched after the next frame, when
    // the object is gone.
    const int id = w->InstanceId();
    w->Close();
    EXPECT_EQ(calls.back(), "closeStart");
    EXPECT_FALSE(w->IsActivated());
    EXPECT_EQ(ui->GetUI<MultiUI>(), nullptr); // a closing copy is ignored
    EXPECT_EQ(ui->MappedNameCount(), 0u);
    Frame();
    EXPECT_EQ(calls.back(), "closeEnd");
    EXPECT_EQ(Engine::FindLiveObject(id), nullptr);

    // A hidden window ends its close at once.
    calls.clear();
    MultiUI* hidden = ui->ShowUI<MultiUI>({}, {}, note("closeStart"), note("closeEnd"));
    // A hidden window has no transition to show, so both close callbacks run within Close and its
    // base data is already released afterwards.
    hidden->Show(false);
    hidden->Close();
    EXPECT_EQ(calls, (std::vector<std::string>{"closeStart", "closeEnd"}));
    EXPECT_EQ(hidden->BaseData(), nullptr);
}

TEST_F(UIManagerTest, ClosingTwiceLogsTheRightMessage) {
    MultiUI* a = ui->ShowUI<MultiUI>();
    MultiUI* b = ui->ShowUI<MultiUI>();
    a->Close();
    // The log is cleared after the first close, so the message found below belongs to the second
    // close of the same window.
    log.Clear();
    a->Close(); // the name is still mapped for b
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "UIManager - 잘못된 UniqueID 입니다. UI : MultiUI, ID : 0"));
    b->Close();
    log.Clear();
    // With b gone the name itself is no longer mapped, so the error complains about the UI and not
    // about the ID.
    b->Close(); // the last copy: the name is gone
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "UIManager - 잘못된 UI 입니다. UI : MultiUI, ID : 1"));
    EXPECT_EQ(ui->MappedNameCount(), 0u);
}

TEST_F(UIManagerTest, AMissingOrBrokenLayoutStopsTheOpeningAndShowsTheErrorScreen) {
    for (const char* name : {"NoLayoutUI", "BrokenUI"}) {
        log.Clear();
        // The two calls return pointers to unrelated classes, so both are cast to BaseUI* to give
        // the conditional a single type.
        BaseUI* w = std::string(name) == "NoLayoutUI" ? static_cast<BaseUI*>(ui->ShowUI<NoLayoutUI>())
                                                      : static_cast<BaseUI*>(ui->ShowUI<BrokenUI>());
        EXPECT_EQ(w, nullptr);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string("UI를 로드할 수 없습니다 : ") + name));
        EXPECT_EQ(ui->GetActivatedUI(name), nullptr);
    }
    // Not a background without buttons: one plain screen names both files and offers to quit.
    EXPECT_EQ(events, std::vector<std::string>{"open LayoutErrorUI"});
    // The second failure adds its file to the screen that is already open and opens no other,
    // hence the single open event and the single child under uiRoot.
    auto* screen = dynamic_cast<LayoutErrorUI*>(ui->GetActivatedUI("LayoutErrorUI"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ui->uiRoot->ChildCount(), 1u);
    EXPECT_EQ(screen->Files(), (std::vector<std::string>{"UI/BaseUI/NoLayoutUI.json", "UI/BaseUI/BrokenUI.json"}));
    auto* text = screen->FindByName<Engine::Text>("textDesc");
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->GetText().find("UI/BaseUI/NoLayoutUI.json\nUI/BaseUI/BrokenUI.json"), std::string::npos) << text->GetText();
    ui->HandleBackKey();
    EXPECT_EQ(ui->GetActivatedUI("LayoutErrorUI"), screen) << "the back key does not leave it for an empty screen";
    // The quit request is global state. It is cleared first so that only this click can set it,
    // and cleared afterwards so that it does not leak into other tests.
    Engine::Application::Reset();
    screen->FindByName("QuitButton")->SimulateClick();
    EXPECT_TRUE(Engine::Application::QuitRequested());
    Engine::Application::Reset();
    // The game goes on underneath: the next window opens.
    EXPECT_NE(ui->ShowUI<MultiUI>(), nullptr);
}

TEST_F(UIManagerTest, BackKeyWalksFromTheTopAndReachesTheExitQuestion) {
    std::vector<std::string> visits;
    int exits = 0;
    ui->CallExitGameUI = [&] { ++exits; };
    BackUI* bottom = ui->ShowUI<BackUI>();
    BackUI* top = ui->ShowUI<BackUI>();
    // Both copies write to the same list. The top one has ID 1 and the bottom one ID 0, so "1",
    // "0" means the walk went downwards.
    bottom->visits = top->visits = &visits;
    bottom->handles = true;
    Engine::Input::Instance().PushBackKey();
    Frame();
    EXPECT_EQ(visits, (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(exits, 0);
    // Now neither window handles the key, so the walk runs out of windows and the exit callback is
    // called. Two walks over two windows make the four visits counted at the end.
    bottom->handles = false;
    Engine::Input::Instance().PushBackKey();
    Frame();
    EXPECT_EQ(exits, 1);
    Frame(); // no key, no walk
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(visits.size(), 4u);
}

TEST_F(UIManagerTest, DestroyedWithoutClosingLeavesTheMap) {
    MultiUI* w = ui->ShowUI<MultiUI>();
    Engine::SceneObject::DestroyImmediate(w);
    EXPECT_EQ(ui->MappedNameCount(), 0u);
    // The ID starts at 0 again, which shows that the destroyed window left no entry behind.
    EXPECT_EQ(ui->ShowUI<MultiUI>()->UniqueID(), 0);
}

TEST_F(UIManagerTest, UpdateShowsAndPassesDataAndTheCameraSetsUnitsPerPixel) {
    struct Data : UIData {
        int value = 7;
    };
    class Receiver : public BaseUI {
    public:
        int got = 0;
        // The cast is unchecked, so whoever updates this window must pass a Data.
        void OnUpdateUI(UIData* d) override { got = static_cast<Data*>(d)->value; }
    };
    WriteAsset("UI/BaseUI/Receiver.json", "{}");
    Receiver* r = ui->ShowUI<Receiver>();
    // Hidden first, so that the update has to show the window again as well as deliver the data.
    r->Show(false);
    Data data;
    ui->_UpdateUI(r, &data);
    EXPECT_TRUE(r->IsShowing());
    EXPECT_EQ(r->got, 7);

    Engine::ViewCamera camera;
    // The size is half the height: 2 * 6.4 = 12.8 world units over 1280 canvas units gives 0.01
    // units per pixel, or 100 pixels per unit.
    camera.orthographicSize = 6.4f; // 1280 canvas units over 12.8 world units
    ui->SetUICamera(&camera);
    EXPECT_NEAR(ui->UnitPerPixel, 0.01f, 1e-6f);
    EXPECT_NEAR(ui->PixelPerUnit, 100.0f, 1e-3f);
    // The point is measured from the canvas centre at (360, 640). One unit right adds 100 and one
    // unit up subtracts 100, because screen y grows downwards, so the result is (460, 540).
    EXPECT_EQ(ui->WorldPositionToScreenPoint({1, 1}), (Engine::Vector2{460, 540}));
}

TEST_F(UIManagerTest, RowTemplatesAreBuiltAgainFromTheLayout) {
    class ListUI : public BaseUI {};
    WriteAsset("UI/BaseUI/ListUI.json", R"({"children": [
        {"kind": "ScrollList", "name": "Rows", "size": [600, 800]},
        {"kind": "ButtonEx", "name": "RowTemplate", "active": false, "size": [0, 90],
         "children": [{"kind": "Text", "name": "Label", "text": "row"}]}
      ]})");
    ListUI* w = ui->ShowUI<ListUI>();
    ASSERT_NE(w, nullptr);
    auto* rows = Find(w, "Rows");
    for (int i = 0; i < 3; ++i) {
        Engine::Widget* row = w->InstantiateTemplate("RowTemplate", rows);
        ASSERT_NE(row, nullptr);
        // Copies come out with the template's name, so each gets its own. Otherwise the lookups
        // below could not tell them apart.
        row->SetName("Row" + std::to_string(i));
        Find<Engine::Text>(row, "Label")->SetText("프로필 " + std::to_string(i));
    }
    EXPECT_EQ(rows->ChildCount(), 3u);
    EXPECT_TRUE(rows->FindByName("Row2")->IsVisible());
    EXPECT_EQ(Find<Engine::Text>(rows->FindByName("Row1"), "Label")->GetText(), "프로필 1");
    EXPECT_FALSE(Find(w, "RowTemplate")->IsVisible()); // the template itself stays hidden
    EXPECT_EQ(w->InstantiateTemplate("Nothing", rows), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "UI ListUI has no template named Nothing"));
}

// A window remembers where its templates are in the layout it keeps; a layout kept in its place
// is searched afresh, never answered from the old one.
TEST_F(UIManagerTest, TemplatesComeFromTheLayoutTheWindowKeepsNow) {
    class CardsUI : public BaseUI {};
    const auto layout = [](const char* text) {
        // The first literal ends inside the opening quote of the text value, and the last one
        // closes it, so text must not contain characters that JSON needs escaped.
        return std::string(R"({"children": [{"kind": "Widget", "name": "Cards"},
            {"kind": "Text", "name": "Card", "active": false, "text": ")") + text + R"("}]})";
    };
    WriteAsset("UI/BaseUI/CardsUI.json", layout("first"));
    CardsUI* w = ui->ShowUI<CardsUI>();
    ASSERT_NE(w, nullptr);
    auto* cards = Find(w, "Cards");
    // Each call builds another card under cards. A template that cannot be found gives null,
    // reported here as "(none)".
    const auto made = [&] {
        auto* card = dynamic_cast<Engine::Text*>(w->InstantiateTemplate("Card", cards));
        return card ? card->GetText() : std::string("(none)");
    };
    EXPECT_EQ(made(), "first");
    EXPECT_EQ(made(), "first");
    w->KeepLayout(Engine::LayoutLoader::ParseDocument(layout("second"), "UI/BaseUI/CardsUI"));
    EXPECT_EQ(made(), "second");
    // Keeping another layout does not rebuild the window: cards is still used as the parent
    // although this layout has no such widget.
    w->KeepLayout(Engine::LayoutLoader::ParseDocument(R"({"children": []})", "UI/BaseUI/CardsUI"));
    EXPECT_EQ(made(), "(none)");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "UI CardsUI has no template named Card"));
}

TEST_F(UIManagerTest, AWindowClosingOverItsTransitionTakesNoTouches) {
    // A window whose close transition lasts a while: it calls the base close end later.
    class FadingUI : public BaseUI {
    public:
        void OnCloseStart() override {
            BaseUI::OnCloseStart();
            // This has to come after the base call, which starts the routine that ends the close.
            // Stopping the routines first would leave that one running, and the window would be
            // gone after a frame.
            StopAllRoutines(); // the fade replaces the base's end-of-frame close
        }
    };
    // Both buttons are stretched with zero margins to fill their windows, so a tap at the centre
    // meets whichever window accepts touches first.
    WriteAsset("UI/BaseUI/FadingUI.json", R"({"children": [
        {"kind": "Button", "name": "Under", "stretch": [0, 0, 0, 0]}]})");
    WriteAsset("UI/BaseUI/Over.json", R"({"children": [
        {"kind": "Button", "name": "Top", "stretch": [0, 0, 0, 0]}]})");
    class Over : public BaseUI {};
    BaseUI* under = ui->ShowUI<FadingUI>();
    Over* over = ui->ShowUI<Over>();
    int underClicks = 0, overClicks = 0;
    Find<Engine::Button>(under, "Under")->onClick.Subscribe([&] { ++underClicks; });
    Find<Engine::Button>(over, "Top")->onClick.Subscribe([&] { ++overClicks; });
    auto tap = [&] {
        // Down and Up at the same point within one frame make a complete click.
        Engine::Input::Instance().PushPointer({0, Engine::PointerPhase::Down, {360, 640}});
        Engine::Input::Instance().PushPointer({0, Engine::PointerPhase::Up, {360, 640}});
        Frame();
    };
    tap();
    EXPECT_EQ(overClicks, 1);
    ui->CloseUI(over); // an ordinary window: gone at the end of the frame
    Frame();
    // This is a second copy of FadingUI, opened above under. Its own button has no subscriber, so
    // underClicks can only rise if the tap passes through to the first copy.
    BaseUI* fading = ui->ShowUI<FadingUI>();
    fading->Close(); // still on screen while it fades
    tap();
    EXPECT_EQ(underClicks, 1); // the tap went to the window beneath the closing one
}
