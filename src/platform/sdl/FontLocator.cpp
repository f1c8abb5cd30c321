#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Engine::Sdl {
namespace {

constexpr unsigned HangulSyllableGa = 0xAC00;

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

std::string StringOf(FcPattern* p, const char* object) {
    FcChar8* value = nullptr;
    return FcPatternGetString(p, object, 0, &value) == FcResultMatch && value ? reinterpret_cast<char*>(value)
                                                                               : std::string();
}

// Starts fontconfig once and shuts it down at exit, so its caches are not left behind (leak
// checkers report them otherwise).
bool StartFontconfig() {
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
    FcConfigSubstitute(nullptr, query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, query.get(), &result));
    const std::string file = match ? StringOf(match.get(), FC_FILE) : std::string();
    if (file.empty()) {
        Log::Error(TextFormat::Of("No font found for '{0}': install the Debian package {1}", pattern, FontPackage));
        return std::nullopt;
    }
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
    if (!query) return false;
    FcCharSet* cs = nullptr;
    return FcPatternGetCharSet(query.get(), FC_CHARSET, 0, &cs) == FcResultMatch && cs && FcCharSetHasChar(cs, codepoint);
}

} // namespace Engine::Sdl
