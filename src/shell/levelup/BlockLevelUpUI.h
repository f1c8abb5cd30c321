// The level-up window of the village: the seven entries (maximum HP and shield, then the five
// block types) and the detail panel of the selected one. Opened and closed by the menu bar's
// level-up button; the close button and the back key release that button.
#pragma once
#include <string_view>
#include <memory>
#include <vector>

#include "framework/ui/BaseUI.h"
#include "shell/levelup/BaseLevelUpInfo.h"
#include "shell/levelup/LevelUpDetailInfo.h"

namespace Korvane {

class BlockLevelUpUI : public Nuvio::BaseUI {
public:
    // What the window looks up in its layout (held to it by korvane --check-data).
    static constexpr std::string_view LayoutWidgets[] = {
        "CloseButton", "EntryList", "LevelUpDetailInfo"};
    BlockLevelUpUI() : Nuvio::BaseUI("BlockLevelUpUI") {}
    ~BlockLevelUpUI() override;

    void OnLayoutLoaded() override;
    void OnOpenStart() override;
    void OnCloseStart() override;
    bool OnBackButton() override;
    void OnClickX();

    const std::vector<std::unique_ptr<BaseLevelUpInfo>>& Entries() const { return _entries; }
    LevelUpDetailInfo& Detail() { return _detail; }

private:
    void CreateEntries();

    std::vector<std::unique_ptr<BaseLevelUpInfo>> _entries;
    LevelUpDetailInfo _detail;
};

} // namespace Korvane
