// The option window's actions, for the window to call: sliders, text size, language list, closing.
#pragma once
#include <string>
#include <vector>

#include "save/IOptionTargets.h"

namespace Korvane::Save {

class OptionActions {
public:
    // What the window shows when it opens.
    struct OpenState {
        std::string currentLanguage;
        float sliderMin = -40.0f, sliderMax = 0.0f;
        float sfxVolume = 0.0f, bgmVolume = 0.0f;
        int fontSizeTab = 0; // 0 normal, 1 large
    };
    struct LanguageButtonState {
        std::string textName;
        bool interactable = false;
    };

    OptionActions(ISoundVolumes& sound, ILanguageSettings& language) : _sound(sound), _language(language) {}

    OpenState OnOpen() const;
    // Applies at once while the slider moves; stored only when the window closes.
    void OnSfxSliderChanged(float value) { _sound.SetSfxVolume(value); }
    void OnBgmSliderChanged(float value) { _sound.SetBgmVolume(value); }
    void OnClosing();
    void OnFontSizeDefault() { SetFontLarge(false); }
    void OnFontSizeLarge() { SetFontLarge(true); }
    // One button per language; the current one cannot be pressed.
    std::vector<LanguageButtonState> LanguageButtons() const;
    // False for a language the list does not hold.
    bool OnLanguageChanged(const std::string& language);

private:
    void SetFontLarge(bool large);

    ISoundVolumes& _sound;
    ILanguageSettings& _language;
};

} // namespace Korvane::Save
