// The game's portrait window and its SDL renderer: resizable, letterboxed around the 9:16 canvas,
// F11 for fullscreen. A frame can be drawn into a canvas-sized texture instead, so a screenshot
// is the bare 720x1280 canvas whatever the window's size.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/WindowPlacement.h"
#include "platform/sdl/CanvasViewport.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace Engine::Sdl {

struct WindowOptions {
    std::string title = "Korvane";
    int width = 0;   // 0: as tall as the display comfortably allows, at 9:16
    int height = 0;
    bool hidden = false;
    // Where the window was last time; fitted to the displays there are now. None: centred on the
    // first display at the default size.
    std::optional<WindowPlacement> placement{};
};

class SdlWindow {
public:
    // Opens the window and its renderer; nullptr (with the reason logged) when SDL cannot.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }

    // The window's icon from an image asset ("Art/Icons/Korvane"); false, logged, when it cannot be read.
    bool SetIcon(std::string_view assetPath, int size = 64);

    void ToggleFullscreen();
    bool IsFullscreen() const;
    // The window's display and its windowed size and place (while fullscreen, those it had before).
    WindowPlacement Placement();
    // The usable bounds of every display, in SDL's order.
    static std::vector<DisplayBounds> Displays();

    // Starts a frame: clears the target and returns where the canvas lies in it. With
    // `intoCanvas` the frame goes to the canvas texture at 1:1.
    CanvasViewport BeginFrame(bool intoCanvas = false);
    // The canvas area of the frame drawn so far as RGBA pixels (call before Present); the caller
    // frees it with SDL_FreeSurface. nullptr, logged, on failure.
    SDL_Surface* ReadFrame() const;
    // Writes the frame drawn so far as a PNG (call before Present). False, logged, on failure.
    bool SaveFrame(const std::string& pngFile) const;
    void Present();

    // Canvas position of a point in window coordinates (mouse) or in 0..1 of the window (touch).
    Vector2 WindowToCanvas(float x, float y) const;
    Vector2 NormalizedToCanvas(float x, float y) const;
    CanvasViewport WindowViewport() const;
    // A canvas rectangle in window coordinates (where the input method shows its candidates).
    Rect CanvasToWindow(const Rect& canvasRect) const;

private:
    SdlWindow() = default;
    SDL_Texture* CanvasTexture();
    void RememberWindowed();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _canvas = nullptr;
    bool _frameInCanvas = false;
    CanvasViewport _frameViewport;
    WindowPlacement _windowed; // the last windowed place, kept while fullscreen
};

} // namespace Engine::Sdl
