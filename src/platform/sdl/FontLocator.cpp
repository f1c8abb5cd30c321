/*
 * Asks fontconfig for font files and checks each answer before handing it out. The lookups that
 * match or sort first build a pattern and run the configuration and default substitutions on it,
 * which fontconfig expects beforehand. What comes back is only the nearest candidate, so the code
 * tests it for the glyph, family or weight it needs. All lookups but IsEmoji begin with
 * StartFontconfig and give an empty or false answer when that fails.
 */
#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Engine::Sdl {
namespace {

// The first precomposed Hangul syllable; a font that has it is taken to cover Hangul.
constexpr unsigned HangulSyllableGa = 0xAC00;

// Lets a pattern be released on every return path, early ones included.
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// Reads the first value of a property, or "" when there is none. The text belongs to the pattern,
// so it is copied into a string that can outlive it.
std::string StringOf(FcPattern* p, const char* object) {
    FcChar8* value = nullptr;
    return FcPatternGetString(p, object, 0, &value) == FcResultMatch && value ? reinterpret_cast<char*>(value)
                                                                               : std::string();
}

// Starts fontconfig once and shuts it down at exit, so its caches are not left behind (leak
// checkers report them otherwise).
bool StartFontconfig() {
    // The initialiser runs once, even with several threads calling, and its result is kept: a
    // failed start is not tried again.
    static const bool started = [] {
        if (!FcInit()) return false;
        std::atexit([] { FcFini(); });
        return true;
    }();
    return started;
}

} // namespace

std::optional<FontMatch> FontLocator::FindHangulFont(std::string_view pattern) {
    if (!StartFontconfig()) {
        Log::Error("Fontconfig could not start: no font for text");
        return std::nullopt;
    }
    PatternPtr query(FcNameParse(reinterpret_cast<const FcChar8*>(std::string(pattern).c_str())));
    if (!query) {
        Log::Error(TextFormat::Of("Bad font pattern '{0}'", pattern));
        return std::nullopt;
    }
    // Both calls edit the query in place: the first applies the configured rules and aliases, such
    // as the families behind "sans-serif", the second fills in properties still unset.
    FcConfigSubstitute(nullptr, query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, query.get(), &result));
    const std::string file = match ? StringOf(match.get(), FC_FILE) : std::string();
    if (file.empty()) {
        Log::Error(TextFormat::Of("No font found for '{0}': install the Debian package {1}", pattern, FontPackage));
        return std::nullopt;
    }
    // This set still belongs to the match, so it is not destroyed here and must not be used after
    // the match is gone.
    FcCharSet* charset = nullptr;
    const bool hangul = FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &charset) == FcResultMatch && charset &&
                        FcCharSetHasChar(charset, HangulSyllableGa);
    FontMatch found{file, StringOf(match.get(), FC_FAMILY)};
    if (!hangul) {
        Log::Error(TextFormat::Of("The font for '{0}' is {1} ({2}), which has no Hangul: install the Debian package {3}",
                                  pattern, found.family, found.file, FontPackage));
        return std::nullopt;
    }
    return found;
}

bool FontLocator::Covers(const std::string& file, unsigned codepoint) {
    if (!StartFontconfig()) return false;
    int count = 0;
    // Ask fontconfig about that very file.
    PatternPtr query(FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &count));
    // A file that cannot be read as a font counts as covering nothing.
    if (!query) return false;
    FcCharSet* cs = nullptr;
    return FcPatternGetCharSet(query.get(), FC_CHARSET, 0, &cs) == FcResultMatch && cs && FcCharSetHasChar(cs, codepoint);
}

std::optional<FontMatch> FontLocator::FindBoldFace(const std::string& file) {
    if (!StartFontconfig()) return std::nullopt;
    int count = 0;
    // The family name is read from the file's first face, since the caller knows only the path.
    PatternPtr face(FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &count));
    const std::string family = face ? StringOf(face.get(), FC_FAMILY) : std::string();
    if (family.empty()) return std::nullopt;
    PatternPtr query(FcPatternCreate());
    FcPatternAddString(query.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(query.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcConfigSubstitute(nullptr, query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, query.get(), &result));
    int weight = 0;
    // The matcher may answer with another family or a lighter weight, so both are checked. A
    // family with only a regular face comes back with a weight below FC_WEIGHT_BOLD and is
    // refused; anything heavier than bold is accepted.
    if (!match || StringOf(match.get(), FC_FAMILY) != family ||
        FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight) != FcResultMatch || weight < FC_WEIGHT_BOLD)
        return std::nullopt;
    return FontMatch{StringOf(match.get(), FC_FILE), family};
}

bool FontLocator::IsEmoji(unsigned c) {
    // Besides pictographs, this accepts code points that only shape a sequence: the joiner U+200D,
    // variation selectors and tag characters. U+2764 lies between 0x2600 and 0x27BF and gives
    // true; U+00C4 gives false.
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF) ||
           (c >= 0x1F1E6 && c <= 0x1F1FF) || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0020 && c <= 0xE007F);
}

std::optional<FontMatch> FontLocator::FindFallbackFont(unsigned codepoint) {
    if (!StartFontconfig()) return std::nullopt;
    // Each family in turn: fontconfig sorts by family before coverage, so the coverage is
    // checked here, on every font it offers.
    const char* families[] = {"emoji", "sans-serif"};
    for (const char* family : families) {
        // U+00C4 skips straight to sans-serif, while U+1F600 tries the emoji family and then
        // sans-serif.
        if (family == families[0] && !IsEmoji(codepoint)) continue;
        PatternPtr query(FcPatternCreate());
        FcPatternAddString(query.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        FcCharSet* wanted = FcCharSetCreate();
        FcCharSetAddChar(wanted, codepoint);
        FcPatternAddCharSet(query.get(), FC_CHARSET, wanted);
        // The pattern holds its own reference to the set, so this one can be dropped.
        FcCharSetDestroy(wanted);
        FcConfigSubstitute(nullptr, query.get(), FcMatchPattern);
        FcDefaultSubstitute(query.get());
        FcResult result = FcResultNoMatch;
        // FcFalse turns trimming off, so fonts that add no new characters stay in the list; the
        // loop takes the first one that has the codepoint.
        FcFontSet* fonts = FcFontSort(nullptr, query.get(), FcFalse, nullptr, &result);
        if (!fonts) continue;
        std::optional<FontMatch> found;
        for (int i = 0; i < fonts->nfont && !found; ++i) {
            FcCharSet* charset = nullptr;
            if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &charset) == FcResultMatch && charset &&
                FcCharSetHasChar(charset, codepoint)) {
                const std::string file = StringOf(fonts->fonts[i], FC_FILE);
                if (!file.empty()) found = FontMatch{file, StringOf(fonts->fonts[i], FC_FAMILY)};
            }
        }
        // Released whether or not a font was found; found holds copies of the strings, so it stays
        // valid.
        FcFontSetDestroy(fonts);
        if (found) return found;
    }
    return std::nullopt;
}

} // namespace Engine::Sdl
