// SDL events in, engine input out: pointers in canvas units whatever the window's size.
#include <gtest/gtest.h>

#include <vector>

#include "SdlFixture.h"
#include "engine/Input.h"
#include "platform/sdl/SdlInput.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

// Feeds hand-built SDL events to an SdlInput and checks what the engine's Input passes on. The
// helpers fill in an event and call Handle directly, so most tests need no real device or event
// queue. SetUp subscribes handlers that record pointer events and typed text in arrival order, and
// tests call Dispatch before looking at these lists. Input is a single instance shared by the
// whole process, so it is reset before and after each test.
class SdlInputTest : public SdlFixture {
protected:
    void SetUp() override {
        SdlFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function. Without this check
        // the code below would go on and use a window that may be null.
        if (HasFatalFailure()) return;
        Input::Instance().Reset();
        // Half the canvas size: a window point is two canvas units.
        SDL_SetWindowSize(window->Handle(), 360, 640);
        input = std::make_unique<SdlInput>(*window);
        // The handlers capture this, so they must not be called once the fixture is gone.
        Input::Instance().onPointer.Subscribe([this](const PointerEvent& e) { pointers.push_back(e); });
        Input::Instance().onTextInput.Subscribe([this](const std::string& t) { texts.push_back(t); });
    }
    void TearDown() override {
        Input::Instance().Reset();
        SdlFixture::TearDown();
    }
    // Motion and button events keep their coordinates in different members of the SDL_Event union,
    // so the type decides which member is filled. The button argument has no effect on motion.
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
        }
        input->Handle(e);
    }
    // SDL gives finger positions as fractions of the window, not pixels: on the 720 x 1280 canvas
    // (0.25, 0.75) is expected at (180, 960).
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
        input->Handle(e);
    }
    // The zeroed event leaves repeat at 0, so a key sent from here counts as a fresh press, not
    // one held down.
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        input->Handle(e);
    }
    void Dispatch() { Input::Instance().Dispatch(); }

    std::unique_ptr<SdlInput> input;
    std::vector<PointerEvent> pointers;
    std::vector<std::string> texts;
};

} // namespace

// Motion counts only between a press and its release, so five events give three. In the 360 x 640
// window each coordinate doubles: (190, 330) arrives as (380, 660).
TEST_F(SdlInputTest, MouseDragBecomesPointerZeroInCanvasUnits) {
    Mouse(SDL_MOUSEMOTION, 10, 10);          // hovering: nothing
    Mouse(SDL_MOUSEBUTTONDOWN, 180, 320);
    Mouse(SDL_MOUSEMOTION, 190, 330);
    Mouse(SDL_MOUSEBUTTONUP, 200, 340);
    Mouse(SDL_MOUSEMOTION, 20, 20);          // hovering again
    Dispatch();
    ASSERT_EQ(pointers.size(), 3u);
    const PointerPhase phases[] = {PointerPhase::Down, PointerPhase::Move, PointerPhase::Up};
    const Vector2 at[] = {{360, 640}, {380, 660}, {400, 680}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pointers[i].pointerId, SdlInput::MousePointerId);
        EXPECT_EQ(pointers[i].phase, phases[i]);
        EXPECT_NEAR(pointers[i].position.x, at[i].x, 0.01f);
        EXPECT_NEAR(pointers[i].position.y, at[i].y, 0.01f);
    }
    EXPECT_FALSE(Input::Instance().IsPointerDown(0));
}

TEST_F(SdlInputTest, OtherButtonsAndMouseCopiesOfTouchesAreIgnored) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONUP, 100, 100, SDL_BUTTON_RIGHT);
    // SDL can mirror a touch as a mouse event marked SDL_TOUCH_MOUSEID. The finger events already
    // report that touch, so taking the copy as well would count it twice.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Mouse(SDL_MOUSEBUTTONUP, 100, 100, SDL_BUTTON_LEFT);  // an up without its down
    Dispatch();
    EXPECT_TRUE(pointers.empty());
}

TEST_F(SdlInputTest, FingersGetSmallIdsThatAreReusedOnceLifted) {
    Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 9002, 0.25f, 0.75f);
    Finger(SDL_FINGERMOTION, 9002, 0.3f, 0.75f);
    Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 9003, 0.0f, 0.0f);  // takes the freed id 1
    Finger(SDL_FINGERMOTION, 777, 0.1f, 0.1f); // never went down: ignored
    Finger(SDL_FINGERUP, 777, 0.1f, 0.1f);
    Dispatch();
    ASSERT_EQ(pointers.size(), 5u);
    // In order: 9001 down, 9002 down, 9002 moves, 9001 up, 9003 down. The two events of finger 777
    // leave no trace.
    const int ids[] = {1, 2, 2, 1, 1};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(pointers[i].pointerId, ids[i]) << i;
    EXPECT_NEAR(pointers[0].position.x, 360, 0.01f);
    EXPECT_NEAR(pointers[0].position.y, 640, 0.01f);
    EXPECT_NEAR(pointers[1].position.x, 180, 0.01f);
    EXPECT_NEAR(pointers[1].position.y, 960, 0.01f);
    // Id 1 is held again, now by finger 9003, and 9002 was never lifted.
    EXPECT_TRUE(Input::Instance().IsPointerDown(1));
    EXPECT_TRUE(Input::Instance().IsPointerDown(2));
}

TEST_F(SdlInputTest, EscapeIsTheBackKeyWhenReleased) {
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Dispatch();
    EXPECT_FALSE(Input::Instance().BackKeyReleased());
    Key(SDL_KEYUP, SDLK_ESCAPE);
    Dispatch();
    EXPECT_TRUE(Input::Instance().BackKeyReleased());
    // A release lasts for one Dispatch; the next one, with no new key, clears it.
    Dispatch();
    EXPECT_FALSE(Input::Instance().BackKeyReleased());
    Key(SDL_KEYUP, SDLK_AC_BACK); // a phone's back key
    Key(SDL_KEYUP, SDLK_a);
    Dispatch();
    EXPECT_TRUE(Input::Instance().BackKeyReleased());
}

TEST_F(SdlInputTest, TypedAndComposedHangulArrivesAsTextInput) {
    for (const char* text : {"한", "글", "a"}) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event holds its text in a fixed array; SDL_strlcpy keeps within it and ends it with
        // a zero.
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        input->Handle(e);
    }
    Dispatch();
    EXPECT_EQ(texts, (std::vector<std::string>{"한", "글", "a"}));
}

TEST_F(SdlInputTest, EditingKeysReachATextFieldOnlyWhileTextInputIsOn) {
    // The fixture's Key helper cannot mark a press as a repeat, which this test needs.
    auto key = [&](SDL_Keycode k, bool repeat) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.repeat = repeat ? 1 : 0;
        input->Handle(e);
    };
    EXPECT_FALSE(input->TextInputActive());
    key(SDLK_BACKSPACE, false);
    key(SDLK_RETURN, false);
    Dispatch();
    EXPECT_TRUE(texts.empty()) << "no field has focus: the keys are not text";

    input->SetTextInputActive(true);
    EXPECT_TRUE(SDL_IsTextInputActive());
    key(SDLK_BACKSPACE, false);
    key(SDLK_BACKSPACE, true);  // held down: each repeat deletes one more
    key(SDLK_KP_ENTER, false);
    key(SDLK_RETURN, true);     // a held Enter submits once
    Dispatch();
    // Four presses give three strings: the repeated Backspace passes, the repeated Enter is
    // dropped, and the keypad's Enter gives the same "\n" as Return.
    EXPECT_EQ(texts, (std::vector<std::string>{"\b", "\b", "\n"}));
    input->SetTextInputActive(false);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlInputTest, TheSyllableBeingComposedIsShownThenCommitted) {
    std::vector<std::string> compositions;
    Input::Instance().onTextComposition.Subscribe([&](const std::string& t) { compositions.push_back(t); });
    auto editing = [&](const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTEDITING;
        SDL_strlcpy(e.edit.text, text, sizeof(e.edit.text));
        input->Handle(e);
    };
    editing("ㅎ");
    editing("하");
    Dispatch(); // only the latest state of the composition matters
    editing("한");
    SDL_Event commit{};
    commit.type = SDL_TEXTINPUT;
    SDL_strlcpy(commit.text.text, "한", sizeof(commit.text.text));
    input->Handle(commit);
    // An empty editing text ends the composition once the syllable is committed.
    editing("");
    Dispatch();
    Dispatch(); // nothing new: no event
    // "ㅎ" gave way to "하" before the first Dispatch, and "한" to the empty text before the second,
    // so neither is reported as a composition. "한" arrives only as committed text.
    EXPECT_EQ(compositions, (std::vector<std::string>{"하", ""}));
    EXPECT_EQ(texts, (std::vector<std::string>{"한"}));
}

TEST_F(SdlInputTest, WheelScrollsWhereThePointerIs) {
    std::vector<std::pair<Vector2, float>> scrolls;
    Input::Instance().onScroll.Subscribe([&](Vector2 at, float n) { scrolls.push_back({at, n}); });
    auto wheel = [&](float y, Uint32 direction, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        // The amount goes into both the precise and the whole-number field, so they agree as they
        // would in a real event.
        e.wheel.preciseY = y, e.wheel.y = static_cast<Sint32>(y), e.wheel.direction = direction;
        e.wheel.mouseX = 100, e.wheel.mouseY = 200, e.wheel.which = which;
        input->Handle(e);
    };
    wheel(1, SDL_MOUSEWHEEL_NORMAL);
    wheel(1, SDL_MOUSEWHEEL_FLIPPED); // "natural" scrolling reports inverted: the hand turned the other way
    wheel(0, SDL_MOUSEWHEEL_NORMAL);  // sideways only: nothing
    wheel(2, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID);
    Dispatch();
    // Of four events two remain: the sideways one and the touch's mouse copy are dropped. The
    // mouse at (100, 200) becomes (200, 400) on the canvas.
    ASSERT_EQ(scrolls.size(), 2u);
    EXPECT_NEAR(scrolls[0].first.x, 200, 0.01f);
    EXPECT_NEAR(scrolls[0].first.y, 400, 0.01f);
    EXPECT_EQ(scrolls[0].second, 1.0f);
    EXPECT_EQ(scrolls[1].second, -1.0f);
}

TEST_F(SdlInputTest, ClosingTheWindowAsksToQuit) {
    EXPECT_FALSE(input->QuitRequested());
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    input->Handle(close);
    EXPECT_TRUE(input->QuitRequested());

    // A second SdlInput is needed because the first has already been asked to quit. This one takes
    // the other route: an SDL_QUIT from SDL's own queue, read by Poll.
    SdlInput other(*window);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    other.Poll();
    EXPECT_TRUE(other.QuitRequested());
}

TEST_F(SdlInputTest, F11TogglesFullscreen) {
    // Compared with the starting state, so the test does not depend on how the window opened. The
    // switch happens within Handle, with no Dispatch.
    const bool before = window->IsFullscreen();
    Key(SDL_KEYDOWN, SDLK_F11);
    EXPECT_NE(window->IsFullscreen(), before);
    Key(SDL_KEYDOWN, SDLK_F11);
    EXPECT_EQ(window->IsFullscreen(), before);
}

TEST_F(SdlInputTest, LosingFocusOrBeingMinimisedIsOneFocusLossPerFrame) {
    int lost = 0;
    Input::Instance().onFocusLost.Subscribe([&] { ++lost; });
    // The first two events both mean a loss and merge into one; the focus gained after them,
    // before the Dispatch, does not cancel it.
    for (Uint8 event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        input->Handle(e);
    }
    Dispatch();
    EXPECT_EQ(lost, 1);
    Dispatch();
    EXPECT_EQ(lost, 1);
}

TEST_F(SdlInputTest, PlayKeysArriveAsEngineKeysButNotWhileTypingAName) {
    // Inside the fixture plain Key names the helper method, which hides the engine's type, so the
    // type is written in full.
    std::vector<Engine::Key> keys;
    Input::Instance().onKey.Subscribe([&](Engine::Key k) { keys.push_back(k); });
    for (SDL_Keycode code : {SDLK_UP, SDLK_a, SDLK_RETURN, SDLK_SPACE, SDLK_e, SDLK_3, SDLK_F1, SDLK_z})
        Key(SDL_KEYDOWN, code);
    Dispatch();
    using K = Engine::Key;
    // Eight presses give seven keys: Return and Space both confirm, A steers left like an arrow
    // key, and Z stands for nothing.
    EXPECT_EQ(keys, (std::vector<K>{K::Up, K::Left, K::Confirm, K::Confirm, K::Power, K::Slot3, K::Help}));
    keys.clear();
    input->SetTextInputActive(true);
    Key(SDL_KEYDOWN, SDLK_w);
    Key(SDL_KEYDOWN, SDLK_1);
    Dispatch();
    EXPECT_TRUE(keys.empty()) << "the letters are the name being typed";
    input->SetTextInputActive(false);
}
