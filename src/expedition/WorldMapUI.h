// The world map window over the village: the map view, the selected spot's name, resource line
// and item icons, and the controls back to the village.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "expedition/WorldMapButtonType.h"
#include "save/TutorialType.h"

namespace Korvane {

class WorldMap;
class WorldMapSpotButton;
class SpotResourceInfo;

class WorldMapUI : public Nuvio::BaseUI {
public:
    WorldMapUI() : Nuvio::BaseUI("WorldMapUI") {}

    // Installed by the village: its touch area on or off, the village window, the menu bar.
    static inline std::function<void(bool enable)> setVillageTouch;
    static inline std::function<void()> openVillage;
    static inline std::function<void()> deselectVillageMenu;
    // Runs the tutorial check of a kind (installed by the tutorials).
    static inline std::function<void(Tutorial::TutorialType)> checkTutorial;

    Engine::Text* textSpotName = nullptr;
    Engine::Text* textSpotResources = nullptr;
    SpotResourceInfo* resourceInfo = nullptr;
    WorldMap* worldMap = nullptr;

    void OnLayoutLoaded() override;
    void OnOpenStart() override;
    void OnOpenEnd() override;
    void OnCloseEnd() override;
    bool OnBackButton() override;

    void OnSelect(WorldMapSpotButton* button, bool withSound);
    void OnDeselect();
    void OnTap(WorldMapSpotButton* button);
    void OnClickVillage();
    void OnClickClose();
    // The seed window for the selected spot; a valid seed sets out with it.
    void OnClickSeed();

private:
    void ShowLabels(bool show);
    // Sets out for the spot (with the typed seed, when there is one); the map and the menu go.
    void SetOut(WorldMapButtonType spot, std::optional<std::uint64_t> seed);
    bool CanSetOut(const WorldMapSpotButton* button) const;
    WorldMapSpotButton* _selected = nullptr;
};

} // namespace Korvane
