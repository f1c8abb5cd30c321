// The running program as the game sees it: the game may ask it to end (the exit popup's "yes"),
// and the window or headless runner stops after the frame in progress.
#pragma once

namespace Engine {

class Application {
public:
    static void Quit() { _quitRequested = true; }
    static bool QuitRequested() { return _quitRequested; }
    // Tests and a fresh run start over.
    static void Reset() { _quitRequested = false; }

private:
    static inline bool _quitRequested = false;
};

} // namespace Engine
