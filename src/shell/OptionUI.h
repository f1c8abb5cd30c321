// The option window: effect and music volumes, text size, language, the cloud save and load, and
// whether leaving the window pauses a fight, reduced motion, fast screens, and the key list.
#pragma once
#include <string_view>
#include <memory>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/TabButton.h"
#include "save/OptionActions.h"
#include "save/Option_Cloud.h"
#include "shell/LanguageButton.h"
#include "shell/LocalizationSettings.h"
#include "shell/ShellPopups.h"
#include "shell/SoundManagerVolumes.h"

namespace Korvane {

class OptionUI : public Nuvio::BaseUI {
public:
    // What the window (and its language button template) looks up in its layout.
    static constexpr std::string_view LayoutWidgets[] = {
        "sfxSlider", "bgmSlider", "objectLanguageSelect", "languageContent", "currentLanguage", "qaRoot", "fontSize",
        "objectCloud", "sfxValue", "bgmValue", "cloudFolderField", "LanguageSelectButton", "LanguageCloseButton",
        "CloseButton", "CloudSaveButton", "CloudLoadButton", "AchievementsButton", "LeaderboardsButton",
        "LanguageButton", "Label", "FocusPauseButton", "focusPauseLabel", "HelpButton",
        "ReducedMotionButton", "reducedMotionLabel", "FastScreensButton", "fastScreensLabel"};
    static constexpr const char* FontLarge = "FontLarge";

    OptionUI() : Nuvio::BaseUI("OptionUI"), _actions(_volumes, _languages) {}
    ~OptionUI() override;

    Engine::Slider* sfxSlider = nullptr;
    Engine::Slider* bgmSlider = nullptr;
    Engine::Widget* objectLanguageSelect = nullptr;
    Engine::Widget* languageContent = nullptr;
    Engine::Text* currentLanguage = nullptr;
    Engine::Widget* qaRoot = nullptr;
    Nuvio::TabButton* fontSize = nullptr;
    std::vector<std::unique_ptr<LanguageButton>> _languageButtonInstance;

    void OnLayoutLoaded() override;
    void OnOpenStart() override;
    void OnCloseStart() override;
    bool OnBackButton() override;

    void OnSfxSliderChanged(float value);
    void OnBgmSliderChanged(float value);
    void OnFontSizeDefault();
    void OnFontSizeLarge();
    void OnLanguageSelect();
    void OnLanguageClose();
    void OnLanguageChanged();
    void ToggleFocusPause();
    void ToggleReducedMotion();
    void ToggleFastScreens();
    // The achievement and leaderboard views come with achievements; their buttons stay hidden.
    void ShowAchievements();
    void ShowLeaderBoards();

    Option_Cloud* Cloud() const { return _cloud.get(); }

private:
    void HookButton(const char* name, void (OptionUI::*action)());
    void CreateLanguageButtons();
    void ChangeLanguage(const std::string& language);
    void ShowCloudComponent(bool shown);
    void CloudSave();
    void CloudLoad();
    void RefreshVolumeLabels();
    void RefreshFocusPauseLabel();
    void RefreshMotionLabels();
    // The folder the cloud copies go to, typed by the player (shared through any file-sync tool).
    void ApplyCloudFolder(const std::string& typed);
    std::string CloudFolderText() const;
    static Engine::ICloudStore* CloudStore();

    SoundManagerVolumes _volumes;
    LocalizationSettings _languages;
    ShellPopups _popups;
    Save::OptionActions _actions;
    std::unique_ptr<Option_Cloud> _cloud;
    Engine::Widget* _objectCloud = nullptr;
    Engine::Text* _sfxValue = nullptr;
    Engine::Text* _bgmValue = nullptr;
    Engine::InputField* _cloudFolderField = nullptr;
    Engine::Text* _focusPauseLabel = nullptr;
    Engine::Text* _reducedMotionLabel = nullptr;
    Engine::Text* _fastScreensLabel = nullptr;
};

} // namespace Korvane
