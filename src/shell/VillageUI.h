// The village's main screen: the player's day and resources, the bottom menu bar with the
// village's windows, the mission and option buttons, its music, and the camera drag.
#pragma once
#include <string_view>
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioHandler.h"
#include "framework/ui/BaseUI.h"
#include "shell/HorizontalButtonController.h"

namespace Korvane {

class VillageTouchSurface;

class VillageUI : public Nuvio::BaseUI {
public:
    // World units the camera moves per canvas unit dragged (against the finger).
    // What the window looks up in its layout.
    static constexpr std::string_view LayoutWidgets[] = {
        "bottomCanvas", "villageButtons", "TouchArea", "textProfileName", "textDay", "textCoin", "textOre",
        "textFood", "MenuButtons", "OptionButton", "MissionButton"};
    static constexpr float DragToWorld = -0.005f;
    // The menu bar's buttons, in order.
    enum MenuIndex { LevelUp = 0, Mastery = 1, OutgameShop = 2, WorldMap = 3, Encyclopedia = 4 };

    VillageUI() : Nuvio::BaseUI("VillageUI") {}

    Engine::Canvas* bottomCanvas = nullptr;
    Engine::Widget* villageButtons = nullptr;
    Nuvio::AudioClipPtr villageBGM;
    HorizontalButtonController _horizontalButtonController;
    VillageTouchSurface* _touchObject = nullptr;

    // Windows that cover the bottom menu bar while they are open (it drops under them).
    static constexpr const char* CoveringWindows[] = {"PopupUI", "OptionUI", "InventoryUI", "ItemInfoUI", "ItemSellUI", "AreaUI",
                                                      "EndingUI", "MissionUI", "TutorialUI", "RunHistoryUI"};

    void OnLayoutLoaded() override;
    void OnOpenStart() override;
    void Update() override;

    // Each menu window opens while its button is selected and closes when it is released. The
    // level-up and mastery windows are built; the other buttons stay disabled until theirs are.
    void OnSelectLevelUpUI();
    void OnDeselectLevelUpUI();
    void OnSelectMastery();
    void OnDeselectMastery();
    void OnSelectOutgameShop();
    void OnDeselectOutgameShop();
    void OnSelectWorldMap();
    void OnDeselectWorldMap();
    void OnSelectEncyclopedia();
    void OnDeselectEncyclopedia();
    void OnClickMissionUI();
    void OnClickOption();
    void OnClickInventory();

    void SetBottomCanvasDown(bool down);
    void SetVillageDragEnable(bool enable);
    void HorizontalButtonDeselect();
    void OnVillageDrag(float deltaX);

protected:
    void OnDestroy() override;

private:
    void HookMenu();
    void FollowCoveringWindows();
    void RefreshBottomCanvas();
    void OnMenuSelected(int index, bool selected);
    void RefreshName();

    Engine::Text* _textName = nullptr;
    Engine::Subscription _openSub, _closeSub;
};

} // namespace Korvane
