/*
 * Runs a tutorial window from opening to closing. CheckTutorial or Show opens it, ShowTutorial
 * sets the tutorial and the optional battle pause, and ShowPage fills in each page; the button and
 * the back key both go through OnClickClose, which moves to the next page or closes. Each page
 * shows pointer lines, a demonstration board or a picture, tried in that order. OnCloseStart
 * undoes the pause and records the tutorial as seen.
 */
#include "shell/tutorial/TutorialUI.h"

#include <algorithm>

#include "battle/BattleController.h"

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "framework/ui/UIManager.h"
#include "save/GameSave.h"

namespace Korvane::Tutorial {

namespace {

// The enum member's name is part of the localization keys and picture paths, so renaming a member
// means renaming those too.
std::string NameOf(TutorialType type) { return Engine::EnumToString(type); }

bool BattleRunning() { return BattleController::Instance && BattleController::Instance->NowPlaying(); }

} // namespace

// Counting stops at the first gap: with Page0, Page1 and Page3 present the result is 2, and Page3
// is not reached.
int TutorialUI::PageCount(TutorialType tutorialType) {
    const std::string name = NameOf(tutorialType);
    int count = 0;
    while (Engine::Localization::HasKey(Engine::TextFormat::Of("Tutorial/{0}/Page{1}", name, count))) ++count;
    return count;
}

std::string TutorialUI::PicturePath(TutorialType tutorialType, int page) {
    const std::string name = NameOf(tutorialType);
    const std::string own = Engine::TextFormat::Of("Art/Tutorial/{0}_{1}", name, page);
    if (Engine::Assets::Exists(own, {".svg", ".png"})) return own;
    return "Art/Tutorial/" + name;
}

TutorialUI* TutorialUI::Show(TutorialType tutorialType, bool forceWait, std::function<void()> closeStart) {
    auto* ui = Nuvio::UIManager::Instance;
    if (!ui) return nullptr;
    auto* window = ui->ShowUI<TutorialUI>();
    if (!window) return nullptr;
    window->_closeStart = std::move(closeStart);
    window->ShowTutorial(tutorialType, forceWait);
    return window;
}

// False also covers a window that could not be opened. In every false case closeStart does not
// run, so the caller has to carry on by itself.
bool TutorialUI::CheckTutorial(TutorialType tutorialType, std::function<void()> closeStart) {
    if (tutorialType == TutorialType::None || !GameSave::CurrentPlayData) return false;
    if (GameSave::CurrentPlayData->tutorial.IsCompleted(tutorialType)) return false;
    return Show(tutorialType, true, std::move(closeStart)) != nullptr;
}

void TutorialUI::OnLayoutLoaded() {
    contentsRoot = FindByName("contentsRoot");
    _title = FindByName<Engine::Text>("textTitle");
    _desc = FindByName<Engine::Text>("textDesc");
    _pageMark = FindByName<Engine::Text>("textPage");
    _picture = FindByName<Engine::Image>("Picture");
    _pictureFrame = FindByName("PictureFrame");
    // Keeps the layout's own size, because LayOutPanel overwrites sizeDelta on pointing pages and
    // needs this value to restore it.
    if (contentsRoot) _panelSize = contentsRoot->sizeDelta;
    auto* button = FindByName<Engine::Button>("TutorialButton");
    _closeButton = button;
    if (button) {
        button->onClick.Subscribe([this] { OnClickClose(); });
        _buttonLabel = button->FindByName<Engine::Text>("Label");
    }
    if (!contentsRoot || !_title || !_desc || !_pageMark || !_picture || !button)
        Engine::Log::Error("TutorialUI layout lacks its contents, title, text, page mark, picture or close button");
}

void TutorialUI::ShowTutorial(TutorialType tutorialType, bool forceWait) {
    _currentTutorial = tutorialType;
    _pageCount = PageCount(tutorialType);
    // Page 0 is still shown after the error; as 0 + 1 < 0 is false, the first accepted click
    // closes the window.
    if (_pageCount == 0) Engine::Log::Error("Tutorial " + NameOf(tutorialType) + " has no pages");
    // Serves as both timestamp and flag: -1 makes PausesBattle false, which turns off the click
    // guard and the resume in OnCloseStart.
    _openTime = forceWait ? Engine::Time::time : -1.0;
    if (forceWait && BattleController::Instance) BattleController::Instance->Pause(true);
    if (_title) _title->SetText(Engine::Localization::Get("Tutorial/" + NameOf(tutorialType)));
    ShowPage(0);
}

void TutorialUI::ShowPage(int page) {
    _page = page;
    const std::string name = NameOf(_currentTutorial);
    if (_desc) _desc->SetText(Engine::Localization::Get(Engine::TextFormat::Of("Tutorial/{0}/Page{1}", name, page)));
    if (_picture) _picture->image = PicturePath(_currentTutorial, page);
    // The pointers have to be set before LayOutPanel, which reads their starts to place the panel.
    // The demonstration board is tried only on a page without pointers, since those pages hide the
    // picture frame.
    const bool pointing = _pointers.Show(*this, _currentTutorial, page);
    LayOutPanel(pointing);
    const bool live = !pointing && _miniBoard.Show(*this, _pictureFrame, _currentTutorial, page);
    if (!live) _miniBoard.Hide();
    if (_picture) _picture->Show(!live);
    if (_pageMark) {
        _pageMark->Show(_pageCount > 1);
        _pageMark->SetText(Engine::TextFormat::Of("{0} / {1}", page + 1, _pageCount));
    }
    // Pages count from 0: of three pages, page 2 is the last, as 2 + 1 >= 3.
    const bool last = page + 1 >= _pageCount;
    if (_buttonLabel) _buttonLabel->SetText(Engine::Localization::Get(last ? "Tutorial/Close" : "Tutorial/Next"));
}

void TutorialUI::LayOutPanel(bool pointing) {
    if (!contentsRoot) return;
    if (_pictureFrame) _pictureFrame->Show(!pointing);
    if (_desc) _desc->Stretch(44.0f, pointing ? 126.0f : 570.0f, 44.0f, 190.0f);
    contentsRoot->sizeDelta = pointing ? Engine::Vector2{_panelSize.x, PointingPanelHeight} : _panelSize;
    // Clears the shift left by an earlier pointing page, so an ordinary page returns to its usual
    // place.
    contentsRoot->localPosition = {};
    if (!pointing) return;
    const Engine::Rect screen = ScreenRect();
    float meanY = 0.0f;
    const std::vector<Engine::Vector2> starts = _pointers.Starts();
    for (Engine::Vector2 start : starts) meanY += start.y / static_cast<float>(starts.size());
    // On a screen 1920 high the shift is (1920 - 600) / 2 - 24 = 636. The lower limit of 0 matters
    // on short screens, where a negative shift would move the panel towards the elements.
    const float offset = std::max(0.0f, (screen.h - PointingPanelHeight) * 0.5f - PanelMargin);
    // Starts at heights 300 and 500 average 400, above the middle at 960, so the panel moves down.
    // The side is chosen once per page; later only the lines follow the elements.
    contentsRoot->localPosition.y = meanY < screen.y + screen.h * 0.5f ? offset : -offset;
    // Aims the lines at the panel's new place at once, without waiting for the next Update.
    _pointers.Follow(contentsRoot->ScreenRect());
}

// Hides the button only; the back key still works through OnClickClose.
void TutorialUI::DisableButton() {
    if (_closeButton) _closeButton->Show(false);
}

void TutorialUI::OnClickClose() {
    if (!IsActivated()) return;
    // The time runs from the opening of the window, not from the page, and holds back paging as
    // well as closing. Opened at 10.0, a click at 10.6 is ignored and one at 11.2 is accepted.
    if (PausesBattle() && BattleRunning() && Engine::Time::time - _openTime < CloseGuardSeconds) return;
    if (_page + 1 < _pageCount) {
        ShowPage(_page + 1);
        return;
    }
    Close();
}

// Returns true even when OnClickClose ignored the request.
bool TutorialUI::OnBackButton() {
    OnClickClose();
    return true;
}

void TutorialUI::Update() {
    _miniBoard.Follow();
    if (contentsRoot) _pointers.Follow(contentsRoot->ScreenRect());
}

void TutorialUI::OnCloseStart() {
    Nuvio::BaseUI::OnCloseStart();
    _miniBoard.Hide();
    _pointers.Hide();
    if (GameSave::CurrentPlayData && _currentTutorial != TutorialType::None) {
        // Marked in memory first, then saved; if saving fails, the tutorial still counts as seen
        // in the current play data.
        GameSave::CurrentPlayData->tutorial.TutorialDone(_currentTutorial);
        if (!GameSave::SaveCurrentUserPlayData()) Engine::Log::Error("The seen tutorial could not be saved");
    }
    if (PausesBattle() && BattleController::Instance) BattleController::Instance->Pause(false);
    // Runs last, so that a callback opening another pausing tutorial does not have its pause
    // lifted by the line above. Moving it to a local keeps the running function alive if
    // _closeStart is assigned meanwhile.
    if (auto closeStart = std::move(_closeStart)) closeStart();
}

} // namespace Korvane::Tutorial
