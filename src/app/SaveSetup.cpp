/*
 * Decides where this run keeps its saves and installs that store as the preference back end.
 * Install prefers a development folder when one is asked for and otherwise uses the database in
 * the data folder. The result's saveFolder is filled only after a store has opened, so an empty
 * one leads to the memory-only branch. The cloud store is made in either case.
 */
#include "SaveSetup.h"

#include <cstdlib>

#include "CommandLine.h"
#include "engine/DataFolder.h"
#include "engine/FilePreferenceBackend.h"
#include "engine/FolderCloudStore.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SqlitePreferenceBackend.h"
#include "save/OptionSettings.h"
#include "save/SaveStatus.h"

namespace fs = std::filesystem;

fs::path SaveSetup::DefaultDevFolder() {
    // Beside the data folder (assets/), as the development environment keeps it.
    return fs::path(KORVANE_ASSET_DIR).parent_path() / "GameSave";
}

std::optional<fs::path> SaveSetup::DevFolderFromEnvironment() {
    const char* value = std::getenv("KORVANE_DEV_SAVE");
    if (!value || !*value || std::string_view(value) == "0") return std::nullopt;
    const fs::path folder(value);
    // An absolute path is used as given; other values, such as "1" or a relative path, select the
    // default folder.
    return folder.is_absolute() ? folder : DefaultDevFolder();
}

SaveSetup::Result SaveSetup::Install(const CommandLine& commandLine) {
    Result result;
    const auto dataFolder = Engine::DataFolder::Resolve();
    auto devFolder = DevFolderFromEnvironment();
    // The command-line flag only fills in the default, so a folder named by the environment wins.
    if (commandLine.devSave && !devFolder) devFolder = DefaultDevFolder();

    // A development folder that does not open is not replaced by the device database; the run then
    // falls to memory only.
    if (devFolder) {
        auto store = std::make_unique<Engine::FilePreferenceBackend>(*devFolder);
        if (store->IsOpen()) {
            result.saveFolder = *devFolder;
            result.development = true;
            Engine::Preferences::SetBackend(std::move(store));
        }
    } else if (dataFolder) {
        auto store = std::make_unique<Engine::SqlitePreferenceBackend>(*dataFolder);
        if (store->IsOpen()) {
            result.saveFolder = *dataFolder;
            Engine::Preferences::SetBackend(std::move(store));
        }
    }
    if (result.saveFolder.empty()) {
        Engine::Log::Error("no save store could be opened; this run keeps its progress in memory only");
        Engine::Preferences::SetBackend(nullptr);
        // The title tells the player; the folder is left as it is for them to repair.
        const auto wanted = devFolder ? devFolder : dataFolder;
        Korvane::Save::SaveStatus::MarkStoreUnavailable(wanted ? wanted->string() : "-");
    } else {
        Engine::Log::Info("saves: " + result.saveFolder.string());
    }

    // Without a data folder the cloud copies are based in the system's temporary folder.
    const fs::path cloudBase = dataFolder ? *dataFolder : fs::temp_directory_path() / "korvane";
    auto cloud = std::make_unique<Engine::FolderCloudStore>(Korvane::Save::OptionSettings::LoadCloudFolder(cloudBase));
    cloud->AttachToLoop();
    result.cloud = std::move(cloud);
    return result;
}
