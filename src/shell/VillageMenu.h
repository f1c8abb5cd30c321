// What the village's menu windows ask of the village screen: releasing their menu-bar button
// (which closes them) and holding the camera drag while they are open. Without a village screen
// (a window opened alone) the window just closes.
#pragma once
#include "framework/ui/BaseUI.h"

namespace Korvane {

class VillageMenu {
public:
    static void Release(Nuvio::BaseUI* window);
    static void SetVillageDrag(bool enable);
};

} // namespace Korvane
