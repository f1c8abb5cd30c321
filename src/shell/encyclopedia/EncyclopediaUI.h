// The encyclopedia window, opened by the menu bar's book button: the monster book, the battle
// item list and the tutorial book, one tab each.
#pragma once
#include "framework/ui/BaseUI.h"
#include "framework/ui/ChildSelector.h"
#include "framework/ui/TabButton.h"
#include "shell/encyclopedia/MonsterBookPage.h"

namespace Korvane {

class EncyclopediaUI : public Nuvio::BaseUI {
public:
    enum EncyclopediaType { MonsterBook = 0, SlotItemBook = 1, TutorialBook = 2 };

    EncyclopediaUI() : Nuvio::BaseUI("EncyclopediaUI") {}

    void OnLayoutLoaded() override;
    void OnOpenStart() override;
    void OnCloseStart() override;
    bool OnBackButton() override;

    void SelectTab(int tab);
    MonsterRecordBook::MonsterBookPage& MonsterPage() { return _monsterPage; }
    int SlotItemCount() const { return _slotItems; }
    int TutorialCount() const { return _tutorials; }

private:
    // One entry per battle item of the item-block table, the bomb variants left out.
    void BuildSlotItemBook();
    void OnClickX();

    Nuvio::TabButton* _tabs = nullptr;
    Nuvio::ChildSelector* _contents = nullptr;
    MonsterRecordBook::MonsterBookPage _monsterPage;
    int _slotItems = -1;
    int _tutorials = -1;
};

} // namespace Korvane
