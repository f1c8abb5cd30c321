#include "platform/sdl/SdlTextCache.h"

#include "platform/sdl/LeastRecentlyUsed.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "platform/sdl/FontLocator.h"

namespace Engine::Sdl {
namespace {

constexpr int MaxPixelSize = 512;

} // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : _renderer(renderer) {
    if (auto regular = FontLocator::FindHangulFont(FontLocator::RegularPattern)) {
        _regularFile = regular->file;
        // The bold face is optional: without one the regular face is emboldened.
        auto bold = FontLocator::FindHangulFont(FontLocator::BoldPattern);
        if (bold && bold->file != _regularFile) _boldFile = bold->file;
        Log::Info(TextFormat::Of("Text font: {0}", _regularFile));
    } else {
        Log::Error(TextFormat::Of("No Hangul font: texts will not be drawn until the Debian package {0} is installed",
                                  FontLocator::FontPackage));
    }
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::string regularFile, std::string boldFile, size_t budgetBytes)
    : _renderer(renderer), _regularFile(std::move(regularFile)), _boldFile(std::move(boldFile)), _budget(budgetBytes) {}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : _textures)
        if (entry.text.texture) SDL_DestroyTexture(entry.text.texture);
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
}

TTF_Font* SdlTextCache::Font(int pixelSize, bool bold) {
    if (!HasFont()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    const bool ownBoldFace = bold && !_boldFile.empty();
    TTF_Font* font = TTF_OpenFont((ownBoldFace ? _boldFile : _regularFile).c_str(), pixelSize);
    if (!font) {
        Log::Error(TextFormat::Of("Could not open the font {0}: {1}", ownBoldFace ? _boldFile : _regularFile,
                                  TTF_GetError()));
    } else if (bold && !ownBoldFace) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    _fonts[key] = font; // a failure is remembered too, so it is logged once
    return font;
}

TextTexture SdlTextCache::Line(std::string_view line, int pixelSize, bool bold) {
    Key key{std::string(line), pixelSize, bold};
    if (auto it = _textures.find(key); it != _textures.end()) {
        it->second.lastUsed = _frame;
        return it->second.text;
    }
    TextTexture made;
    TTF_Font* font = Font(pixelSize, bold);
    if (font && !line.empty()) {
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
    _textures.emplace(std::move(key), Entry{made, _frame});
    _bytes += Bytes(made);
    KeepWithinBudget();
    return made;
}

void SdlTextCache::Drop(std::map<Key, Entry, std::less<>>::iterator it) {
    _bytes -= Bytes(it->second.text);
    if (it->second.text.texture) SDL_DestroyTexture(it->second.text.texture);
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
    if (!font) return {0, 0};
    int w = 0, h = 0;
    std::pair<int, int> size{w, TTF_FontHeight(font)};
    if (!line.empty() && TTF_SizeUTF8(font, std::get<0>(key).c_str(), &w, &h) == 0) size = {w, h};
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

void SdlTextCache::EndFrame(int keepFrames) {
    ++_frame;
    for (auto it = _textures.begin(); it != _textures.end();) {
        auto next = std::next(it);
        if (_frame - it->second.lastUsed > keepFrames) Drop(it);
        it = next;
    }
    std::erase_if(_measures, [&](const auto& entry) { return _frame - entry.second.lastUsed > keepFrames; });
}

} // namespace Engine::Sdl
