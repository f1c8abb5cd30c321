/*
 * Turns a tutorial page's pointer data into lines drawn over a window and keeps them aimed. Show
 * looks the page up, builds a position object for each pointer through MakeTarget and adds a line
 * widget for it; Starts asks those objects for their points, and Follow writes the results into
 * the lines. The lists _live and _lines are filled together, so one index means the same pointer
 * in both. Show does not aim the lines itself: Follow has to run after it, and again whenever an
 * element or the panel moves.
 */
#include "shell/tutorial/TutorialPointers.h"

#include <algorithm>

#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/ui/Widget.h"
#include "shell/tutorial/TutorialDataFile.h"
#include "shell/tutorial/TutorialLine.h"
#include "shell/tutorial/TutorialPosition_AreaSpot.h"
#include "shell/tutorial/TutorialPosition_BlockArea.h"
#include "shell/tutorial/TutorialPosition_TargetBlock.h"
#include "shell/tutorial/TutorialPosition_Widget.h"

namespace Korvane::Tutorial {
namespace {

// The targets that are a named widget of an open window.
struct WidgetTarget {
    std::string_view name, window, widget;
    // Passed on to TutorialPosition_Widget, which then gives no point outside a running battle,
    // even if the window is open.
    bool battleOnly;
};
// Several targets may share a widget (both limits use limitText), but a target name must stay
// unique: MakeTarget takes the first row that matches.
constexpr WidgetTarget WidgetTargets[] = {
    {"TutorialPosition_EnemyHP", "BattleHudUI", "enemyHpText", true},
    {"TutorialPosition_EnemyShield", "BattleHudUI", "enemyShield", true},
    {"TutorialPosition_ExpeditionHP", "BattleHudUI", "partyHpText", true},
    {"TutorialPosition_ExpeditionShield", "BattleHudUI", "partyShield", true},
    {"TutorialPosition_ItemSlot", "BattleHudUI", "Slot3", true},
    {"TutorialPosition_ItemSlotFirstSlot", "BattleHudUI", "Slot1", true},
    {"TutorialPosition_UsableSlotItem", "BattleHudUI", "Slot1", true},
    {"TutorialPosition_TimeLimit", "BattleHudUI", "limitText", true},
    {"TutorialPosition_TurnLimit", "BattleHudUI", "limitText", true},
    {"TutorialPosition_EnemyAttackIcon", "BattleHudUI", "attackName", true},
    {"TutorialPosition_EnemyAttackDamage", "BattleHudUI", "attackDamage", true},
    {"TutorialPosition_EnemyAttackCancelMark", "BattleHudUI", "cancelText", true},
    {"TutorialPosition_AreaQuestionButton", "AreaUI", "QuestionButton", false},
    {"TutorialPosition_WorldMapSpot", "WorldMapUI", "SpotNameButton", false},
    {"TutorialPosition_VillageLevelUp", "VillageUI", "LevelUpButton", false},
    {"TutorialPosition_VillageMastery", "VillageUI", "MasteryButton", false},
    {"TutorialPosition_VillageShop", "VillageUI", "ShopButton", false},
    {"TutorialPosition_VillageWorldMap", "VillageUI", "WorldMapButton", false},
    {"TutorialPosition_VillageEncyclopedia", "VillageUI", "EncyclopediaButton", false},
};

// Where the line meets the panel: the panel's nearest edge towards the start, kept off its corners.
Engine::Vector2 PanelEnd(Engine::Vector2 start, const Engine::Rect& panel) {
    // The inner std::max keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow. A panel 100 wide at x = 0 would give the bounds 60 and 40; the maximum makes
    // both 60.
    constexpr float Corner = 60.0f;
    const float x = std::clamp(start.x, panel.x + Corner, std::max(panel.x + Corner, panel.x + panel.w - Corner));
    // Above and below are tested before the sides, so a start diagonally off a corner meets the
    // top or bottom edge. For a panel at (100, 500) sized 600 x 600, a start at (50, 200) has its
    // x clamped to 160 and ends at (160, 500).
    if (start.y < panel.y) return {x, panel.y};
    if (start.y > panel.y + panel.h) return {x, panel.y + panel.h};
    const float y = std::clamp(start.y, panel.y + Corner, std::max(panel.y + Corner, panel.y + panel.h - Corner));
    if (start.x < panel.x) return {panel.x, y};
    if (start.x > panel.x + panel.w) return {panel.x + panel.w, y};
    return start; // under the panel: the ring alone
}

} // namespace

// The file is read on the first call and kept for the rest of the run. The list never changes
// afterwards, so the pointers Find returns into it stay valid.
const std::vector<TutorialPointers::Page>& TutorialPointers::Pages() {
    static const std::vector<Page> pages = TutorialDataFile::Read<Book>(DataPath).pages;
    return pages;
}

// Compares whole names, with the page number counted from 0 as TutorialUI does. If two entries
// share a name the first wins; a null result is the normal case of a page without pointers.
const TutorialPointers::Page* TutorialPointers::Find(TutorialType tutorialType, int page) {
    const std::string name = Engine::TextFormat::Of("{0}_{1}", Engine::EnumToString(tutorialType), page);
    for (const Page& p : Pages())
        if (p.page == name) return &p;
    return nullptr;
}

std::unique_ptr<TutorialPositionBase> TutorialPointers::MakeTarget(std::string_view name) {
    // Widget targets come from the table; the targets below need a class of their own. A new name
    // has to be added in one of the two places, or Show logs it as unknown.
    for (const WidgetTarget& t : WidgetTargets)
        if (t.name == name)
            return std::make_unique<TutorialPosition_Widget>(std::string(t.window), std::string(t.widget), t.battleOnly);
    if (name == "TutorialPosition_BlockArea") return std::make_unique<TutorialPosition_BlockArea>();
    if (name == "TutorialPosition_AreaNextSpot")
        return std::make_unique<TutorialPosition_AreaSpot>(TutorialPosition_AreaSpot::Part::NextSpot);
    if (name == "TutorialPosition_ChestBlock") return std::make_unique<TutorialPosition_TargetBlock>(TargetBlockModuleType::Chest);
    if (name == "TutorialPosition_EnemyAttackCancelBlock")
        return std::make_unique<TutorialPosition_TargetBlock>(TargetBlockModuleType::AttackCancel);
    if (name == "TutorialPosition_AreaLine") return std::make_unique<TutorialPosition_AreaSpot>(TutorialPosition_AreaSpot::Part::Line);
    return nullptr;
}

std::optional<Engine::Vector2> TutorialPointers::OnScreen(std::optional<Engine::Vector2> point, const Engine::Rect& screen) {
    if (!point || !screen.Contains(*point)) return std::nullopt;
    return point;
}

bool TutorialPointers::Show(Engine::Widget& window, TutorialType tutorialType, int page) {
    // Done before the lookup, so the previous page's lines go even when the new page has none. In
    // that case _window stays null and Starts returns an empty list.
    Hide();
    const Page* data = Find(tutorialType, page);
    if (!data || data->pointers.empty()) return false;
    _window = &window;
    for (const Pointer& pointer : data->pointers) {
        auto position = MakeTarget(pointer.target);
        // An unknown target is logged but still gets its line: the null position is stored, and
        // Starts uses the fallback for it.
        if (!position) Engine::Log::Error(data->page + ": 튜토리얼 포인터의 대상을 모릅니다. : " + pointer.target);
        // Only a start of exactly two numbers is used; a missing or malformed one becomes the
        // window's centre.
        const Engine::Vector2 fallback = pointer.start.size() == 2 ? Engine::Vector2{pointer.start[0], pointer.start[1]}
                                                                  : window.ScreenRect().Center();
        _live.push_back({std::move(position), fallback});
        _lines.push_back(window.AddChild<TutorialLine>());
    }
    return true;
}

// The lines are children of the window held here as raw pointers, so this must run while they
// still exist. Calling it again is harmless because the lists are emptied.
void TutorialPointers::Hide() {
    for (TutorialLine* line : _lines) line->Destroy();
    _lines.clear();
    _live.clear();
    _window = nullptr;
}

// Gives one point per pointer, in the order of _live. Nothing is remembered between calls, so a
// line returns to its element as soon as that has a point on the screen again.
std::vector<Engine::Vector2> TutorialPointers::Starts() const {
    std::vector<Engine::Vector2> starts;
    if (!_window) return starts;
    const Engine::Rect screen = _window->ScreenRect();
    for (const Live& live : _live)
        starts.push_back(OnScreen(live.position ? live.position->CalcPosition() : std::nullopt, screen).value_or(live.fallback));
    return starts;
}

void TutorialPointers::Follow(const Engine::Rect& panel) {
    const std::vector<Engine::Vector2> starts = Starts();
    for (size_t i = 0; i < _lines.size() && i < starts.size(); ++i) {
        _lines[i]->start = starts[i];
        _lines[i]->end = PanelEnd(starts[i], panel);
    }
}

} // namespace Korvane::Tutorial
