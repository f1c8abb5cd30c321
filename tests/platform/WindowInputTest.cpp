// The window's input path end to end: SDL events through SdlInput and the game loop into a text
// field of the widget kit, with the platform's text input on exactly while the field has focus.
#include <gtest/gtest.h>

#include "SdlFixture.h"
#include "engine/GameLoop.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIEventSystem.h"
#include "platform/sdl/SdlInput.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

class WindowInputTest : public SdlFixture {
protected:
    void SetUp() override {
        SdlFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the lines below would go on to use a window that may not exist.
        if (HasFatalFailure()) return;
        GameLoop::Instance().Reset();
        SDL_SetWindowSize(window->Handle(), 360, 640); // half size: input must still land in canvas units
        input = std::make_unique<SdlInput>(*window);
        auto* canvas = World::Instance().Create<Canvas>();
        UIEventSystem::Instance().Attach();
        field = canvas->AddChild<InputField>("Name");
        field->Place({0.5f, 0}, {0, 300}, {400, 80});
    }
    void TearDown() override {
        GameLoop::Instance().Reset();
        SdlFixture::TearDown();
    }
    // One frame of the window loop, as the runner does it.
    void Frame() {
        // The wish is applied before the step and again after it. The second call picks up focus
        // gained or lost during the step, so a test can check TextInputActive right after one
        // Frame.
        input->SetTextInputActive(UIEventSystem::Instance().WantsTextInput());
        GameLoop::Instance().Step(Time::fixedStep);
        input->SetTextInputActive(UIEventSystem::Instance().WantsTextInput());
    }
    // Takes canvas units and halves them to window pixels, so (360, 1100) is sent as (180, 550).
    // The divisor must match the window size chosen in SetUp. Press and release are both handed
    // over before the single frame runs.
    void ClickWindow(float canvasX, float canvasY) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>(canvasX / 2), e.button.y = static_cast<Sint32>(canvasY / 2);
            input->Handle(e);
        }
        Frame();
    }
    // Only hands the event over; nothing reaches the field until the caller runs Frame. The
    // event's text buffer has a fixed size, and a longer string would be cut to fit.
    void Type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        input->Handle(e);
    }
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        input->Handle(e);
    }

    std::unique_ptr<SdlInput> input;
    // Borrowed from the canvas that created it; the fixture never deletes it.
    InputField* field = nullptr;
};

} // namespace

TEST_F(WindowInputTest, ClickTypeHangulEraseAndSubmit) {
    const Vector2 centre = field->ScreenRect().Center();
    ClickWindow(centre.x, centre.y);
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(input->TextInputActive());
    Type("모");
    Type("험");
    Type("가");
    // Backspace arrives in the same frame as the three syllables, so order must be kept, and it
    // must erase a whole syllable, which is three bytes in UTF-8, not one byte.
    Key(SDLK_BACKSPACE);
    Frame();
    EXPECT_EQ(field->GetText(), "모험");
    Key(SDLK_RETURN);
    Frame();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(input->TextInputActive()) << "no field, no input method over the game";
    // With the focus gone, this key must leave the submitted text alone.
    Key(SDLK_BACKSPACE);
    Frame();
    EXPECT_EQ(field->GetText(), "모험");
}

TEST_F(WindowInputTest, ClickingElsewhereEndsTheEdit) {
    const Vector2 centre = field->ScreenRect().Center();
    ClickWindow(centre.x, centre.y);
    ASSERT_TRUE(input->TextInputActive());
    ClickWindow(360, 1100);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(input->TextInputActive());
}
