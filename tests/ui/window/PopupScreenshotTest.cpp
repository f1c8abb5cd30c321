// A popup of each type, in Korean and in English, drawn by SDL offscreen with the software
// renderer and compared with its golden image.
#include <gtest/gtest.h>

#include "GoldenImage.h"
#include "SdlFixture.h"
#include "engine/GameLoop.h"
#include "engine/Preferences.h"
#include "engine/RenderPass.h"
#include "engine/Time.h"
#include "engine/ui/Localization.h"
#include "framework/PoolManager.h"
#include "framework/StaticInstance.h"
#include "framework/TimerManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/ui/PopupUI.h"
#include "framework/ui/UIManager.h"

using Nuvio::PopupUI;
using Type = PopupUI::PopupType;

namespace {

// Runs the real managers on a cleared state, so that a picture depends only on the popup type, the
// language and the text key.
class PopupScreenshotTest : public SdlFixture {
protected:
    void SetUp() override {
        SdlFixture::SetUp();
        Engine::GameLoop::Instance().Reset();
        // A null backend gives an empty store, so no saved language or volume carries over into
        // the picture.
        Engine::Preferences::SetBackend(nullptr);
        Engine::Localization::Clear();
        Nuvio::PoolManager::CreateInstance();
        Nuvio::TimerManager::CreateInstance();
        Nuvio::UIManager::Load();
        Nuvio::SoundManager::Load();
    }
    void TearDown() override {
        // The managers are destroyed before the loop is reset and while the base fixture is still
        // set up, the reverse of the order in SetUp.
        Nuvio::StaticInstanceRegistry::DestroyAll();
        Engine::GameLoop::Instance().Reset();
        SdlFixture::TearDown();
    }
    // The popup after its opening animation has settled.
    SurfacePtr Picture(Type type, const char* language, const char* textKey) {
        // The language must be set before Get, which looks the text up in the current one.
        Engine::Localization::SetLanguage(language);
        EXPECT_NE(PopupUI::Show(type, Engine::Localization::Get(textKey)), nullptr);
        // Stepping a fixed number of fixed steps, not waiting on a clock, stops the animation at
        // the same point in each run.
        for (int i = 0; i < 30; ++i) Engine::GameLoop::Instance().Step(Engine::Time::fixedStep);
        return Draw([](Engine::IRenderer& r) {
            // An opaque background over the whole canvas gives the popup's translucent edges the
            // same colour to blend with each time.
            r.FillRect({0, 0, Engine::CanvasWidth, Engine::CanvasHeight}, {20, 18, 28, 255});
            Engine::RenderPass::DrawWorld(r);
        });
    }
};

} // namespace

TEST_F(PopupScreenshotTest, OkInKorean) {
    EXPECT_TRUE(GoldenImage::Matches(Picture(Type::OK, "Korean", "UI/Demo/OK").get(), "Popup_OK_Korean"));
}

TEST_F(PopupScreenshotTest, YesNoInEnglish) {
    EXPECT_TRUE(GoldenImage::Matches(Picture(Type::Yes_No, "English", "UI/Demo/YesNo").get(), "Popup_YesNo_English"));
}

TEST_F(PopupScreenshotTest, YesNoCancelInKorean) {
    EXPECT_TRUE(GoldenImage::Matches(Picture(Type::Yes_No_Cancel, "Korean", "UI/Demo/YesNoCancel").get(),
                                     "Popup_YesNoCancel_Korean"));
    // A picture can match even though something logged an error on the way, so the log is checked
    // too.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}
