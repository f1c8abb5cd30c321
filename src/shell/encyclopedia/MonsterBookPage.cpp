/*
 * Turns the NPC list and the player's monster records into one browsable page. Choosing a category
 * fills _monsters and resets _index; Previous and Next move the index; each of these ends in
 * ShowIndex, which updates the counts and draws the current monster. For each part of the page
 * MonsterBookSettings decides whether it is hidden, and Reveal switches between its two widgets.
 * Bind has to run first, since the page's widgets are looked up under _root.
 */
#include "shell/encyclopedia/MonsterBookPage.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/NpcListData.h"
#include "data/SpotListData.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "progression/MonsterBookPatterns.h"
#include "progression/MonsterBookSettings.h"
#include "save/GameSave.h"

namespace Korvane::MonsterRecordBook {

namespace {
// A hidden picture is the monster's silhouette.
constexpr Engine::Color Silhouette{20, 18, 28, 255};
constexpr Engine::Color Shown{255, 255, 255, 255};

std::string Label(const char* key, const std::string& value) { return Engine::Localization::Get(key) + "  " + value; }
} // namespace

bool MonsterBookPage::Bind(Engine::Widget* root) {
    _root = root;
    if (!root) return false;
    _categories = root->FindByName<Nuvio::TabButton>("categories");
    _content = root->FindByName("pageContent");
    _emptyPage = root->FindByName("emptyPage");
    _textBefore = root->FindByName<Engine::Text>("textBefore");
    _textAfter = root->FindByName<Engine::Text>("textAfter");
    if (_categories) _categories->onTabSelected.Subscribe([this](int i) { SelectCategory(i); });
    if (auto* b = root->FindByName<Engine::Button>("prevButton")) b->onClick.Subscribe([this] { Previous(); });
    if (auto* b = root->FindByName<Engine::Button>("nextButton")) b->onClick.Subscribe([this] { Next(); });
    // The previous and next buttons are not part of the result, so a layout without them still
    // binds.
    return _categories && _content && _emptyPage && _textBefore && _textAfter;
}

void MonsterBookPage::Show() {
    _loadedHere = !NpcListData::LoadedData;
    if (_loadedHere) NpcListData::Load();
    if (_categories && _categories->SelectedIndex() > 0) _categories->SelectButton(0);
    // Called directly as well, because the button above is pressed only when another category was
    // selected.
    SelectCategory(0);
}

void MonsterBookPage::Hide() {
    // These pointers lead into the loaded NPC list, so they are dropped before the list can be
    // unloaded.
    _monsters.clear();
    if (_loadedHere) NpcListData::Unload();
    _loadedHere = false;
}

void MonsterBookPage::SelectCategory(int category) {
    // The button position is cast straight to NpcType, so the category buttons must follow that
    // enum's order. Without a loaded list the category counts as empty.
    _monsters = NpcListData::LoadedData ? NpcListData::LoadedData->GetNpcByType(static_cast<NpcType>(category))
                                        : std::vector<const NpcData*>{};
    _index = 0;
    ShowIndex();
}

void MonsterBookPage::Previous() {
    _index = std::max(0, _index - 1);
    ShowIndex();
}

void MonsterBookPage::Next() {
    // The outer max matters for an empty category: min(-1, 1) gives -1, which is raised to 0. With
    // 5 monsters and index 4, min(4, 5) keeps the last one.
    _index = std::max(0, std::min(MonsterCount() - 1, _index + 1));
    ShowIndex();
}

void MonsterBookPage::ShowIndex() {
    const bool empty = _monsters.empty();
    if (_content) _content->Show(!empty);
    if (_emptyPage) _emptyPage->Show(empty);
    // With 7 monsters and index 2, the texts read 2 before and 4 after. An empty category shows 0
    // on both sides, where the plain formula would give -1 after.
    if (_textBefore) _textBefore->SetText(Engine::TextFormat::Of("◀ {0}", empty ? 0 : _index));
    if (_textAfter) _textAfter->SetText(Engine::TextFormat::Of("{0} ▶", empty ? 0 : MonsterCount() - _index - 1));
    if (!empty) ShowMonsterPage(*_monsters[_index]);
}

bool MonsterBookPage::Reveal(const char* part, bool hidden) {
    // The two widgets are found by suffix: part "kill" means killShow and killHide. The result
    // lets a caller fill in the text only when the part is shown.
    if (auto* shown = _root->FindByName(std::string(part) + "Show")) shown->Show(!hidden);
    if (auto* hide = _root->FindByName(std::string(part) + "Hide")) hide->Show(hidden);
    return !hidden;
}

void MonsterBookPage::SetText(const char* name, const std::string& text) {
    if (auto* t = _root->FindByName<Engine::Text>(name)) t->SetText(text);
}

void MonsterBookPage::ShowStamps(int monsterId, std::uint32_t perfectKills) {
    Engine::Widget* area = _root->FindByName("stampArea");
    if (!area) return;
    constexpr float markSide = 30.0f;
    // The marks are made once, up to the maximum, and reused for later monsters; only their place
    // and visibility change.
    while (_stamps.size() < static_cast<size_t>(MonsterBookSettings::maxStampCount)) {
        auto* mark = area->AddChild<Engine::Image>("stamp" + std::to_string(_stamps.size()));
        mark->image = "Art/Icons/PerfectStamp";
        mark->anchorMin = mark->anchorMax = {0, 0};
        mark->pivot = {0.5f, 0.5f};
        mark->sizeDelta = {markSide, markSide};
        mark->alpha = 0.6f; // the monster stays the picture; the stamps are its backdrop
        _stamps.push_back(mark);
    }
    const Engine::Vector2 areaSize = area->sizeDelta;
    // Going through the 32-bit unsigned type keeps a negative id from being sign-extended in the
    // 64-bit seed.
    Engine::Random draws(static_cast<std::uint64_t>(static_cast<std::uint32_t>(monsterId)));
    // Kills beyond the number of marks add no further stamps.
    const size_t shown = std::min<size_t>(perfectKills, _stamps.size());
    // Each mark takes its draws in the same order whatever the kill count, so a new perfect kill
    // reveals one more mark without moving the others. Adding or removing a draw would shift the
    // marks after it.
    for (size_t i = 0; i < _stamps.size(); ++i) {
        const int f = draws.Range(0, 11);
        const int g = draws.Range(0, 11);
        draws.Range(-180.0f, 180.0f); // the mark's turn: drawn so the places match, not drawn turned
        // The margin of one mark keeps stamps inside the area. With a width of 330 a step is (330
        // - 30) / 10 = 30, so f = 3 gives 105 and f = 10 gives 315, half a mark from the edge.
        _stamps[i]->localPosition = {(areaSize.x - markSide) / 10.0f * f + markSide * 0.5f,
                                     (areaSize.y - markSide) / 10.0f * g + markSide * 0.5f};
        _stamps[i]->Show(i < shown);
    }
}

int MonsterBookPage::ShownStampCount() const {
    int count = 0;
    for (const auto* stamp : _stamps) count += stamp->IsVisible() ? 1 : 0;
    return count;
}

void MonsterBookPage::ShowMonsterPage(const NpcData& monster) {
    using T = MonsterBookInfoType;
    const int id = monster.id;
    MonsterBook none;
    // Without a save a default book stands in, so the hiding rules are still asked in the same
    // way.
    const MonsterBook& book = GameSave::CurrentPlayData ? GameSave::CurrentPlayData->monsterBook : none;
    const ObscuredMonsterRecord* record = book.GetMonsterRecord(id);
    auto hidden = [&](T type) { return MonsterBookSettings::IsHideInfo(book, type, id); };

    if (Reveal("name", hidden(T::Name))) SetText("textName", monster.name.Text());
    const bool image = !hidden(T::Image);
    if (auto* picture = _root->FindByName<Engine::Image>("monsterImage")) {
        // The picture is set even while hidden; only its tint differs, which gives the silhouette.
        picture->image = Engine::TextFormat::Of("Art/Enemies/Npc_{0}", id);
        picture->color = image ? Shown : Silhouette;
        // The clamp bounds the picture between 72 and 240 units: a sizeUI of 0.5 gives 120, and
        // 0.1 is treated as 0.3.
        const float side = 240.0f * std::clamp(monster.sizeUI, 0.3f, 1.0f);
        picture->sizeDelta = {side, side};
    }
    // Hidden counts still say what they count.
    SetText("killHide", Label("Encyclopedia/Kill", Engine::Localization::Get("Encyclopedia/Unknown")));
    SetText("perfectKillHide", Label("Encyclopedia/PerfectKill", Engine::Localization::Get("Encyclopedia/Unknown")));
    SetText("sizeHide", Label("Encyclopedia/Size", Engine::Localization::Get("Encyclopedia/Unknown")));
    if (Reveal("kill", hidden(T::Kill)))
        SetText("textKill", Label("Encyclopedia/Kill", std::to_string(record ? std::uint32_t(record->kill) : 0u)));
    const std::uint32_t perfect = record ? std::uint32_t(record->perfectKill) : 0u;
    const bool perfectShown = Reveal("perfectKill", hidden(T::PerfectKill));
    if (perfectShown) SetText("textPerfectKill", Label("Encyclopedia/PerfectKill", std::to_string(perfect)));
    // A hidden count passes 0, so the stamps do not give away the number the text withholds.
    ShowStamps(id, perfectShown ? perfect : 0u);
    if (Reveal("size", hidden(T::Size))) {
        // A minimum above the maximum marks a record without a measured size, shown as dashes.
        // Otherwise the stored values are factors on the default size: 2 with a factor of 0.8
        // reads 1.60m.
        const bool sized = record && float(record->minSize) <= float(record->maxSize);
        const std::string low = sized ? Engine::TextFormat::Of("{0:F2}m", monster.sizeDefault * float(record->minSize)) : "-";
        const std::string high = sized ? Engine::TextFormat::Of("{0:F2}m", monster.sizeDefault * float(record->maxSize)) : "-";
        SetText("textSize", Label("Encyclopedia/Size",
                                  Engine::TextFormat::Of(Engine::Localization::Get("Encyclopedia/SizeRange"), low, high)));
    }
    if (Reveal("desc", hidden(T::Characteristic))) SetText("textDesc", monster.desc.Text());
    if (Reveal("habitat", hidden(T::Habitat))) {
        std::string lines;
        SpotListData* spots = DataManager::Instance ? DataManager::Instance->GetSpotListData() : nullptr;
        // Spots the table does not know are skipped, and a line break goes only between names. If
        // nothing remains, the text is a dash.
        for (int spot : monster.habitats)
            if (const SpotData* data = spots ? spots->GetSpotData(spot) : nullptr) {
                if (!lines.empty()) lines += '\n';
                lines += data->LocalizedName();
            }
        SetText("textHabitat", lines.empty() ? "-" : lines);
    }
    // Patterns only beside a shown picture; a monster with fewer than the page expects shows its own.
    const bool skills = Reveal("skill", hidden(T::Skill) || !image);
    const auto patterns = skills ? MonsterBookPatterns::GetPatterns(id) : std::vector<EnemyStateInfo>{};
    // The pattern count is passed in because patterns[i] is read below for each shown line; the
    // result must not exceed the size of the list.
    const int shown = std::min(MaxPatternLines, MonsterBookSettings::ShownPatternCount(book, id, static_cast<int>(patterns.size())));
    for (int i = 0; i < MaxPatternLines; ++i) {
        auto* line = _root->FindByName<Engine::Text>("skill" + std::to_string(i + 1));
        if (!line) continue;
        // Surplus lines are hidden as well, since the previous monster may have used more of them.
        line->Show(i < shown);
        if (i < shown) line->SetText("· " + Engine::Localization::Get(patterns[i].name));
    }
}

} // namespace Korvane::MonsterRecordBook
