// The area map window of an expedition: the spot's graph, the room count, and the bag, leave and
// question buttons. It is the battle's IBattleAreaMap and runs the AreaMap model it draws.
#pragma once
#include <functional>

#include "battle/IBattleAreaMap.h"
#include "engine/ui/Text.h"
#include "expedition/AreaMap.h"
#include "framework/ui/BaseUI.h"
#include "save/TutorialType.h"

namespace Korvane {

class AreaGraphView;

class AreaUI : public Nuvio::BaseUI, public IBattleAreaMap {
public:
    AreaUI() : Nuvio::BaseUI("AreaUI") {}

    // Installed by the windows that exist: the pause window (with the battle inventory) and
    // whether it shows, the tutorial check of a kind and a tutorial page.
    static inline std::function<void()> showPauseWindow;
    static inline std::function<bool()> isPauseWindowShowing;
    static inline std::function<void(Tutorial::TutorialType)> checkTutorial;
    static inline std::function<void(Tutorial::TutorialType)> showTutorialPage;

    AreaMap& Map() { return _map; }
    AreaGraphView* GraphView() const { return _graphView; }

    // IBattleAreaMap
    void Open() override;
    // Hides the map while a room is entered from it; otherwise the expedition is left: the spot's
    // graph choice is forgotten and the window closes.
    void Close() override;
    void LoadArea(int spotId) override;
    void SetSpotClear(bool resetPosition, bool isInit) override;
    void SetLoadedClearArea() override;
    bool HasNextSpot() const override { return _map.HasNextSpot(); }
    void EnterLastSelected() override;

    void OnLayoutLoaded() override;
    void OnOpenStart() override;
    bool OnBackButton() override;

    void OnClickInventory();
    void OnClickLeave();
    void OnClickQuestion();

private:
    void CheckTutorials();
    void RefreshTexts();

    AreaMap _map;
    AreaGraphView* _graphView = nullptr;
    Engine::Text* _textTitle = nullptr;
    Engine::Text* _textRoom = nullptr;
};

} // namespace Korvane
