/*
 * Ties one copied template to one language. Bind must have returned true before SetLanguage or
 * Refresh, which use the widgets without checking them.
 */
#include "shell/LanguageButton.h"

#include "engine/ui/Localization.h"

namespace Korvane {

bool LanguageButton::Bind(Engine::Widget* copy) {
    // Kept even when the lookup below fails, so the caller can still destroy the copy.
    root = copy;
    if (!root) return false;
    _button = root->GetComponentInChildren<Engine::Button>();
    _label = root->FindByName<Engine::Text>("Label");
    return _button && _label;
}

std::string LanguageButton::DisplayName(const std::string& language) {
    const std::string key = "Option/LanguageName/" + language;
    // A language without a name entry is shown by its raw identifier.
    return Engine::Localization::HasKey(key) ? Engine::Localization::Get(key) : language;
}

void LanguageButton::SetLanguage(const std::string& lang, std::function<void()> onClickLanguageChange) {
    textName = lang;
    _label->SetText(DisplayName(lang));
    _button->onClick.Subscribe(std::move(onClickLanguageChange));
}

void LanguageButton::Refresh(const std::string& currentLanguage) { _button->SetInteractable(textName != currentLanguage); }

} // namespace Korvane
