/*
 * Shows three books behind one row of tabs, with the tab index choosing the page in the child
 * selector. The monster page is refreshed each time its tab is chosen, while the item and tutorial
 * lists are built on first visit and kept. Village dragging is off from opening to closing.
 */
#include "shell/encyclopedia/EncyclopediaUI.h"

#include "data/ItemBlockData.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "shell/VillageMenu.h"
#include "shell/tutorial/TutorialBook.h"

namespace Korvane {

void EncyclopediaUI::OnLayoutLoaded() {
    _tabs = FindByName<Nuvio::TabButton>("tabs");
    _contents = FindByName<Nuvio::ChildSelector>("contents");
    if (_tabs) {
        _tabs->Buttons();
        _tabs->onTabSelected.Subscribe([this](int i) { SelectTab(i); });
    }
    if (auto* close = FindByName<Engine::Button>("CloseButton")) close->onClick.Subscribe([this] { OnClickX(); });
    // Bind stands first in the condition because || stops at the first true operand; placed later,
    // it could be skipped and leave the page unbound.
    if (!_monsterPage.Bind(FindByName("monsterBook")) || !_tabs || !_contents || !FindByName("itemList") ||
        !FindByName("tutorialList"))
        Engine::Log::Error("EncyclopediaUI layout lacks a part of its tabs or pages");
}

void EncyclopediaUI::OnOpenStart() {
    Nuvio::BaseUI::OnOpenStart();
    VillageMenu::SetVillageDrag(false);
    if (_tabs && _tabs->SelectedIndex() > 0) _tabs->SelectButton(0);
    // Called directly, so the monster page is filled even when tab 0 was already selected and no
    // button changed.
    SelectTab(MonsterBook);
}

void EncyclopediaUI::OnCloseStart() {
    Nuvio::BaseUI::OnCloseStart();
    _monsterPage.Hide();
    VillageMenu::SetVillageDrag(true);
}

void EncyclopediaUI::SelectTab(int tab) {
    if (_contents) _contents->Select(tab);
    if (tab == MonsterBook) _monsterPage.Show();
    // A count of -1 means not built yet. Zero counts as built, so an empty list is not built
    // again.
    if (tab == SlotItemBook && _slotItems < 0) BuildSlotItemBook();
    if (tab == TutorialBook && _tutorials < 0) _tutorials = Tutorial::TutorialBook::Build(*this, FindByName("tutorialList"));
}

void EncyclopediaUI::BuildSlotItemBook() {
    // Set before anything can fail, so a missing list or table is not retried on later visits.
    _slotItems = 0;
    Engine::Widget* list = FindByName("itemList");
    // Remembers whether the table was absent, so that a table someone else holds is not unloaded
    // below.
    const bool loadedHere = !ItemBlockData::LoadedData;
    if (loadedHere) ItemBlockData::Load(false);
    if (list && ItemBlockData::LoadedData)
        for (const auto& [type, info] : ItemBlockData::LoadedData->datas) {
            const int value = static_cast<int>(type);
            // The bomb variants are skipped by numeric range, both ends included, so this depends
            // on the order of ItemBlockType.
            if (value >= static_cast<int>(ItemBlockType::Bomb_Attack2) && value <= static_cast<int>(ItemBlockType::Bomb_Net)) continue;
            Engine::Widget* entry = InstantiateTemplate("SlotItemInfo", list);
            // Without the template the next entry would fail too, so the loop ends.
            if (!entry) break;
            if (auto* icon = entry->FindByName<Engine::Image>("itemIcon")) icon->image = info.icon;
            if (auto* name = entry->FindByName<Engine::Text>("textName")) name->SetText(Engine::Localization::Get(info.name));
            if (auto* desc = entry->FindByName<Engine::Text>("textDesc")) desc->SetText(Engine::Localization::Get(info.desc));
            ++_slotItems;
        }
    if (loadedHere) ItemBlockData::Unload();
}

void EncyclopediaUI::OnClickX() { VillageMenu::Release(this); }

bool EncyclopediaUI::OnBackButton() {
    OnClickX();
    return true;
}

} // namespace Korvane
