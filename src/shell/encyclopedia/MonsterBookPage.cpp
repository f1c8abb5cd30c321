#include "shell/encyclopedia/MonsterBookPage.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/NpcListData.h"
#include "data/SpotListData.h"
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
    return _categories && _content && _emptyPage && _textBefore && _textAfter;
}

void MonsterBookPage::Show() {
    _loadedHere = !NpcListData::LoadedData;
    if (_loadedHere) NpcListData::Load();
    if (_categories && _categories->SelectedIndex() > 0) _categories->SelectButton(0);
    SelectCategory(0);
}

void MonsterBookPage::Hide() {
    _monsters.clear();
    if (_loadedHere) NpcListData::Unload();
    _loadedHere = false;
}

void MonsterBookPage::SelectCategory(int category) {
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
    _index = std::max(0, std::min(MonsterCount() - 1, _index + 1));
    ShowIndex();
}

void MonsterBookPage::ShowIndex() {
    const bool empty = _monsters.empty();
    if (_content) _content->Show(!empty);
    if (_emptyPage) _emptyPage->Show(empty);
    if (_textBefore) _textBefore->SetText(Engine::TextFormat::Of("◀ {0}", empty ? 0 : _index));
    if (_textAfter) _textAfter->SetText(Engine::TextFormat::Of("{0} ▶", empty ? 0 : MonsterCount() - _index - 1));
    if (!empty) ShowMonsterPage(*_monsters[_index]);
}

bool MonsterBookPage::Reveal(const char* part, bool hidden) {
    if (auto* shown = _root->FindByName(std::string(part) + "Show")) shown->Show(!hidden);
    if (auto* hide = _root->FindByName(std::string(part) + "Hide")) hide->Show(hidden);
    return !hidden;
}

void MonsterBookPage::SetText(const char* name, const std::string& text) {
    if (auto* t = _root->FindByName<Engine::Text>(name)) t->SetText(text);
}

void MonsterBookPage::ShowMonsterPage(const NpcData& monster) {
    using T = MonsterBookInfoType;
    const int id = monster.id;
    MonsterBook none;
    const MonsterBook& book = GameSave::CurrentPlayData ? GameSave::CurrentPlayData->monsterBook : none;
    const ObscuredMonsterRecord* record = book.GetMonsterRecord(id);
    auto hidden = [&](T type) { return MonsterBookSettings::IsHideInfo(book, type, id); };

    if (Reveal("name", hidden(T::Name))) SetText("textName", monster.name.Text());
    const bool image = !hidden(T::Image);
    if (auto* picture = _root->FindByName<Engine::Image>("monsterImage")) {
        picture->image = Engine::TextFormat::Of("Art/Enemies/Npc_{0}", id);
        picture->color = image ? Shown : Silhouette;
        const float side = 240.0f * std::clamp(monster.sizeUI, 0.3f, 1.0f);
        picture->sizeDelta = {side, side};
    }
    // Hidden counts still say what they count.
    SetText("killHide", Label("Encyclopedia/Kill", Engine::Localization::Get("Encyclopedia/Unknown")));
    SetText("perfectKillHide", Label("Encyclopedia/PerfectKill", Engine::Localization::Get("Encyclopedia/Unknown")));
    SetText("sizeHide", Label("Encyclopedia/Size", Engine::Localization::Get("Encyclopedia/Unknown")));
    if (Reveal("kill", hidden(T::Kill)))
        SetText("textKill", Label("Encyclopedia/Kill", std::to_string(record ? std::uint32_t(record->kill) : 0u)));
    if (Reveal("perfectKill", hidden(T::PerfectKill)))
        SetText("textPerfectKill",
                Label("Encyclopedia/PerfectKill", std::to_string(record ? std::uint32_t(record->perfectKill) : 0u)));
    if (Reveal("size", hidden(T::Size))) {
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
    const int shown = std::min(MaxPatternLines, MonsterBookSettings::ShownPatternCount(book, id, static_cast<int>(patterns.size())));
    for (int i = 0; i < MaxPatternLines; ++i) {
        auto* line = _root->FindByName<Engine::Text>("skill" + std::to_string(i + 1));
        if (!line) continue;
        line->Show(i < shown);
        if (i < shown) line->SetText("· " + Engine::Localization::Get(patterns[i].name));
    }
}

} // namespace Korvane::MonsterRecordBook
