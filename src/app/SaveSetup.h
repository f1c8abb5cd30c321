// Chooses the save store for this run (device database, or the development folder) and opens
// the cloud folder; the result lives as long as the game.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/CloudStore.h"

struct CommandLine;

class SaveSetup {
public:
    struct Result {
        std::unique_ptr<Engine::ICloudStore> cloud;
        std::filesystem::path saveFolder; // empty when the run keeps its saves in memory
        bool development = false;
    };

    // Installs the preference back end and makes the cloud store (polled on the game loop).
    static Result Install(const CommandLine& commandLine);
    // The development folder asked for by KORVANE_DEV_SAVE ("1": the default), or none.
    static std::optional<std::filesystem::path> DevFolderFromEnvironment();
    static std::filesystem::path DefaultDevFolder();
};
