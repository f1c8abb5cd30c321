// The clear window: panel 0 the room clear (`RoomClearUI`), panel 1 the spot clear
// (`SpotClearUI`). It draws the clear flow (`BattleClearFlow`) and sends the player's presses to
// it; whoever calls the flow (the window's buttons, a test, a headless driver), the window
// follows: it switches to the spot clear when the flow does, and closes itself once the flow has
// closed.
#pragma once
#include <string_view>

#include "battle/RoomClearUI.h"
#include "battle/SpotClearUI.h"
#include "engine/Event.h"
#include "engine/Input.h"
#include "framework/ui/BaseUI.h"

namespace Nuvio {
class ChildSelector;
}

namespace Korvane {

class BattleController;

class BattleClearUI : public Nuvio::BaseUI {
public:
    static constexpr std::string_view LayoutWidgets[] = {
        "clearTypeSelector", "RoomClearPanel", "SpotClearPanel", "PickHint", "PickSkipButton", "RoomCards",
        "RoomExitButton", "Enhanced", "textEnhanced", "textEnemyName", "imageEnemy", "CollectedRow", "CommonRow", "RareRow",
        "collectedResources", "commonRewards", "rareRewards", "textNothing", "RewardCard", "imageIcon", "textCount",
        "RevealCatcher", "SpotEffect", "textSpotTitle", "SpotTotals", "SpotExitButton", "textSpotRooms",
        "textSpotLoot", "spotLoot", "SeedTag", "textSeed"};

    void OnLayoutLoaded() override;
    void Bind(BattleClearFlow& flow, BattleController& battle);
    void Update() override;
    // Back: finishes a reveal, or works as the exit once it shows.
    bool OnBackButton() override;

    RoomClearUI roomClearUI;
    SpotClearUI spotClearUI;

private:
    void ShowPanel();
    void ShowCovers();
    void OnTap();
    // Any key of play while a reveal runs finishes it, as a tap does: the player never waits.
    void OnKey(Engine::Key key);

    BattleClearFlow* _flow = nullptr;
    BattleController* _battle = nullptr;
    Nuvio::ChildSelector* _selector = nullptr;
    Engine::Widget* _dim = nullptr;
    Engine::Widget* _catcher = nullptr;
    bool _showingSpot = false;
    Engine::Subscription _keySubscription;
};

} // namespace Korvane
