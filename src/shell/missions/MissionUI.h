// The mission window, opened by the village's mission button: the three slots, and for the chosen
// one its text, its rewards and the drop and claim buttons (claim only once it is complete and
// its reward exists).
#pragma once
#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "shell/missions/MissionInfo.h"
#include "shell/views/ItemCount.h"

namespace Korvane::Mission {

class MissionUI : public Nuvio::BaseUI {
public:
    MissionUI() : Nuvio::BaseUI("MissionUI") {}

    void OnLayoutLoaded() override;
    void OnOpenStart() override;
    void OnCloseStart() override;
    bool OnBackButton() override;

    // Chooses slot `index` (0-2) for the selection panel.
    void SelectSlot(int index);
    void OnClickDrop();
    void OnClickComplete();
    int SelectedSlot() const { return _selected; }

protected:
    void OnDestroy() override;

private:
    void RefreshAll();
    void RefreshSelection();

    std::array<MissionInfo, Mission::MissionSlotCount> _slots;
    Engine::Widget* _selectInfo = nullptr;
    Engine::Text* _selectText = nullptr;
    Engine::Widget* _hint = nullptr;
    std::array<ItemCount, 2> _rewards;
    Engine::Button* _dropButton = nullptr;
    Engine::Button* _completeButton = nullptr;
    int _selected = -1;
    Engine::Subscription _changed;
};

} // namespace Korvane::Mission
