/*
 * Owns the window and its SDL renderer and frames each round of drawing. Open creates both or
 * returns nullptr. BeginFrame then picks the target, the window itself or a canvas-sized texture,
 * and returns the viewport to draw through. ReadFrame and SaveFrame read that target back, so they
 * belong between drawing and Present, which shows the frame. The windowed position and size are
 * recorded apart from the fullscreen state, and the conversions at the end map between window and
 * canvas coordinates.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "platform/sdl/SdlImageCache.h"

namespace Engine::Sdl {
namespace {

// Used for the default size, for fitting a remembered placement and as the limit SDL enforces on
// resizing; 270x480 is itself 9:16.
constexpr int MinWindowWidth = 270;
constexpr int MinWindowHeight = 480;

// 9:16 and as tall as 90% of the usable display, never taller than the canvas itself.
void DefaultSize(int& width, int& height) {
    SDL_Rect usable{0, 0, static_cast<int>(CanvasWidth), static_cast<int>(CanvasHeight)};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 720, 1280};
    // A usable height of 1000 gives 900, if the canvas is at least that tall, and then a width of
    // 900 * 9 / 16 = 506.
    height = std::clamp(usable.h * 9 / 10, MinWindowHeight, static_cast<int>(CanvasHeight));
    width = height * 9 / 16;
    // On a display too narrow for that, the width leads instead: 500 usable pixels give 450, and
    // 450 * 16 / 9 = 800 for the height.
    if (width > usable.w) {
        width = std::max(usable.w * 9 / 10, MinWindowWidth);
        height = width * 16 / 9;
    }
}

} // namespace

std::vector<DisplayBounds> SdlWindow::Displays() {
    std::vector<DisplayBounds> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r{};
        // Falls back to the full bounds when the usable ones are unknown; a display that reports
        // neither is left out.
        if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) continue;
        displays.push_back({r.x, r.y, r.w, r.h});
    }
    return displays;
}

// The object is held by a unique_ptr from the start, so each early return destroys whatever has
// been created so far.
std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options) {
    int width = options.width, height = options.height;
    // One missing dimension replaces both, which keeps the default proportions.
    if (width <= 0 || height <= 0) DefaultSize(width, height);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    std::optional<WindowPlacement> placed;
    if (options.placement) placed = options.placement->FitTo(Displays(), MinWindowWidth, MinWindowHeight);
    // A fitted placement overrides the requested size as well as the centring; without one both
    // stand.
    if (placed) x = placed->x, y = placed->y, width = placed->width, height = placed->height;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : 0);
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->_window = SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags);
    if (!w->_window) {
        Log::Error(TextFormat::Of("Could not open the window: {0}", SDL_GetError()));
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->_window, MinWindowWidth, MinWindowHeight);
    w->_renderer = SDL_CreateRenderer(w->_window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    // The second attempt asks for nothing in particular, so a renderer without render targets or
    // vsync is still accepted. BeginFrame copes with missing targets by drawing to the window.
    if (!w->_renderer) w->_renderer = SDL_CreateRenderer(w->_window, -1, 0);
    if (!w->_renderer) {
        Log::Error(TextFormat::Of("Could not create a renderer for the window: {0}", SDL_GetError()));
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(w->_renderer, SDL_BLENDMODE_BLEND);
    w->RememberWindowed();
    // Placed on its display first, so fullscreen fills that one.
    if (placed && placed->fullscreen) w->ToggleFullscreen();
    return w;
}

// Does nothing in fullscreen, where SDL would report the fullscreen size and the windowed one to
// return to would be lost.
void SdlWindow::RememberWindowed() {
    if (IsFullscreen()) return;
    _windowed.display = std::max(0, SDL_GetWindowDisplayIndex(_window));
    SDL_GetWindowPosition(_window, &_windowed.x, &_windowed.y);
    SDL_GetWindowSize(_window, &_windowed.width, &_windowed.height);
}

// In fullscreen this combines the last windowed rectangle with the display the window is on now. A
// failed display lookup is negative and becomes display 0.
WindowPlacement SdlWindow::Placement() {
    RememberWindowed();
    WindowPlacement placement = _windowed;
    placement.fullscreen = IsFullscreen();
    if (placement.fullscreen) placement.display = std::max(0, SDL_GetWindowDisplayIndex(_window));
    return placement;
}

// Goes from dependent to owner: the texture belongs to the renderer, and the renderer to the
// window. Members may be null after a failed Open.
SdlWindow::~SdlWindow() {
    if (_canvas) SDL_DestroyTexture(_canvas);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
}

bool SdlWindow::SetIcon(std::string_view assetPath, int size) {
    SDL_Surface* icon = SdlImageCache::Rasterise(assetPath, size, size);
    if (!icon) return false;
    SDL_SetWindowIcon(_window, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
    return true;
}

void SdlWindow::ToggleFullscreen() {
    // Has to come before the switch, while the window still has its windowed position and size.
    RememberWindowed();
    SDL_SetWindowFullscreen(_window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::IsFullscreen() const {
    return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

CanvasViewport SdlWindow::WindowViewport() const {
    int w = 0, h = 0;
    // The output size is in pixels, which on a high-DPI display exceeds the window size: a 540x960
    // window may have 1080x1920 pixels. The window size serves only when the output size cannot be
    // read.
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0) SDL_GetWindowSize(_window, &w, &h);
    return CanvasViewport::Fit(w, h);
}

// Created on first use and kept until the destructor; nullptr on failure.
SDL_Texture* SdlWindow::CanvasTexture() {
    if (!_canvas) {
        _canvas = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    static_cast<int>(CanvasWidth), static_cast<int>(CanvasHeight));
        if (!_canvas) Log::Error(TextFormat::Of("Could not create the canvas texture: {0}", SDL_GetError()));
    }
    return _canvas;
}

CanvasViewport SdlWindow::BeginFrame(bool intoCanvas) {
    // If the texture is missing or cannot be made the target, the frame goes to the window instead
    // and the returned viewport says so. Callers should therefore draw through that viewport and
    // not assume the canvas size.
    _frameInCanvas = intoCanvas && CanvasTexture() && SDL_SetRenderTarget(_renderer, _canvas) == 0;
    if (!_frameInCanvas) SDL_SetRenderTarget(_renderer, nullptr);
    _frameViewport = _frameInCanvas ? CanvasViewport::Identity() : WindowViewport();
    // A clip left over from earlier drawing would cut off this frame.
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    return _frameViewport;
}

// Reads only the viewport's area, so the letterbox bars are not in the picture. The caller owns
// the returned surface and must free it.
SDL_Surface* SdlWindow::ReadFrame() const {
    const PixelRect area = _frameViewport.Area();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(TextFormat::Of("Screenshot: no memory for {0}x{1} pixels: {2}", area.w, area.h, SDL_GetError()));
        return nullptr;
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    const SDL_Rect rect{area.x, area.y, area.w, area.h};
    // Surface and read use the same pixel format, so the rows land in place without conversion.
    if (SDL_RenderReadPixels(_renderer, &rect, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        Log::Error(TextFormat::Of("Screenshot: could not read the frame: {0}", SDL_GetError()));
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool SdlWindow::SaveFrame(const std::string& pngFile) const {
    SDL_Surface* surface = ReadFrame();
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, pngFile.c_str()) == 0;
    if (!ok) Log::Error(TextFormat::Of("Screenshot: could not write {0}: {1}", pngFile, IMG_GetError()));
    SDL_FreeSurface(surface);
    return ok;
}

void SdlWindow::Present() {
    if (_frameInCanvas) {
        // Show the canvas frame in the window too, letterboxed like any other frame.
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        // Measured anew, since the frame's own viewport is that of the canvas and not of the
        // window.
        const PixelRect a = WindowViewport().Area();
        const SDL_Rect dst{a.x, a.y, a.w, a.h};
        SDL_RenderCopy(_renderer, _canvas, nullptr, &dst);
        // The target is the window again, so another Present before the next BeginFrame does not
        // copy the canvas a second time.
        _frameInCanvas = false;
    }
    SDL_RenderPresent(_renderer);
}

// Takes window units, as SDL's mouse events give them, and passes both sizes on because the
// viewport is laid out in pixels. If the pixel size is unknown, one unit counts as one pixel.
Vector2 SdlWindow::WindowToCanvas(float x, float y) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    if (SDL_GetRendererOutputSize(_renderer, &pw, &ph) != 0) pw = ww, ph = wh;
    return CanvasViewport::WindowPointToCanvas({x, y}, ww, wh, pw, ph);
}

Rect SdlWindow::CanvasToWindow(const Rect& canvasRect) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    if (SDL_GetRendererOutputSize(_renderer, &pw, &ph) != 0) pw = ww, ph = wh;
    return CanvasViewport::CanvasToWindowRect(canvasRect, ww, wh, pw, ph);
}

// Takes fractions of the window from 0 to 1, as in SDL's touch events: x = 0.5 in a window 540
// wide becomes 270 before the conversion.
Vector2 SdlWindow::NormalizedToCanvas(float x, float y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    return WindowToCanvas(x * static_cast<float>(ww), y * static_cast<float>(wh));
}

} // namespace Engine::Sdl
