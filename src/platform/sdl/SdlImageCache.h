// Images for the SDL renderer: art under assets/Art is SVG, rasterised by SDL2_image at the size it
// is drawn so it stays crisp at every window size; each size is kept as a texture while in use.
#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace Engine::Sdl {

struct ImageTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0; // pixels; the picture keeps its own proportions inside the size asked
    bool opaque = false;       // no transparent pixel: may be copied without blending
};

class SdlImageCache {
public:
    // Texture memory kept at most (bytes); beyond it the longest-unused sizes go first. Dragging
    // a window's edge makes a new size of every picture each frame, so a budget is needed.
    static constexpr size_t DefaultBudget = 192u << 20;
    // New sizes rasterised in one frame, while limited, when another size of the same picture can
    // stand in.
    static constexpr int MaxNewSizesPerFrame = 4;

    explicit SdlImageCache(SDL_Renderer* renderer, size_t budgetBytes = DefaultBudget)
        : _renderer(renderer), _budget(budgetBytes) {}
    ~SdlImageCache();
    SdlImageCache(const SdlImageCache&) = delete;
    SdlImageCache& operator=(const SdlImageCache&) = delete;

    // The asset ("Art/Blocks/Attack1") rasterised to fit `width` x `height` pixels. A missing or
    // unreadable asset gives no texture and is logged once. While new sizes are limited and this
    // frame's share is made, the nearest size held stands in (the renderer scales it to fit).
    ImageTexture Get(std::string_view assetPath, int width, int height);

    // The asset read into a new surface (SVG rasterised to fit `width` x `height`), or nullptr with
    // the reason logged. The caller frees it.
    static SDL_Surface* Rasterise(std::string_view assetPath, int width, int height);

    // While the window is being resized: make only a few new sizes a frame (see Get).
    void LimitNewSizes(bool limit) { _limitNewSizes = limit; }

    // True once the asset was looked for and could not be read.
    bool IsMissing(std::string_view assetPath) const { return _failed.contains(assetPath); }

    void EndFrame(int keepFrames = 120);
    size_t CachedTextures() const { return _textures.size(); }
    size_t CachedBytes() const { return _bytes; }

private:
    struct Entry {
        ImageTexture image;
        long lastUsed = 0;
    };
    using Key = std::tuple<std::string, int, int>;

    ImageTexture Load(const std::string& assetPath, int width, int height);
    static size_t Bytes(const ImageTexture& image) { return static_cast<size_t>(image.width) * image.height * 4; }
    // Drops the longest-unused textures, never one used in this frame, until the budget holds.
    void KeepWithinBudget();
    Entry* Nearest(const std::string& assetPath, int width);

    SDL_Renderer* _renderer;
    std::map<Key, Entry> _textures;
    std::set<std::string, std::less<>> _failed;
    long _frame = 0;
    size_t _budget;
    size_t _bytes = 0;
    int _madeThisFrame = 0;
    bool _limitNewSizes = false;
};

} // namespace Engine::Sdl
