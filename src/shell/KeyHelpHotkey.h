// F1 outside a fight: the key list over the title, the village, the world map and the area map,
// and F1 again closes it. In a room being played the fight's own F1 pauses it first (BattleScreen);
// the ready, clear and defeat windows keep their keys.
#pragma once
#include "engine/Input.h"

namespace Korvane {

class KeyHelpHotkey {
public:
    // Listens to the keys from now on (the game manager, at start-up); a second call replaces the first.
    static void Install();
    static void OnKey(Engine::Key key);
};

} // namespace Korvane
