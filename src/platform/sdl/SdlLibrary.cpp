#include "platform/sdl/SdlLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Engine::Sdl {

SdlLibrary::SdlLibrary(bool softwareRenderer) {
    if (softwareRenderer) {
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        // Otherwise SDL may show the software frame through an OpenGL texture, which costs more
        // than drawing it (7 ms a frame offscreen, against 0.1 ms for a plain framebuffer).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Touches arrive as touches; the mouse copies SDL would make of them would double every tap.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(TextFormat::Of("SDL could not start its video: {0}", SDL_GetError()));
        return;
    }
    if (TTF_Init() != 0) {
        Log::Error(TextFormat::Of("SDL_ttf could not start: {0}", TTF_GetError()));
        SDL_Quit();
        return;
    }
    _ttf = true;
    IMG_Init(IMG_INIT_PNG);
    _ok = true;
}

SdlLibrary::~SdlLibrary() {
    if (!_ok) return;
    IMG_Quit();
    if (_ttf) TTF_Quit();
    SDL_Quit();
}

} // namespace Engine::Sdl
