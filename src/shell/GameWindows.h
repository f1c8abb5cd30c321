// Every window class of the game, registered by name with the window manager, so a layout check
// knows what each window looks up before any of them opens. A new window adds its line here.
#pragma once

namespace Korvane {

class GameWindows {
public:
    static void Register();
};

} // namespace Korvane
