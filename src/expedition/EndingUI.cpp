/*
 * Plays the ending as one coroutine over widgets found in the layout. Loading collects the pages
 * and scenery pictures, opening prepares the battle and starts Sequence, and Sequence awaits one
 * fade or pause after another until the final panel appears. With the values in EndingSequence, a
 * page takes 2 + 2 + 2 + 2 + 5 + 1 = 14 seconds.
 */
#include "expedition/EndingUI.h"

#include <algorithm>

#include "battle/BattleController.h"
#include "engine/Motion.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/TextFormat.h"
#include "expedition/EndingSequence.h"

namespace Korvane {

void EndingUI::OnLayoutLoaded() {
    // Pages are numbered from 0 without gaps, since the search stops at the first missing one:
    // Page0, Page1 and Page3 give two pages. The pictures below follow the same rule.
    for (int i = 0;; ++i) {
        auto* page = FindByName<Engine::Text>(Engine::TextFormat::Of("Page{0}", i));
        if (!page) break;
        steps.push_back(page);
    }
    for (int i = 0;; ++i) {
        const std::string picture = Engine::TextFormat::Of("Art/Map/Ending_{0}", i);
        if (!Engine::Assets::Exists(picture, {".svg", ".png"})) break;
        rooms.push_back(picture);
    }
    fadeInOut = FindByName<Engine::Panel>("fadeInOut");
    endObject = FindByName("endObject");
    scenery = FindByName<Engine::Image>("Scenery");
    // A missing part is only logged; later uses check for null, so the ending still runs with what
    // it has.
    if (steps.empty() || rooms.empty() || !fadeInOut || !endObject || !scenery)
        Engine::Log::Error("EndingUI layout lacks its pages, sceneries, cover, final panel or scenery picture");
    if (auto* b = FindByName<Engine::Button>("ReturnButton")) b->onClick.Subscribe([this] { OnClickReturn(); });
}

void EndingUI::OnOpenStart() {
    Nuvio::BaseUI::OnOpenStart();
    if (prepareBattle) prepareBattle();
    if (endObject) endObject->Show(false);
    for (auto* page : steps) page->Show(false);
    StartRoutine(Sequence());
}

void EndingUI::ShowScenery(int page) {
    // Pages wrap around the pictures: with three, page 4 shows picture 1. With none the index is
    // -1 and the widget is hidden.
    _currentRoom = EndingSequence::SceneryIndex(page, static_cast<int>(rooms.size()));
    if (scenery) {
        scenery->Show(_currentRoom >= 0);
        if (_currentRoom >= 0) scenery->image = rooms[static_cast<size_t>(_currentRoom)];
    }
}

// The step is clamped to the target, so alpha lands exactly on it and the inequality test can end
// the loop. At speed 0.5, a frame of 0.1 seconds moves alpha by 0.05.
Engine::Routine EndingUI::Fade(Engine::Widget* widget, float to, float speed) {
    if (!widget) co_return;
    while (widget->alpha != to) {
        const float step = speed * Engine::Motion::ScreenDelta();
        widget->alpha = widget->alpha < to ? std::min(to, widget->alpha + step) : std::max(to, widget->alpha - step);
        co_await Engine::NextFrame();
    }
}

Engine::Routine EndingUI::Sequence() {
    for (size_t i = 0; i < steps.size(); ++i) {
        if (i > 0) steps[i - 1]->Show(false);
        _currentPage = static_cast<int>(i);
        ShowScenery(_currentPage);
        // Each page starts under an opaque cover. Later pages inherit it from the drop below, but
        // the first has to set it.
        if (fadeInOut) fadeInOut->alpha = 1.0f;
        steps[i]->Show(true);
        steps[i]->alpha = 0.0f;
        co_await Engine::WaitFor(StartRoutine(Fade(steps[i], 1.0f, EndingSequence::PageFadeSpeed)));
        co_await Engine::WaitFor(StartRoutine(Fade(fadeInOut, 0.0f, EndingSequence::CoverLiftSpeed)));
        co_await Engine::Seconds(Engine::Motion::ScreenSeconds(EndingSequence::_waitText));
        co_await Engine::WaitFor(StartRoutine(Fade(steps[i], 0.0f, EndingSequence::PageFadeSpeed)));
        co_await Engine::Seconds(Engine::Motion::ScreenSeconds(EndingSequence::_waitMove));
        co_await Engine::WaitFor(StartRoutine(Fade(fadeInOut, 1.0f, EndingSequence::CoverDropSpeed)));
    }
    _currentPage = -1;
    if (scenery) scenery->Show(false);
    for (auto* page : steps) page->Show(false);
    if (endObject) endObject->Show(true);
}

void EndingUI::OnClickReturn() {
    Close();
    // The battle is left only if one is being played, so the window also closes without one.
    if (auto* battle = BattleController::Instance; battle && battle->NowPlaying()) battle->LeaveBattle();
}

} // namespace Korvane
