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

TEST(FontLocatorTest, FallbackFontsCoverWhatTheHangulFontLacks) {
    // Letters Nanum lacks come from some installed font that has them; a codepoint no font has
    // gets none (the first font's box is drawn then).
    for (unsigned codepoint : {0xC4u /* Ä */, 0xC5u /* Å */, 0xC3u /* Ã */, 0x1F409u /* dragon */, 0x1F44Du /* thumbs up */}) {
        const auto found = FontLocator::FindFallbackFont(codepoint);
        ASSERT_TRUE(found) << std::hex << codepoint;
        EXPECT_TRUE(FontLocator::Covers(found->file, codepoint)) << found->file;
    }
    EXPECT_FALSE(FontLocator::FindFallbackFont(0x10FFFD));
    EXPECT_TRUE(FontLocator::IsEmoji(0x1F409));
    EXPECT_FALSE(FontLocator::IsEmoji(0xC4));
}
