// Starts SDL's video and events, SDL2_ttf and SDL2_image for the life of the object, and shuts
// them down again; failure is logged with SDL's own reason.
#pragma once

namespace Engine::Sdl {

class SdlLibrary {
public:
    // `softwareRenderer`: ask for SDL's software renderer, whose pixels are the same run to run.
    explicit SdlLibrary(bool softwareRenderer = false);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    bool Ok() const { return _ok; }

private:
    bool _ok = false;
    bool _ttf = false;
};

} // namespace Engine::Sdl
