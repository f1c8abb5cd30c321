// The scenes the shell knows by name, registered with the scene controller.
#pragma once

namespace Korvane {

class ShellScenes {
public:
    static constexpr const char* Main = "Main";
    static constexpr const char* Village = "Village";

    static void Register();
};

} // namespace Korvane
