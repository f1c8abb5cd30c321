#include <gtest/gtest.h>

#include "engine/Log.h"
#include "platform/sdl/FontLocator.h"

using namespace Engine;
using namespace Engine::Sdl;

TEST(FontLocatorTest, FindsAFontThatHasHangul) {
    Log::SetConsoleEnabled(false);
    LogCapture log;
    for (std::string_view pattern : {FontLocator::RegularPattern, FontLocator::BoldPattern}) {
        auto font = FontLocator::FindHangulFont(pattern);
        ASSERT_TRUE(font) << pattern << ": install " << FontLocator::FontPackage;
        EXPECT_TRUE(FontLocator::Covers(font->file, 0xAC00)); // 가
        EXPECT_TRUE(FontLocator::Covers(font->file, 0xD7A3)); // 힣, the last syllable
        EXPECT_TRUE(FontLocator::Covers(font->file, 'A'));
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(FontLocatorTest, AFontWithoutHangulIsRefusedWithThePackageToInstall) {
    Log::SetConsoleEnabled(false);
    LogCapture log;
    // Fontconfig answers a Latin-only family with that family, never with "nothing".
    EXPECT_FALSE(FontLocator::FindHangulFont("DejaVu Sans"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no Hangul"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "fonts-nanum"));
}

TEST(FontLocatorTest, CoverageOfMissingOrLatinOnlyFiles) {
    EXPECT_FALSE(FontLocator::Covers("/nonexistent/font.ttf", 'A'));
    EXPECT_FALSE(FontLocator::Covers("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0xAC00));
}
