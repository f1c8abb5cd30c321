// Text for the SDL renderer: the Hangul-capable system fonts opened at each pixel size in use, and
// one white texture per line of text and size, tinted when drawn. A letter the Hangul font lacks
// (accented Latin, emoji) is drawn from a fallback font fontconfig finds for it: the line is cut
// into runs by font, each run drawn on the common baseline (a bitmap emoji font, whose glyphs
// come at one large size, is scaled to the line's height). Textures unused for a while are
// dropped, so a changing counter does not fill memory.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine::Sdl {

struct TextTexture {
    SDL_Texture* texture = nullptr;  // nullptr for an empty line; white, tinted when drawn
    SDL_Texture* colour = nullptr;   // the line's colour glyphs (emoji), drawn over it untinted; often none
    int width = 0, height = 0;       // pixels
};

class SdlTextCache {
public:
    // Texture memory kept at most (bytes); beyond it the longest-unused lines go first.
    static constexpr size_t DefaultBudget = 64u << 20;

    // Finds the fonts through fontconfig; with none, text is skipped and the reason logged once.
    explicit SdlTextCache(SDL_Renderer* renderer);
    // Uses these font files (tests, a font chosen by the player).
    SdlTextCache(SDL_Renderer* renderer, std::string regularFile, std::string boldFile,
                 size_t budgetBytes = DefaultBudget);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    bool HasFont() const { return !_regularFile.empty(); }
    const std::string& RegularFile() const { return _regularFile; }

    // The texture of one line at `pixelSize` (the font's em size in pixels).
    TextTexture Line(std::string_view line, int pixelSize, bool bold);
    // Pixel width and height of one line (remembered: shaping a line costs tens of microseconds,
    // and text wrapping measures every word it tries, every frame), and the distance between lines.
    std::pair<int, int> MeasureLine(std::string_view line, int pixelSize, bool bold);
    int LineSkip(int pixelSize, bool bold);
    int FontHeight(int pixelSize, bool bold);

    // Marks the end of a frame; textures not used for `keepFrames` frames go.
    void EndFrame(int keepFrames = 120);
    size_t CachedTextures() const { return _textures.size(); }
    size_t CachedBytes() const { return _bytes; }
    size_t CachedMeasures() const { return _measures.size(); }

    // The font file that draws `codepoint`: the regular font when it has it, otherwise a fallback
    // font that has it, otherwise the regular font (its box). Remembered per codepoint.
    const std::string& FileFor(unsigned codepoint);

private:
    // A piece of a line drawn with one font file.
    struct Run {
        std::string text;
        const std::string* file = nullptr;
    };
    std::vector<Run> Runs(std::string_view line);
    TTF_Font* FontFile(const std::string& file, int pixelSize, bool bold);
    // The font a run is drawn with: the regular (or bold) face, or its fallback file's face.
    TTF_Font* FontOfRun(const Run& run, int pixelSize, bool bold);
    // The size of a run as drawn: a run taller than the line (a bitmap emoji) is scaled to it.
    std::pair<int, int> RunSize(const Run& run, int pixelSize, bool bold);
    // The file of the bold face fontconfig gives for a fallback file, or the file itself.
    const std::string& BoldFaceOf(const std::string& file);
    TextTexture MixedLine(const std::vector<Run>& runs, int pixelSize, bool bold);

    struct Entry {
        TextTexture text;
        long lastUsed = 0;
    };
    using Key = std::tuple<std::string, int, bool>;

    TTF_Font* Font(int pixelSize, bool bold);
    static size_t Bytes(const TextTexture& t) {
        return static_cast<size_t>(t.width) * t.height * 4 * (t.colour ? 2 : 1);
    }
    void Drop(std::map<Key, Entry, std::less<>>::iterator it);
    // Drops the longest-unused lines, never one used in this frame, until the budget holds.
    void KeepWithinBudget();

    SDL_Renderer* _renderer;
    std::string _regularFile, _boldFile;
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> _fonts;
    std::map<unsigned, std::string> _fileFor;
    std::map<std::string, std::string> _boldFaceOf;
    std::map<Key, Entry, std::less<>> _textures;
    struct Measure {
        std::pair<int, int> size;
        long lastUsed = 0;
    };
    std::map<Key, Measure, std::less<>> _measures;
    long _frame = 0;
    size_t _budget = DefaultBudget;
    size_t _bytes = 0;
};

} // namespace Engine::Sdl
