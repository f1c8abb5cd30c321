// Finds system font files through fontconfig: the Hangul font, checked to really cover Hangul
// (fontconfig always answers with some font, which may have no Korean glyphs at all), and for any
// other letter a font that has it.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Sdl {

struct FontMatch {
    std::string file;
    std::string family;
};

class FontLocator {
public:
    static constexpr std::string_view RegularPattern = "sans-serif:lang=ko";
    static constexpr std::string_view BoldPattern = "sans-serif:lang=ko:weight=bold";
    // The Debian package that gives the game a Hangul font.
    static constexpr std::string_view FontPackage = "fonts-nanum";

    // The best match for `pattern` when it has the syllable U+AC00; otherwise logs an error
    // naming the font found and the package to install, and returns nothing.
    static std::optional<FontMatch> FindHangulFont(std::string_view pattern);
    // Whether the font file has a glyph for `codepoint`.
    static bool Covers(const std::string& file, unsigned codepoint);
    // A system font that has `codepoint`, for the letters the Hangul font lacks (Ä, Å, Ã come from
    // a Latin font, emoji from an emoji font: fonts-dejavu-core, fonts-noto-color-emoji); emoji
    // ask for the emoji family first. Nothing when no installed font has it (the glyph is then
    // the first font's box).
    static std::optional<FontMatch> FindFallbackFont(unsigned codepoint);
    // The bold face of the family of a font file, when the system has one.
    static std::optional<FontMatch> FindBoldFace(const std::string& file);
    // Whether a codepoint is drawn as an emoji (pictographs, symbols, flags, their modifiers).
    static bool IsEmoji(unsigned codepoint);
};

} // namespace Engine::Sdl
