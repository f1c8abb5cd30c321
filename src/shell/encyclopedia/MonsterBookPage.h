// The monster book tab of the encyclopedia: the category buttons (one per NPC family), the page of
// the chosen monster with each part shown or hidden by the player's records, and the previous and
// next buttons with the counts before and after. A category without monsters shows an empty page.
#pragma once
#include <vector>

#include "data/NpcData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/TabButton.h"

namespace Korvane::MonsterRecordBook {

class MonsterBookPage {
public:
    static constexpr int MaxPatternLines = 5;

    bool Bind(Engine::Widget* root);
    // Loads the NPC list when nobody holds it, and shows category 0.
    void Show();
    // Releases the NPC list when this page loaded it.
    void Hide();
    void SelectCategory(int category);
    void Previous();
    void Next();
    void ShowMonsterPage(const NpcData& monster);

    // Perfect-kill stamps shown on the page now.
    int ShownStampCount() const;
    int Index() const { return _index; }
    int MonsterCount() const { return static_cast<int>(_monsters.size()); }
    const NpcData* Current() const { return _index < MonsterCount() ? _monsters[_index] : nullptr; }

private:
    void ShowIndex();
    // Shows the shown or the hidden widget of a part; true when shown.
    bool Reveal(const char* part, bool hidden);
    void SetText(const char* name, const std::string& text);
    // Up to MonsterBookSettings::maxStampCount marks, one per perfect kill, scattered on an 11 x 11
    // grid of the stamp area by a generator seeded with the monster's id, so they stay in place
    // from visit to visit.
    void ShowStamps(int monsterId, std::uint32_t perfectKills);

    Engine::Widget* _root = nullptr;
    Nuvio::TabButton* _categories = nullptr;
    Engine::Widget* _content = nullptr;
    Engine::Widget* _emptyPage = nullptr;
    Engine::Text* _textBefore = nullptr;
    Engine::Text* _textAfter = nullptr;
    std::vector<const NpcData*> _monsters;
    std::vector<Engine::Widget*> _stamps;
    int _index = 0;
    bool _loadedHere = false;
};

} // namespace Korvane::MonsterRecordBook
