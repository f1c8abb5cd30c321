// What the program hands the game before it starts: the cloud store and where service files go.
#pragma once
#include <filesystem>

namespace Engine {
class ICloudStore;
}

namespace Korvane {

struct GameEnvironment {
    Engine::ICloudStore* cloud = nullptr; // the cloud copies' store; none: the cloud buttons report failure
    std::filesystem::path serviceFolder;  // crash reports and the analytics log; empty: none are written
    bool development = false;             // the development save store: some faults are not logged
    bool systemLanguage = false;          // a first start takes the system's language (the program sets it)
};

} // namespace Korvane
