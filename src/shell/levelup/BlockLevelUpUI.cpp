/*
 * Builds the level-up window's grid of entries once, when the layout loads, and connects each
 * entry's click to the detail panel. Opening makes the entries follow the current play data,
 * selects the first one and turns village dragging off; closing undoes the following and the drag
 * lock. The close button and the back key don't close the window themselves but go through
 * VillageMenu::Release.
 */
#include "shell/levelup/BlockLevelUpUI.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIManager.h"
#include "save/GameSave.h"
#include "shell/VillageMenu.h"
#include "shell/levelup/BlockLevelUpInfo.h"
#include "shell/levelup/MaxHpLevelUpInfo.h"
#include "shell/levelup/MaxShieldLevelUpInfo.h"

namespace Korvane {

namespace {

// The entries' grid: four to a row.
constexpr int Columns = 4;
constexpr float CellWidth = 172.0f, CellHeight = 160.0f;

} // namespace

BlockLevelUpUI::~BlockLevelUpUI() = default;

void BlockLevelUpUI::OnLayoutLoaded() {
    if (!_detail.Bind(FindByName("LevelUpDetailInfo"))) Engine::Log::Error("BlockLevelUpUI layout lacks a part of its detail panel");
    if (auto* close = FindByName<Engine::Button>("CloseButton")) close->onClick.Subscribe([this] { OnClickX(); });
    CreateEntries();
}

void BlockLevelUpUI::CreateEntries() {
    Engine::Widget* list = FindByName("EntryList");
    if (!list) {
        Engine::Log::Error("BlockLevelUpUI layout has no EntryList");
        return;
    }
    // This order is the order on screen, and OnOpenStart selects the front entry, so maximum HP
    // has to stay first.
    _entries.push_back(std::make_unique<MaxHpLevelUpInfo>());
    _entries.push_back(std::make_unique<MaxShieldLevelUpInfo>());
    for (PuzzleBlockType type : {PuzzleBlockType::Attack1, PuzzleBlockType::Attack2, PuzzleBlockType::Shield,
                                 PuzzleBlockType::Pickax, PuzzleBlockType::Grape})
        _entries.push_back(std::make_unique<BlockLevelUpInfo>(type));
    for (size_t i = 0; i < _entries.size(); ++i) {
        Engine::Widget* copy = InstantiateTemplate(BaseLevelUpInfo::TemplateName, list);
        // The click callbacks keep plain pointers to the entries. Each entry is held by its own
        // unique_ptr, so its address stays the same for the window's life.
        if (!copy || !_entries[i]->Bind(copy, [this](BaseLevelUpInfo& entry) { _detail.OnSelectLevelUpInfo(&entry); }))
            Engine::Log::Error("BlockLevelUpUI: the entry template lacks a part");
        // Fills the grid row by row: entry 5 is in column 5 % 4 = 1 and row 5 / 4 = 1, so it sits
        // at (172, 160).
        if (copy) copy->localPosition = {static_cast<float>(i % Columns) * CellWidth, static_cast<float>(i / Columns) * CellHeight};
    }
}

void BlockLevelUpUI::OnOpenStart() {
    Nuvio::BaseUI::OnOpenStart();
    // Show also clears each entry's selection mark, so the default selection has to come after
    // this loop.
    for (auto& entry : _entries) entry->Show(GameSave::CurrentPlayData);
    // Maximum HP is the default selection.
    if (!_entries.empty()) _detail.OnSelectLevelUpInfo(_entries.front().get());
    VillageMenu::SetVillageDrag(false);
}

void BlockLevelUpUI::OnCloseStart() {
    Nuvio::BaseUI::OnCloseStart();
    for (auto& entry : _entries) entry->Hide();
    VillageMenu::SetVillageDrag(true);
}

void BlockLevelUpUI::OnClickX() { VillageMenu::Release(this); }

bool BlockLevelUpUI::OnBackButton() {
    OnClickX();
    return true;
}

} // namespace Korvane
