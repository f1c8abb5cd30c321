// What the program hands the game before it starts: the cloud store, where service files go, how to quit.
#pragma once
#include <filesystem>
#include <functional>

namespace Engine {
class ICloudStore;
}

namespace Korvane {

struct GameEnvironment {
    Engine::ICloudStore* cloud = nullptr; // the cloud copies' store; none: the cloud buttons report failure
    std::filesystem::path serviceFolder;  // crash reports and the analytics log; empty: none are written
    std::function<void()> quit;           // ends the program (after the current frame)
};

} // namespace Korvane
