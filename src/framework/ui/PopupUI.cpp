/*
 * Shows a message with a set of buttons and reports which was chosen. Show has the UI manager
 * build the window, which runs OnLayoutLoaded and then OnOpenStart; only after that does
 * ShowPopupUI fill in the text, the button set and the callback. The buttons, and the back key
 * where there is a Cancel, all end in Answer, which lets one result through.
 */
#include "framework/ui/PopupUI.h"

#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/AudioClipLibrary.h"
#include "framework/audio/SoundManager.h"
#include "framework/ui/UIManager.h"

namespace Nuvio {

const char* ToString(PopupUI::PopupType type) {
    switch (type) {
    case PopupUI::PopupType::OK: return "OK";
    case PopupUI::PopupType::Yes_No: return "Yes_No";
    case PopupUI::PopupType::Yes_No_Cancel: return "Yes_No_Cancel";
    }
    return "?";
}

const char* ToString(PopupUI::PopupUIResult result) {
    switch (result) {
    case PopupUI::PopupUIResult::OK: return "OK";
    case PopupUI::PopupUIResult::Yes: return "Yes";
    case PopupUI::PopupUIResult::No: return "No";
    case PopupUI::PopupUIResult::Cancel: return "Cancel";
    }
    return "?";
}

PopupUI* PopupUI::Show(PopupType popupType, const std::string& desc, ResultCallback resultCallback) {
    if (!UIManager::Instance) {
        Engine::Log::Error("PopupUI - UIManager가 없어서 팝업을 열 수 없습니다 : " + desc);
        return nullptr;
    }
    PopupUI* popup = UIManager::Instance->ShowUI<PopupUI>();
    // When the window could not be opened the callback is dropped without being called, so a
    // caller waiting for an answer must check for nullptr.
    if (popup) popup->ShowPopupUI(popupType, desc, std::move(resultCallback));
    return popup;
}

// The result is captured by value, so each button keeps its own answer. A button missing from the
// layout is logged and skipped, and the others still work.
void PopupUI::Hook(const char* buttonName, PopupUIResult result) {
    auto* button = FindByName<Engine::Button>(buttonName);
    if (!button) {
        Engine::Log::Error(std::string("PopupUI layout has no button named ") + buttonName);
        return;
    }
    button->onClick.Subscribe([this, result] { Answer(result); });
}

// The widgets are looked up once and kept. Any of them may be null when the layout lacks it, hence
// the checks wherever they are used. A missing CancelButton is reported by Hook.
void PopupUI::OnLayoutLoaded() {
    textDesc = FindByName<Engine::Text>("textDesc");
    objectCancelButton = FindByName("CancelButton");
    childSelector = GetComponentInChildren<ChildSelector>();
    if (!textDesc) Engine::Log::Error("PopupUI layout has no text named textDesc");
    if (!childSelector) Engine::Log::Error("PopupUI layout has no ChildSelector for its button groups");
    Hook("OKButton", PopupUIResult::OK);
    Hook("YesButton", PopupUIResult::Yes);
    Hook("NoButton", PopupUIResult::No);
    Hook("CancelButton", PopupUIResult::Cancel);
}

void PopupUI::ShowPopupUI(PopupType popupType, const std::string& desc, ResultCallback resultCallback) {
    if (textDesc) textDesc->SetText(desc);
    _resultCallback = std::move(resultCallback);
    _popupType = popupType;
    // Yes_No_Cancel has no group of its own: it shows child 1, the Yes and No group, and turns the
    // cancel button on. The other types use their enum value as the child index, OK 0 and Yes_No
    // 1, so the enum's numbers must match the order of the groups in the layout.
    if (popupType == PopupType::Yes_No_Cancel) {
        if (childSelector) childSelector->Select(1);
        if (objectCancelButton) objectCancelButton->SetActive(true);
    } else {
        if (objectCancelButton) objectCancelButton->SetActive(false);
        if (childSelector) childSelector->Select(static_cast<int>(popupType));
    }
}

void PopupUI::Answer(PopupUIResult result) {
    // Two taps in one frame must not answer twice.
    if (_answered || !IsActivated()) return;
    // Set before the callback runs, so an Answer made from inside the callback returns at the
    // check above. The callback comes before Close, while the popup is still open.
    _answered = true;
    if (_resultCallback) _resultCallback(result);
    Close();
}

bool PopupUI::OnBackButton() {
    // Only this type has a Cancel to stand for the back key; with OK or Yes_No the key is consumed
    // and the popup stays open.
    if (_popupType == PopupType::Yes_No_Cancel) Answer(PopupUIResult::Cancel);
    return true; // the back key never passes beneath an open popup
}

void PopupUI::OnOpenStart() {
    BaseUI::OnOpenStart();
    // The frame pops in; the dim behind it fades in.
    if (auto* frame = FindByName("Frame")) {
        // The start scale is set before the tween, which brings it back to 1. OutBack runs
        // slightly past its target before settling, and that makes the pop.
        frame->localScale = {0.9f, 0.9f};
        Engine::Tween::Scale(frame, {1.0f, 1.0f}, 0.18f, Engine::Ease::OutBack);
    }
    if (auto* dim = FindByName("Dim")) {
        // Made transparent first, so that the fade has somewhere to start from.
        dim->alpha = 0.0f;
        Engine::Tween::Fade(dim, 1.0f, 0.15f);
    }
    if (SoundManager::Instance && Engine::AudioClipLibrary::Instance().Contains(OpenSound))
        SoundManager::Instance->PlaySfxOneShot(Engine::AudioClipLibrary::Instance().Find(OpenSound), 1.0f);
}

} // namespace Nuvio
