// Fixed scenes drawn offscreen with the software renderer and compared with tests/golden.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <string>

#include "GoldenImage.h"
#include "SdlFixture.h"
#include "engine/FrameClockView.h"
#include "engine/Time.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL_image.h>
#include <cmath>

using namespace Engine;

namespace {

constexpr Color Paper{236, 232, 220, 255};
constexpr Color Ink{30, 34, 48, 255};
constexpr Color Red{214, 69, 65, 255};
constexpr Color Green{70, 160, 90, 255};
constexpr Color Blue{60, 110, 200, 255};
constexpr Color Gold{232, 180, 60, 255};
constexpr Color Guide{150, 150, 170, 255};

void Caption(IRenderer& r, float y, std::string_view text) {
    r.DrawText(text, {24, y, CanvasWidth - 48, 36}, 26, Ink, TextAlign::Left, true);
}

void ShapesScene(IRenderer& r) {
    r.FillRect({0, 0, CanvasWidth, CanvasHeight}, Paper);
    Caption(r, 16, "Rectangles");
    r.FillRect({24, 60, 150, 100}, Red);
    r.FillRoundRect({200, 60, 150, 100}, 24, Green);
    r.FillRoundRect({376, 60, 150, 100}, 200, Blue); // radius limited to a capsule
    r.DrawRect({552, 60, 144, 100}, Ink, 6);

    Caption(r, 190, "Lines and circles");
    r.DrawLine({24, 240}, {320, 240}, Ink, 1);
    r.DrawLine({24, 270}, {320, 330}, Red, 8);
    r.DrawLine({24, 360}, {320, 360}, Blue, 16);
    r.FillCircle({420, 300}, 70, Gold);
    r.FillCircle({560, 300}, 40, Green);
    r.FillCircle({660, 300}, 6, Ink);

    Caption(r, 400, "Polygons: convex, star, L shape");
    const Vector2 hexagon[] = {{100, 450}, {170, 490}, {170, 570}, {100, 610}, {30, 570}, {30, 490}};
    r.FillPolygon(hexagon, 6, Blue);
    Vector2 star[10];
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5707963f + 3.14159265f * static_cast<float>(i) / 5.0f;
        const float radius = i % 2 == 0 ? 85.0f : 36.0f;
        star[i] = {340 + radius * std::cos(a), 535 + radius * std::sin(a)};
    }
    r.FillPolygon(star, 10, Red);
    const Vector2 ell[] = {{500, 450}, {560, 450}, {560, 560}, {690, 560}, {690, 615}, {500, 615}};
    r.FillPolygon(ell, 6, Green);

    Caption(r, 650, "Translucency");
    r.FillRect({24, 700, 300, 140}, Blue);
    r.FillRect({124, 740, 300, 140}, Red.WithAlpha(128));
    r.FillCircle({560, 790}, 90, Gold.WithAlpha(160));
    r.FillCircle({620, 790}, 90, Green.WithAlpha(160));

    Caption(r, 920, "Clipping (nested)");
    r.DrawRect({24, 970, 420, 260}, Guide, 2);
    r.PushClip({24, 970, 420, 260});
    r.FillCircle({24, 970}, 180, Gold);    // quarter inside the frame
    r.PushClip({200, 1000, 400, 150});     // limited to the frame as well
    r.FillRect({0, 900, CanvasWidth, 400}, Blue.WithAlpha(200));
    r.PopClip();
    r.FillCircle({444, 1230}, 90, Red);    // back to the frame's clip
    r.PopClip();
    r.FillCircle({600, 1100}, 60, Ink);    // no clip any more
}

void TextScene(IRenderer& r) {
    r.FillRect({0, 0, CanvasWidth, CanvasHeight}, Paper);
    r.DrawText("한국어와 English", {0, 30, CanvasWidth, 80}, 56, Ink, TextAlign::Center, true);
    // Alignment inside framed boxes.
    const TextAlign aligns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    const char* names[] = {"왼쪽 Left", "가운데 Center", "오른쪽 Right"};
    for (int i = 0; i < 3; ++i) {
        const Rect box{40, 140 + 90.0f * static_cast<float>(i), 640, 70};
        r.DrawRect(box, Guide, 2);
        r.DrawText(names[i], {box.x + 12, box.y, box.w - 24, box.h}, 34, Blue, aligns[i], false);
    }
    // Sizes from small print to headline.
    float y = 420;
    for (float size : {18.0f, 24.0f, 32.0f, 44.0f}) {
        r.DrawText("다람쥐 헌 쳇바퀴에 타고파 0123", {40, y, 640, size * 1.4f}, size, Ink, TextAlign::Left, false);
        y += size * 1.5f;
    }
    // Regular and bold, colours and translucency.
    r.DrawText("보통 Regular", {40, 640, 300, 60}, 36, Red, TextAlign::Left, false);
    r.DrawText("굵게 Bold", {380, 640, 300, 60}, 36, Red, TextAlign::Left, true);
    r.FillRect({40, 720, 640, 70}, Ink);
    r.DrawText("어두운 바탕 위 흰 글씨", {40, 720, 640, 70}, 36, Color{255, 255, 255, 255}, TextAlign::Center, false);
    r.DrawText("반투명 Half visible", {40, 800, 640, 60}, 36, Ink.WithAlpha(110), TextAlign::Center, false);
    // Several lines, centred as a block; the measured box drawn behind them.
    const std::string message = "전투에서 승리했습니다!\nVictory!\n보상: 코인 1,250개";
    const Vector2 size = r.MeasureText(message, 36, false);
    const Rect area{40, 880, 640, 300};
    r.DrawRect(area, Guide, 2);
    r.FillRoundRect({area.x + (area.w - size.x) * 0.5f, area.y + (area.h - size.y) * 0.5f, size.x, size.y}, 8,
                    Gold.WithAlpha(90));
    r.DrawText(message, area, 36, Ink, TextAlign::Center, false);
    r.DrawText("∞ · Lv12 · x1.00K", {40, 1200, 640, 60}, 36, Green, TextAlign::Center, true);
}

void ImageScene(IRenderer& r) {
    r.FillRect({0, 0, CanvasWidth, CanvasHeight}, Paper);
    Caption(r, 16, "SVG at three sizes, proportions kept");
    r.DrawImage(FrameClockView::BackdropAsset, {24, 60, 180, 320}, Color{});
    r.DrawImage(FrameClockView::BackdropAsset, {230, 60, 90, 160}, Color{});
    r.DrawImage(FrameClockView::BackdropAsset, {340, 60, 45, 80}, Color{});
    Caption(r, 400, "Wide box: centred; tinted; faded");
    r.DrawRect({24, 450, 400, 200}, Guide, 2);
    r.DrawImage(FrameClockView::BackdropAsset, {24, 450, 400, 200}, Color{});
    r.DrawImage(FrameClockView::BackdropAsset, {450, 450, 112, 200}, Color{255, 170, 120, 255});
    r.DrawImage(FrameClockView::BackdropAsset, {584, 450, 112, 200}, Color{255, 255, 255, 90});
    Caption(r, 680, "Clipped");
    r.PushClip({24, 730, 672, 200});
    r.DrawImage(FrameClockView::BackdropAsset, {24, 730, 672, 1195}, Color{});
    r.PopClip();
    Caption(r, 960, "Transparent parts over stripes");
    for (int i = 0; i < 7; ++i) r.FillRect({24 + 96.0f * static_cast<float>(i), 1010, 48, 250}, Gold);
    r.DrawImage("Art/Icons/Korvane", {24, 1010, 250, 250}, Color{});
    r.DrawImage("Art/Icons/Korvane", {300, 1060, 150, 150}, Color{});
    r.DrawImage("Art/Icons/Korvane", {480, 1100, 64, 64}, Color{});
    r.DrawImage("Art/Icons/Korvane", {570, 1116, 32, 32}, Color{});
}

// Profile names as players type them: Hangul with accented Latin (from a Latin font) and emoji
// (from the emoji font, scaled to the line), in sizes, bold, on light and dark; the last line has
// a letter no installed font has, which alone shows as a box.
void NamesScene(IRenderer& r) {
    r.FillRect({0, 0, CanvasWidth, CanvasHeight}, Paper);
    r.DrawText("용사 Äné Åsa Ão 🐉", {0, 40, CanvasWidth, 90}, 56, Ink, TextAlign::Center, true);
    float y = 170;
    for (float size : {20.0f, 28.0f, 40.0f}) {
        r.DrawText("루나 Ångström Ørjan Łukasz 👍🏽🎉", {40, y, 640, size * 1.5f}, size, Ink, TextAlign::Left, false);
        y += size * 1.7f;
    }
    r.FillRect({40, 420, 640, 90}, Ink);
    r.DrawText("밤의 기사 Çağrı ⚔️🛡️", {40, 420, 640, 90}, 40, Color{255, 255, 255, 255}, TextAlign::Center, true);
    r.DrawText("가족 👨‍👩‍👧 깃발 🇰🇷", {40, 540, 640, 70}, 40, Blue, TextAlign::Center, false);
    const std::string message = "Añasco 님, 환영합니다!\n🌙 Välkommen 🌙";
    const Vector2 size = r.MeasureText(message, 36, false);
    const Rect box{(CanvasWidth - size.x) / 2, 650, size.x, size.y};
    r.DrawRect(box, Guide, 2);
    r.DrawText(message, box, 36, Ink, TextAlign::Center, false);
    r.DrawText("없는 글자 \U0010FFFD 끝", {40, 800, 640, 70}, 36, Red, TextAlign::Center, false);
}

class ScreenshotTest : public SdlFixture {};

// The program drawn offscreen, silent, with its saves in the test's own folder (never the user's).
std::string ProgramEnvironment() {
    return std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy KORVANE_DEV_SAVE='") + KORVANE_TEST_OUTPUT_DIR +
           "/saves' '";
}

} // namespace

TEST_F(ScreenshotTest, Shapes) { EXPECT_TRUE(GoldenImage::Matches(Draw(ShapesScene).get(), "Shapes")); }

TEST_F(ScreenshotTest, KoreanAndEnglishText) { EXPECT_TRUE(GoldenImage::Matches(Draw(TextScene).get(), "Text")); }

TEST_F(ScreenshotTest, NamesWithHangulAccentedLatinAndEmoji) {
    EXPECT_TRUE(GoldenImage::Matches(Draw(NamesScene).get(), "Names"));
}

TEST_F(ScreenshotTest, SvgImages) {
    EXPECT_TRUE(GoldenImage::Matches(Draw(ImageScene).get(), "Images"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The program itself: `korvane --screenshot FILE --frames N` pictures the frame clock after N frames.
TEST(ProgramScreenshotTest, FrameClockAfter120Frames) {
    const std::string file = std::string(KORVANE_TEST_OUTPUT_DIR) + "/korvane-frame120.png";
    std::remove(file.c_str());
    const std::string command = ProgramEnvironment() + KORVANE_PROGRAM +
                                "' --frame-clock --screenshot '" + file + "' --frames 120 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    SurfacePtr loaded(IMG_Load(file.c_str()));
    ASSERT_TRUE(loaded) << "no PNG at " << file;
    SurfacePtr frame(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    EXPECT_EQ(frame->w, 720);
    EXPECT_EQ(frame->h, 1280);
    EXPECT_TRUE(GoldenImage::Matches(frame.get(), "FrameClock"));
}

// The first screens a player meets, from the program: the title of a first start (English: the
// system speaks neither language) and the village of a new profile whose name needs every font.
// Their art keeps stars off the title's letters and button, no hill above the panel, no visible
// dark side of the moon, trees on trunks and lamp posts clear of the menu bar.
TEST(ProgramScreenshotTest, TitleAndVillageOfAFirstStart) {
    struct Case {
        const char* golden;
        const char* script;
        int frames;
    };
    const Case cases[] = {
        {"Title", "wait 5", 40},
        // The new profile reads its intro (three pages) and the first village visit (two) first.
        {"Village",
         "type inputField 용사 Äné 🐉; click CreateButton; click TutorialButton; click TutorialButton; "
         "click TutorialButton; wait 3; click TutorialButton; click TutorialButton; wait 30",
         150},
    };
    for (const Case& c : cases) {
        const std::string dir = KORVANE_TEST_OUTPUT_DIR;
        std::filesystem::remove_all(dir + "/saves");
        const std::string file = dir + "/first-" + c.golden + ".png";
        std::remove(file.c_str());
        const std::string command = "LANG=C.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= XDG_DATA_HOME='" + dir + "/saves/xdg' " +
                                    ProgramEnvironment() + KORVANE_PROGRAM + "' --script '" + c.script +
                                    "' --screenshot '" + file + "' --frames " + std::to_string(c.frames) + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        SurfacePtr loaded(IMG_Load(file.c_str()));
        ASSERT_TRUE(loaded) << "no PNG at " << file;
        SurfacePtr frame(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        EXPECT_TRUE(GoldenImage::Matches(frame.get(), c.golden));
    }
}

// What the program does with screenshot options that cannot work: a clear refusal, never a
// silent success without a file.
TEST(ProgramScreenshotTest, UnworkableRequestsFailWithoutAFile) {
    struct Case {
        const char* what;
        std::string arguments;
        int exitCode;
    };
    const std::string dir = KORVANE_TEST_OUTPUT_DIR;
    const Case cases[] = {
        {"no frame to picture", "--screenshot '" + dir + "/zero.png' --frames 0", 2},
        {"headless has no window", "--headless --screenshot '" + dir + "/headless.png'", 2},
        {"no file named", "--screenshot", 2},
        {"folder that does not exist", "--screenshot '" + dir + "/no/such/folder/x.png' --frames 1", 1},
    };
    for (const Case& c : cases) {
        const std::string command = ProgramEnvironment() + KORVANE_PROGRAM +
                                    "' " + c.arguments + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << c.what;
    }
    for (const char* f : {"/zero.png", "/headless.png"}) EXPECT_FALSE(std::filesystem::exists(dir + f)) << f;
}

// The window build's other scenes start, draw and shut down cleanly (under the asan preset this
// also catches faults at exit).
TEST(ProgramScreenshotTest, EveryWindowSceneRunsAndEndsCleanly) {
    for (const char* scene : {"--popup-demo", "--board"}) {
        const std::string file = std::string(KORVANE_TEST_OUTPUT_DIR) + "/scene" + std::string(scene + 1) + ".png";
        std::remove(file.c_str());
        const std::string command = ProgramEnvironment() + KORVANE_PROGRAM +
                                    "' " + scene + " --screenshot '" + file + "' --frames 30 >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_TRUE(std::filesystem::exists(file)) << scene;
    }
}
