#include "shell/LanguageButton.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Localization.h"

namespace Korvane {

bool LanguageButton::Build() {
    if (!Engine::LayoutLoader::LoadInto(LayoutAsset, *this)) return false;
    _button = GetComponentInChildren<Engine::Button>();
    _label = FindByName<Engine::Text>("Label");
    if (_button) _button->onClick.Subscribe([this] { OnClickLanguageChange(); });
    return _button && _label;
}

std::string LanguageButton::DisplayName(const std::string& language) {
    const std::string key = "Option/LanguageName/" + language;
    return Engine::Localization::HasKey(key) ? Engine::Localization::Get(key) : language;
}

void LanguageButton::SetLanguage(const std::string& lang) {
    textName = lang;
    if (_label) _label->SetText(DisplayName(lang));
}

void LanguageButton::Refresh(const std::string& currentLanguage) {
    if (_button) _button->SetInteractable(textName != currentLanguage);
}

void LanguageButton::OnClickLanguageChange() {
    if (onLanguageChange) onLanguageChange(textName);
}

} // namespace Korvane
