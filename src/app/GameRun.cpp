#include "GameRun.h"

#include "ScreenScript.h"
#include "shell/GameManager.h"
#include "shell/MainScene.h"

void GameRun::Prepare(const SaveSetup::Result& saves) {
    auto& env = Korvane::GameManager::environment;
    env.cloud = saves.cloud.get();
    env.serviceFolder = saves.development ? std::filesystem::path() : saves.saveFolder;
    env.development = saves.development;
    env.systemLanguage = true;
}

void GameRun::Start(const std::string& script) {
    // The script first: its log checks see the start-up.
    if (!script.empty()) ScreenScript::Start(script);
    // A replay from the run history may hold a script's choices.
    ScreenScript::ListenForChoices();
    Korvane::MainScene::Boot();
}
