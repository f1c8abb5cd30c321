/*
 * Passes the option window's actions on to the sound and language targets and stores volumes and
 * text size through OptionSettings. The volumes are not tracked here: OnOpen and OnClosing both
 * ask the sound target.
 */
#include "save/OptionActions.h"

#include <algorithm>

#include "save/OptionSettings.h"

namespace Korvane::Save {

OptionActions::OpenState OptionActions::OnOpen() const {
    OpenState state;
    state.currentLanguage = _language.CurrentLanguage();
    state.sliderMin = OptionSettings::MinVolume;
    state.sliderMax = OptionSettings::MaxVolume;
    state.sfxVolume = _sound.GetSfxVolume();
    state.bgmVolume = _sound.GetBgmVolume();
    state.fontSizeTab = _language.LargeText() ? 1 : 0;
    return state;
}

void OptionActions::OnClosing() { OptionSettings::SaveVolume(_sound.GetSfxVolume(), _sound.GetBgmVolume()); }

void OptionActions::SetFontLarge(bool large) {
    _language.SetLargeText(large);
    OptionSettings::SaveFontLarge(large);
    // Runs last, so the texts are localized with the new size already set.
    _language.LocalizeAll();
}

std::vector<OptionActions::LanguageButtonState> OptionActions::LanguageButtons() const {
    std::vector<LanguageButtonState> buttons;
    const std::string current = _language.CurrentLanguage();
    for (const std::string& language : _language.Languages()) buttons.push_back({language, language != current});
    return buttons;
}

// The name is checked against the current list before anything changes. Choosing the language
// already in use also returns true.
bool OptionActions::OnLanguageChanged(const std::string& language) {
    const auto languages = _language.Languages();
    if (std::find(languages.begin(), languages.end(), language) == languages.end()) return false;
    _language.SetCurrentLanguage(language);
    return true;
}

} // namespace Korvane::Save
