// SDL events in, engine input out: pointers in canvas units whatever the window's size.
#include <gtest/gtest.h>

#include <vector>

#include "SdlFixture.h"
#include "engine/Input.h"
#include "platform/sdl/SdlInput.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

class SdlInputTest : public SdlFixture {
protected:
    void SetUp() override {
        SdlFixture::SetUp();
        if (HasFatalFailure()) return;
        Input::Instance().Reset();
        // Half the canvas size: a window point is two canvas units.
        SDL_SetWindowSize(window->Handle(), 360, 640);
        input = std::make_unique<SdlInput>(*window);
        Input::Instance().onPointer.Subscribe([this](const PointerEvent& e) { pointers.push_back(e); });
        Input::Instance().onTextInput.Subscribe([this](const std::string& t) { texts.push_back(t); });
    }
    void TearDown() override {
        Input::Instance().Reset();
        SdlFixture::TearDown();
    }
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
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
        input->Handle(e);
    }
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
    const int ids[] = {1, 2, 2, 1, 1};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(pointers[i].pointerId, ids[i]) << i;
    EXPECT_NEAR(pointers[0].position.x, 360, 0.01f);
    EXPECT_NEAR(pointers[0].position.y, 640, 0.01f);
    EXPECT_NEAR(pointers[1].position.x, 180, 0.01f);
    EXPECT_NEAR(pointers[1].position.y, 960, 0.01f);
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
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        input->Handle(e);
    }
    Dispatch();
    EXPECT_EQ(texts, (std::vector<std::string>{"한", "글", "a"}));
}

TEST_F(SdlInputTest, ClosingTheWindowAsksToQuit) {
    EXPECT_FALSE(input->QuitRequested());
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    input->Handle(close);
    EXPECT_TRUE(input->QuitRequested());

    SdlInput other(*window);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    other.Poll();
    EXPECT_TRUE(other.QuitRequested());
}

TEST_F(SdlInputTest, F11TogglesFullscreen) {
    const bool before = window->IsFullscreen();
    Key(SDL_KEYDOWN, SDLK_F11);
    EXPECT_NE(window->IsFullscreen(), before);
    Key(SDL_KEYDOWN, SDLK_F11);
    EXPECT_EQ(window->IsFullscreen(), before);
}
