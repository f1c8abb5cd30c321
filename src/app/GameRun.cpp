#include "GameRun.h"

#if KORVANE_WINDOW
#include <SDL.h>
#endif

#include "ScreenScript.h"
#include "shell/GameManager.h"
#include "shell/MainScene.h"

namespace {
bool quitRequested = false;
}

void GameRun::Prepare(const SaveSetup::Result& saves, bool window) {
    auto& env = Korvane::GameManager::environment;
    env.cloud = saves.cloud.get();
    env.serviceFolder = saves.development ? std::filesystem::path() : saves.saveFolder;
    env.quit = [window] {
        quitRequested = true;
#if KORVANE_WINDOW
        if (window) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
#else
        (void)window;
#endif
    };
}

void GameRun::Start(const std::string& script) {
    Korvane::MainScene::Boot();
    if (!script.empty()) ScreenScript::Start(script);
}

bool GameRun::QuitRequested() { return quitRequested; }
