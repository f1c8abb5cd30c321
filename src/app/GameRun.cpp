#include "GameRun.h"

#include "ScreenScript.h"
#include "shell/GameManager.h"
#include "shell/MainScene.h"

void GameRun::Prepare(const SaveSetup::Result& saves) {
    auto& env = Korvane::GameManager::environment;
    env.cloud = saves.cloud.get();
    env.serviceFolder = saves.development ? std::filesystem::path() : saves.saveFolder;
}

void GameRun::Start(const std::string& script) {
    Korvane::MainScene::Boot();
    if (!script.empty()) ScreenScript::Start(script);
}
