/*
 * Turns lines of UTF-8 text into textures and sizes, and remembers both. A line is first cut into
 * runs by the font file that has each character. If the regular file covers it all, it is rendered
 * in one call, otherwise the runs are composed on a shared baseline. Measuring takes the same
 * branch, so both agree on which fonts a line uses. Textures, sizes and fonts are keyed by pixel
 * size and boldness. Lines and sizes carry the number of the frame that last used them, which
 * EndFrame advances and uses to drop stale ones.
 */
#include "platform/sdl/SdlTextCache.h"

#include "platform/sdl/LeastRecentlyUsed.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "platform/sdl/FontLocator.h"

namespace Engine::Sdl {
namespace {

// Upper bound for opening a font: FontFile clamps to it, so a request for 600 pixels opens the
// face at 512.
constexpr int MaxPixelSize = 512;

// The codepoint at `i` of UTF-8 text, moving `i` past it; a broken byte reads as U+FFFD.
unsigned NextCodepoint(std::string_view text, size_t& i) {
    // Through unsigned char, because a plain char may be signed and bytes from 0x80 up would then
    // turn negative.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned first = byte(i);
    // The leading bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes. A
    // continuation byte in first place matches none of the patterns and gives 0.
    const int length = first < 0x80 ? 1 : (first >> 5) == 0x6 ? 2 : (first >> 4) == 0xE ? 3 : (first >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the text counts as broken too, which keeps the reads below
    // inside `text`.
    if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask strips the length bits. For C3 A9 it is 0x7F >> 2 = 0x1F, leaving 3; the loop then
    // makes (3 << 6) | 0x29 = 0xE9.
    unsigned codepoint = length == 1 ? first : first & (0x7Fu >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + static_cast<size_t>(k)) & 0xC0) != 0x80) {
            // Moves on by one byte only, so a valid character that starts right after the broken
            // byte is still read.
            ++i;
            return 0xFFFD;
        }
        codepoint = (codepoint << 6) | (byte(i + static_cast<size_t>(k)) & 0x3F);
    }
    i += static_cast<size_t>(length);
    return codepoint;
}

// Whether a drawn run has colour of its own (an emoji font's pictures), which a tint would spoil.
bool HasColour(SDL_Surface* argb) {
    if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
    bool colour = false;
    for (int y = 0; y < argb->h && !colour; ++y) {
        // Rows are stepped by `pitch`, in bytes, since a surface may pad its rows beyond the
        // width.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w && !colour; ++x) {
            const Uint32 p = row[x];
            const Uint8 a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            colour = a > 16 && (std::abs(r - g) > 24 || std::abs(g - b) > 24);
        }
    }
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    return colour;
}

// Whether the text ends with a zero-width joiner (U+200D, E2 80 8D): the next emoji joins it.
bool EndsWithJoiner(const std::string& text) { return text.size() >= 3 && text.compare(text.size() - 3, 3, "\xE2\x80\x8D") == 0; }

} // namespace

// With no regular font `_regularFile` stays empty, so HasFont is false, Font gives nullptr, and
// lines come out without a texture and with size 0.
SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : _renderer(renderer) {
    if (auto regular = FontLocator::FindHangulFont(FontLocator::RegularPattern)) {
        _regularFile = regular->file;
        // The bold face is optional: without one the regular face is emboldened.
        auto bold = FontLocator::FindHangulFont(FontLocator::BoldPattern);
        // The same file found for both patterns is no bold face of its own. Leaving `_boldFile`
        // empty makes Font pass the regular file with `bold` set, which FontFile then emboldens.
        if (bold && bold->file != _regularFile) _boldFile = bold->file;
        Log::Info(TextFormat::Of("Text font: {0}", _regularFile));
    } else {
        Log::Error(TextFormat::Of("No Hangul font: texts will not be drawn until the Debian package {0} is installed",
                                  FontLocator::FontPackage));
    }
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::string regularFile, std::string boldFile, size_t budgetBytes)
    : _renderer(renderer), _regularFile(std::move(regularFile)), _boldFile(std::move(boldFile)), _budget(budgetBytes) {}

// The textures belong to the renderer and the fonts to SDL_ttf, so the cache has to be destroyed
// before the renderer and before TTF_Quit.
SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : _textures) {
        if (entry.text.texture) SDL_DestroyTexture(entry.text.texture);
        if (entry.text.colour) SDL_DestroyTexture(entry.text.colour);
    }
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
}

TTF_Font* SdlTextCache::Font(int pixelSize, bool bold) {
    if (!HasFont()) return nullptr;
    const bool ownBoldFace = bold && !_boldFile.empty();
    return FontFile(ownBoldFace ? _boldFile : _regularFile, pixelSize, bold);
}

// Opens a face once per file, size and boldness. The pointer stays owned by `_fonts` until the
// destructor, so callers must not close it.
TTF_Font* SdlTextCache::FontFile(const std::string& file, int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    const auto key = std::make_tuple(file, pixelSize, bold);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        Log::Error(TextFormat::Of("Could not open the font {0}: {1}", file, TTF_GetError()));
    } else if (bold && file != _boldFile && (TTF_GetFontStyle(font) & TTF_STYLE_BOLD) == 0 &&
               std::string_view(TTF_FontFaceStyleName(font) ? TTF_FontFaceStyleName(font) : "").find("Bold") ==
                   std::string_view::npos) {
        // Emboldens only a face that is not bold already: not the bold file, no bold style
        // reported, and no "Bold" in the style name. Otherwise the strokes would be thickened
        // twice.
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    _fonts[key] = font; // a failure is remembered too, so it is logged once
    return font;
}

// The reference points into `_fileFor`, whose nodes do not move when more codepoints are added.
// Runs keep pointers to these strings for that reason.
const std::string& SdlTextCache::FileFor(unsigned codepoint) {
    if (auto it = _fileFor.find(codepoint); it != _fileFor.end()) return it->second;
    std::string file = _regularFile;
    // Plain ASCII and Hangul are the regular font's; ask fontconfig only for what it lacks.
    TTF_Font* regular = FontFile(_regularFile, 16, false);
    if (codepoint >= 0x80 && regular && !TTF_GlyphIsProvided32(regular, codepoint))
        if (auto fallback = FontLocator::FindFallbackFont(codepoint)) file = fallback->file;
    return _fileFor.emplace(codepoint, std::move(file)).first->second;
}

// Cuts the line where the font file changes, keeping the bytes in order. "Hi", an emoji the
// regular font lacks and "!" give three runs, while neighbouring characters of one file share a
// run so that they are shaped together.
std::vector<SdlTextCache::Run> SdlTextCache::Runs(std::string_view line) {
    std::vector<Run> runs;
    size_t i = 0;
    while (i < line.size()) {
        const size_t start = i;
        const unsigned codepoint = NextCodepoint(line, i);
        const std::string_view bytes = line.substr(start, i - start);
        // Joiners, variation selectors and skin tones stay with the emoji before them.
        const bool joins = !runs.empty() && (codepoint == 0x200D || (codepoint >= 0xFE00 && codepoint <= 0xFE0F) ||
                                             (codepoint >= 0x1F3FB && codepoint <= 0x1F3FF) ||
                                             (!runs.back().text.empty() && EndsWithJoiner(runs.back().text)));
        // A joining character takes the file of the run before it without a lookup of its own; a
        // different font there would tear the emoji sequence apart.
        const std::string* file = joins ? runs.back().file : &FileFor(codepoint);
        if (!runs.empty() && *runs.back().file == *file) runs.back().text += bytes;
        else runs.push_back({std::string(bytes), file});
    }
    return runs;
}

TTF_Font* SdlTextCache::FontOfRun(const Run& run, int pixelSize, bool bold) {
    if (*run.file == _regularFile) return Font(pixelSize, bold); // with its own bold face
    return FontFile(bold ? BoldFaceOf(*run.file) : *run.file, pixelSize, bold);
}

// Scales by the same rule as MixedLine. With a line height of 20 the limit is 25: a run 24 high
// keeps its size, one of 136x109 becomes 24x20. A run that cannot be measured counts as 0x0.
std::pair<int, int> SdlTextCache::RunSize(const Run& run, int pixelSize, bool bold) {
    TTF_Font* font = FontOfRun(run, pixelSize, bold);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) return {0, 0};
    const int lineHeight = FontHeight(pixelSize, bold);
    if (lineHeight > 0 && h > lineHeight * 5 / 4) return {w * lineHeight / h, lineHeight};
    return {w, h};
}

// The file itself is remembered when no bold face is found, so fontconfig is asked once per file;
// FontFile may then embolden it.
const std::string& SdlTextCache::BoldFaceOf(const std::string& file) {
    if (auto it = _boldFaceOf.find(file); it != _boldFaceOf.end()) return it->second;
    std::string bold = file;
    if (auto face = FontLocator::FindBoldFace(file)) bold = face->file;
    return _boldFaceOf.emplace(file, std::move(bold)).first->second;
}

// Works in two passes, because the common baseline and the total size are known only after every
// run has been rendered. The runs are then copied side by side onto one or two surfaces of equal
// size, which become the textures.
TextTexture SdlTextCache::MixedLine(const std::vector<Run>& runs, int pixelSize, bool bold) {
    TTF_Font* regular = Font(pixelSize, bold);
    if (!regular) return {};
    const int lineHeight = TTF_FontHeight(regular);
    // Every run on the regular font's baseline: `top` is the highest ascent above it.
    struct Drawn {
        SDL_Surface* surface; // ARGB8888
        int width, height, ascent;
        bool colour;
    };
    std::vector<Drawn> drawn;
    int width = 0, top = TTF_FontAscent(regular);
    bool anyColour = false;
    for (const Run& run : runs) {
        TTF_Font* font = FontOfRun(run, pixelSize, bold);
        // Rendered in white, so that tinting the texture later gives exactly the wanted colour.
        SDL_Surface* glyphs = font ? TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        SDL_Surface* surface = glyphs ? SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (glyphs) SDL_FreeSurface(glyphs);
        // A run that fails to render is left out and takes up no width.
        if (!surface) continue;
        Drawn d{surface, surface->w, surface->h, TTF_FontAscent(font), HasColour(surface)};
        if (d.height > lineHeight * 5 / 4) { // a bitmap emoji: scaled to the line, on its box
            d.width = d.width * lineHeight / d.height;
            d.height = lineHeight;
            // Takes the regular ascent in place of the emoji font's own, so the scaled picture
            // covers exactly the regular line's box.
            d.ascent = TTF_FontAscent(regular);
        }
        top = std::max(top, d.ascent);
        width += d.width;
        anyColour |= d.colour;
        drawn.push_back(d);
    }
    int height = lineHeight;
    // A run starts `top - ascent` below the top edge. With a regular ascent of 16 and line height
    // of 20, a fallback run of ascent 18 and height 24 makes `top` 18 and the height 24, and the
    // regular runs start at y = 2.
    for (const Drawn& d : drawn) height = std::max(height, top - d.ascent + d.height);
    // With no width there is nothing to create; the nullptr passes through the steps below and
    // leaves an empty TextTexture.
    auto blank = [&] { return width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr; };
    // Tinted glyphs on one surface, colour glyphs (drawn as they are) on another.
    SDL_Surface* plain = blank();
    SDL_Surface* colour = anyColour ? blank() : nullptr;
    int x = 0;
    for (const Drawn& d : drawn) {
        SDL_Surface* target = d.colour ? colour : plain;
        SDL_Rect to{x, top - d.ascent, d.width, d.height};
        if (target && (d.width != d.surface->w || d.height != d.surface->h)) {
            SDL_SoftStretchLinear(d.surface, nullptr, target, &to);
        } else if (target) {
            // Copies colour and alpha unchanged. Blending onto the transparent target would
            // multiply the colour by its alpha here and again when the texture is drawn, darkening
            // the soft edges.
            SDL_SetSurfaceBlendMode(d.surface, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(d.surface, nullptr, target, &to);
        }
        // Advances even when there is no target surface, so plain and colour glyphs keep their
        // places relative to each other.
        x += d.width;
        SDL_FreeSurface(d.surface);
    }
    TextTexture made;
    made.width = plain ? plain->w : 0;
    made.height = plain ? plain->h : 0;
    for (auto [surface, texture] : {std::pair{plain, &made.texture}, std::pair{colour, &made.colour}}) {
        if (!surface) continue;
        *texture = SDL_CreateTextureFromSurface(_renderer, surface);
        if (*texture) SDL_SetTextureBlendMode(*texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(surface);
    }
    return made;
}

// The textures in the result stay owned by the cache. Use them within the current frame: a later
// Line call or EndFrame may drop entries that were not used recently.
TextTexture SdlTextCache::Line(std::string_view line, int pixelSize, bool bold) {
    Key key{std::string(line), pixelSize, bold};
    if (auto it = _textures.find(key); it != _textures.end()) {
        it->second.lastUsed = _frame;
        return it->second.text;
    }
    TextTexture made;
    TTF_Font* font = Font(pixelSize, bold);
    const std::vector<Run> runs = font && !line.empty() ? Runs(line) : std::vector<Run>{};
    // A single run also goes to MixedLine when its file is a fallback, since the plain path below
    // draws with the regular or bold face only.
    if (runs.size() > 1 || (runs.size() == 1 && *runs.front().file != _regularFile)) {
        made = MixedLine(runs, pixelSize, bold);
    } else if (font && !line.empty()) {
        // Uses the key's copy of the text, because a string_view need not end in a null byte as
        // SDL_ttf requires.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255});
        if (surface) {
            made.texture = SDL_CreateTextureFromSurface(_renderer, surface);
            made.width = surface->w;
            made.height = surface->h;
            SDL_FreeSurface(surface);
            if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        } else {
            Log::Error(TextFormat::Of("Could not draw the text '{0}': {1}", line, TTF_GetError()));
        }
    }
    // Empty and failed lines are stored too, so a failure is not retried and logged on every frame
    // while the line stays in use.
    _textures.emplace(std::move(key), Entry{made, _frame});
    _bytes += Bytes(made);
    // Runs after the new entry is stamped with this frame, so the line just made is not the one
    // dropped.
    KeepWithinBudget();
    return made;
}

// Takes off the same Bytes value that Line added, so `_bytes` stays the sum over `_textures`. The
// iterator is invalid afterwards.
void SdlTextCache::Drop(std::map<Key, Entry, std::less<>>::iterator it) {
    _bytes -= Bytes(it->second.text);
    if (it->second.text.texture) SDL_DestroyTexture(it->second.text.texture);
    if (it->second.text.colour) SDL_DestroyTexture(it->second.text.colour);
    _textures.erase(it);
}

void SdlTextCache::KeepWithinBudget() {
    while (_bytes > _budget) {
        const auto oldest = LeastRecentlyUsed(_textures, _frame);
        if (oldest == _textures.end()) return; // everything is on screen this frame
        Drop(oldest);
    }
}

std::pair<int, int> SdlTextCache::MeasureLine(std::string_view line, int pixelSize, bool bold) {
    Key key{std::string(line), pixelSize, bold};
    if (auto it = _measures.find(key); it != _measures.end()) {
        it->second.lastUsed = _frame;
        return it->second.size;
    }
    TTF_Font* font = Font(pixelSize, bold);
    // Without a font the result is not remembered, and the line has size 0x0.
    if (!font) return {0, 0};
    int w = 0, h = 0;
    // An empty line, or one that cannot be measured, has width 0 but keeps the font's height, so
    // blank lines still take up room.
    std::pair<int, int> size{w, TTF_FontHeight(font)};
    const std::vector<Run> runs = line.empty() ? std::vector<Run>{} : Runs(line);
    if (runs.size() > 1 || (runs.size() == 1 && *runs.front().file != _regularFile)) {
        size = {0, TTF_FontHeight(font)};
        for (const Run& run : runs) {
            const auto [rw, rh] = RunSize(run, pixelSize, bold);
            size.first += rw;
            size.second = std::max(size.second, rh);
        }
    } else if (!line.empty() && TTF_SizeUTF8(font, std::get<0>(key).c_str(), &w, &h) == 0) {
        size = {w, h};
    }
    _measures.emplace(std::move(key), Measure{size, _frame});
    return size;
}

int SdlTextCache::LineSkip(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font ? TTF_FontLineSkip(font) : 0;
}

int SdlTextCache::FontHeight(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font ? TTF_FontHeight(font) : 0;
}

// Call once per frame, after drawing. With the default of 120, a line last used in frame 10
// survives while the counter is at 130 and goes at 131.
void SdlTextCache::EndFrame(int keepFrames) {
    ++_frame;
    for (auto it = _textures.begin(); it != _textures.end();) {
        // Taken before Drop, which erases the element `it` points to.
        auto next = std::next(it);
        if (_frame - it->second.lastUsed > keepFrames) Drop(it);
        it = next;
    }
    std::erase_if(_measures, [&](const auto& entry) { return _frame - entry.second.lastUsed > keepFrames; });
}

} // namespace Engine::Sdl
