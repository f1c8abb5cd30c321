/*
 * Turns asset paths into SDL textures and keeps one for each path and asked size. Get answers from
 * the map when it can; otherwise Load rasterises a surface, copies it into a texture and frees the
 * surface. A path that fails is remembered and not tried again at any size. Uses stamp an entry
 * with the frame counter, and both ways of dropping textures, KeepWithinBudget by memory and
 * EndFrame by age, go by that stamp. EndFrame belongs at the end of each frame, since it also
 * resets the count of sizes made.
 */
#include "platform/sdl/SdlImageCache.h"

#include "platform/sdl/LeastRecentlyUsed.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "platform/sdl/SvgGradientFix.h"

namespace Engine::Sdl {
namespace {

constexpr int MaxImageSide = 4096;

// Reads four bytes per pixel, so a surface with an alpha mask must have 32-bit pixels; Load checks
// that before calling. A surface that needs locking is reported as not opaque, which only costs
// blending.
bool IsOpaque(SDL_Surface* surface) {
    if (!surface->format->Amask) return true;
    if (SDL_MUSTLOCK(surface)) return false;
    const Uint32 amask = surface->format->Amask;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint32 pixel;
            std::memcpy(&pixel, row + x * surface->format->BytesPerPixel, sizeof(pixel));
            if ((pixel & amask) != amask) return false;
        }
    }
    return true;
}

} // namespace

SdlImageCache::~SdlImageCache() {
    // SDL frees a renderer's textures along with it, so the cache must be destroyed before the
    // renderer.
    for (auto& [key, entry] : _textures)
        if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
}

ImageTexture SdlImageCache::Get(std::string_view assetPath, int width, int height) {
    if (width <= 0 || height <= 0 || _failed.contains(assetPath)) return {};
    width = std::min(width, MaxImageSide);
    height = std::min(height, MaxImageSide);
    Key key{std::string(assetPath), width, height};
    if (auto it = _textures.find(key); it != _textures.end()) {
        it->second.lastUsed = _frame;
        return it->second.image;
    }
    // Past this frame's share of rasterising, a picture already held at another size stands in
    // (scaled) until a later frame makes the exact size: dragging the window's edge stays smooth.
    const bool shareUsed = _limitNewSizes && _madeThisFrame >= MaxNewSizesPerFrame;
    if (Entry* nearest = shareUsed ? Nearest(std::get<0>(key), width) : nullptr) {
        nearest->lastUsed = _frame;
        return nearest->image;
    }
    ++_madeThisFrame;
    ImageTexture image = Load(std::get<0>(key), width, height);
    if (!image.texture) {
        _failed.insert(std::get<0>(key));
        return {};
    }
    // Stamped with the current frame before the budget is checked, so the texture about to be
    // returned cannot be the one evicted.
    _textures.emplace(std::move(key), Entry{image, _frame});
    _bytes += Bytes(image);
    KeepWithinBudget();
    return image;
}

void SdlImageCache::KeepWithinBudget() {
    while (_bytes > _budget) {
        const auto oldest = LeastRecentlyUsed(_textures, _frame);
        if (oldest == _textures.end()) return; // everything is on screen this frame
        _bytes -= Bytes(oldest->second.image);
        SDL_DestroyTexture(oldest->second.image.texture);
        _textures.erase(oldest);
    }
}

SDL_Surface* SdlImageCache::Rasterise(std::string_view assetPath, int width, int height) {
    auto file = Assets::Resolve(assetPath, {".svg", ".png"});
    if (!file) {
        Log::Error(TextFormat::Of("Image not found: {0} (looked for {0}.svg and {0}.png under {1})", assetPath,
                                  Assets::Root().string()));
        return nullptr;
    }
    SDL_Surface* surface = nullptr;
    if (file->extension() == ".svg") {
        if (auto text = Assets::ReadFile(*file)) {
            // SDL_RWFromConstMem reads this string in place without copying it, so it must outlive
            // the load below.
            const std::string svg = SvgGradientFix::Apply(*text);
            if (SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()))) {
                surface = IMG_LoadSizedSVG_RW(rw, width, height);
                SDL_RWclose(rw);
            }
        }
    } else if (SDL_RWops* rw = SDL_RWFromFile(file->string().c_str(), "rb")) {
        // Only SVGs follow the size asked; other files come in at their own. The 0 leaves closing
        // the stream to the next line.
        surface = IMG_Load_RW(rw, 0);
        SDL_RWclose(rw);
    }
    if (!surface) Log::Error(TextFormat::Of("Could not read the image {0}: {1}", file->string(), IMG_GetError()));
    return surface;
}

ImageTexture SdlImageCache::Load(const std::string& assetPath, int width, int height) {
    SDL_Surface* surface = Rasterise(assetPath, width, height);
    if (!surface) return {};
    ImageTexture image;
    image.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    // The real size, which may be smaller than the one in the key: a square SVG asked for at 300 x
    // 200 comes out 200 x 200.
    image.width = surface->w;
    image.height = surface->h;
    image.opaque = surface->format->BytesPerPixel == 4 && IsOpaque(surface);
    SDL_FreeSurface(surface);
    if (!image.texture) {
        Log::Error(TextFormat::Of("Could not make a texture of {0}: {1}", assetPath, SDL_GetError()));
        return {};
    }
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    return image;
}

// Compares widths only, and the first of two equally near sizes wins. With 100 and 220 held and
// 150 wanted, the gaps are 50 and 70, so 100 is chosen.
SdlImageCache::Entry* SdlImageCache::Nearest(const std::string& assetPath, int width) {
    Entry* best = nullptr;
    // Keys sort by path first, so the sizes of one picture lie together.
    for (auto it = _textures.lower_bound(Key{assetPath, 0, 0}); it != _textures.end() && std::get<0>(it->first) == assetPath;
         ++it)
        if (!best || std::abs(it->second.image.width - width) < std::abs(best->image.width - width)) best = &it->second;
    return best;
}

void SdlImageCache::EndFrame(int keepFrames) {
    ++_frame;
    _madeThisFrame = 0;
    for (auto it = _textures.begin(); it != _textures.end();) {
        // The counter has already moved on: with 120 frames to keep, a texture last used in frame
        // 10 goes at the end of frame 130, when 131 - 10 = 121.
        if (_frame - it->second.lastUsed > keepFrames) {
            _bytes -= Bytes(it->second.image);
            SDL_DestroyTexture(it->second.image.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine::Sdl
