// Finds a system font file through fontconfig and checks that it really covers Hangul: fontconfig
// always answers with some font, which may have no Korean glyphs at all.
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
};

} // namespace Engine::Sdl
