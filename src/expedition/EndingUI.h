// The ending after the last spot: its pages shown one by one over the ending's sceneries under a
// fading cover, then the final panel whose control leaves the expedition for the village.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"

namespace Korvane {

class EndingUI : public Nuvio::BaseUI {
public:
    EndingUI() : Nuvio::BaseUI("EndingUI") {}

    // What the battle does as the ending opens (the party's cleanse, the board's reset, the HUD
    // hidden), installed by the battle once it has them.
    static inline std::function<void()> prepareBattle;

    std::vector<Engine::Text*> steps;   // the pages, in order
    std::vector<std::string> rooms;     // the sceneries (pictures)
    Engine::Panel* fadeInOut = nullptr; // the full-screen cover
    Engine::Widget* endObject = nullptr;
    Engine::Image* scenery = nullptr;
    int _currentRoom = -1;
    // The page being shown, -1 before the first and after the last.
    int CurrentPage() const { return _currentPage; }

    void OnLayoutLoaded() override;
    void OnOpenStart() override;
    void OnClickReturn();

private:
    Engine::Routine Sequence();
    Engine::Routine Fade(Engine::Widget* widget, float to, float speed);
    void ShowScenery(int page);
    int _currentPage = -1;
};

} // namespace Korvane
