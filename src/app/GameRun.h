// Starts the game itself: hands the save setup to the game manager and boots the first scene;
// `--script` steps run on top, for screenshots and tools.
#pragma once
#include <string>

#include "SaveSetup.h"

class GameRun {
public:
    // Before the boot: where the cloud copies and the service files go.
    static void Prepare(const SaveSetup::Result& saves);
    // Boots the game (and the script, when one is given).
    static void Start(const std::string& script);
};
