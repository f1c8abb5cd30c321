/*
 * Connects the option window's widgets to the stored settings. OnLayoutLoaded finds the widgets
 * and subscribes the handlers, OnOpenStart fills the widgets from the state that _actions returns,
 * and OnCloseStart tells _actions that the window is closing. Volumes, text size and language go
 * through _actions, which works on _volumes and _languages; the three on/off switches load and
 * save through Save::OptionSettings directly. Cloud saving and loading go to _cloud, which exists
 * only if the game manager had a store when the layout loaded.
 */
#include "shell/OptionUI.h"

#include "battle/KeyHelpUI.h"

#include <cmath>

#include "engine/FolderCloudStore.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "save/OptionSettings.h"
#include "save/PopupKeys.h"
#include "shell/GameManager.h"
#include "framework/ui/UIManager.h"
#include "shell/LanguageButton.h"
#include "shell/services/AchievementsUI.h"
#include "shell/services/LeaderboardUI.h"

namespace Korvane {

OptionUI::~OptionUI() = default;

// A missing button is logged and leaves its action out of reach, while the rest of the window is
// still wired.
void OptionUI::HookButton(const char* name, void (OptionUI::*action)()) {
    if (auto* button = FindByName<Engine::Button>(name)) button->onClick.Subscribe([this, action] { (this->*action)(); });
    else Engine::Log::Error(std::string("OptionUI layout has no button named ") + name);
}

void OptionUI::OnLayoutLoaded() {
    sfxSlider = FindByName<Engine::Slider>("sfxSlider");
    bgmSlider = FindByName<Engine::Slider>("bgmSlider");
    objectLanguageSelect = FindByName("objectLanguageSelect");
    languageContent = FindByName("languageContent");
    currentLanguage = FindByName<Engine::Text>("currentLanguage");
    qaRoot = FindByName("qaRoot");
    fontSize = FindByName<Nuvio::TabButton>("fontSize");
    _objectCloud = FindByName("objectCloud");
    _sfxValue = FindByName<Engine::Text>("sfxValue");
    _bgmValue = FindByName<Engine::Text>("bgmValue");
    _cloudFolderField = FindByName<Engine::InputField>("cloudFolderField");
    _focusPauseLabel = FindByName<Engine::Text>("focusPauseLabel");
    _reducedMotionLabel = FindByName<Engine::Text>("reducedMotionLabel");
    _fastScreensLabel = FindByName<Engine::Text>("fastScreensLabel");
    if (_cloudFolderField)
        _cloudFolderField->onEndEdit.Subscribe([this](const std::string& typed) { ApplyCloudFolder(typed); });
    // One message covers the whole group. The window goes on without the missing control, which is
    // why the later uses check for null.
    if (!sfxSlider || !bgmSlider || !objectLanguageSelect || !languageContent || !currentLanguage || !fontSize)
        Engine::Log::Error("OptionUI layout lacks one of its controls");

    if (sfxSlider) sfxSlider->onValueChanged.Subscribe([this](float v) { OnSfxSliderChanged(v); });
    if (bgmSlider) bgmSlider->onValueChanged.Subscribe([this](float v) { OnBgmSliderChanged(v); });
    if (fontSize) {
        fontSize->Buttons(); // built now, so its first selection happens before anyone listens
        // Tab 0 is the default size; any other tab counts as large.
        fontSize->onTabSelected.Subscribe([this](int index) {
            if (index == 0) OnFontSizeDefault();
            else OnFontSizeLarge();
        });
    }
    HookButton("LanguageSelectButton", &OptionUI::OnLanguageSelect);
    HookButton("LanguageCloseButton", &OptionUI::OnLanguageClose);
    HookButton("CloseButton", &OptionUI::Close);
    HookButton("FocusPauseButton", &OptionUI::ToggleFocusPause);
    HookButton("ReducedMotionButton", &OptionUI::ToggleReducedMotion);
    HookButton("FastScreensButton", &OptionUI::ToggleFastScreens);
    // HookButton takes only OptionUI members, so this static function is subscribed by hand, and a
    // missing HelpButton is not logged.
    if (auto* help = FindByName<Engine::Button>("HelpButton")) help->onClick.Subscribe(KeyHelpUI::Open);
    HookButton("CloudSaveButton", &OptionUI::CloudSave);
    HookButton("CloudLoadButton", &OptionUI::CloudLoad);
    HookButton("AchievementsButton", &OptionUI::ShowAchievements);
    HookButton("LeaderboardsButton", &OptionUI::ShowLeaderBoards);

    // Decided once, here: if there is no store now, _cloud stays null and the cloud buttons answer
    // with the CloudInitFail message.
    if (GameManager::Instance && GameManager::Instance->CloudStore()) {
        _cloud = std::make_unique<Option_Cloud>(*GameManager::Instance->CloudStore(),
                                                GameManager::Instance->ServiceStatus(), _popups);
        // The cloud routines ask for their panel through this callback, and ShowCloudComponent
        // answers with OnShown or OnHidden.
        _cloud->onVisibilityRequest = [this](bool shown) { ShowCloudComponent(shown); };
        _cloud->developmentEnvironment = GameManager::environment.development;
    }
}

void OptionUI::OnOpenStart() {
    Nuvio::BaseUI::OnOpenStart();
    if (objectLanguageSelect) objectLanguageSelect->Show(false);
    if (_objectCloud) _objectCloud->Show(false);
    if (qaRoot) qaRoot->Show(false);
    const Save::OptionActions::OpenState state = _actions.OnOpen();
    if (currentLanguage) currentLanguage->SetText(LanguageButton::DisplayName(state.currentLanguage));
    // The limits are set before the value, so the value is not placed against a former range.
    for (auto [slider, value] : {std::pair{sfxSlider, state.sfxVolume}, std::pair{bgmSlider, state.bgmVolume}}) {
        if (!slider) continue;
        slider->minValue = state.sliderMin;
        slider->maxValue = state.sliderMax;
        slider->SetValue(value, false);
    }
    RefreshVolumeLabels();
    RefreshFocusPauseLabel();
    RefreshMotionLabels();
    if (_cloudFolderField) {
        _cloudFolderField->SetText(CloudFolderText());
        // Only a folder store has a path to edit. With another kind of store, or none, the field
        // is empty and locked.
        _cloudFolderField->interactable = dynamic_cast<Engine::FolderCloudStore*>(CloudStore()) != nullptr;
    }
    if (fontSize && fontSize->SelectedIndex() != state.fontSizeTab) fontSize->SelectButton(state.fontSizeTab);
}

void OptionUI::OnCloseStart() {
    // A cloud panel still showing gets its OnHidden before the window's own closing steps.
    if (_cloud && _cloud->IsShown()) ShowCloudComponent(false);
    _actions.OnClosing();
    Nuvio::BaseUI::OnCloseStart();
}

bool OptionUI::OnBackButton() {
    Close();
    return true;
}

void OptionUI::OnSfxSliderChanged(float value) {
    // The label reads the volume back from _volumes, so the action has to come first.
    _actions.OnSfxSliderChanged(value);
    RefreshVolumeLabels();
}

void OptionUI::OnBgmSliderChanged(float value) {
    _actions.OnBgmSliderChanged(value);
    RefreshVolumeLabels();
}

void OptionUI::ToggleFocusPause() {
    // The stored setting is the only copy: it is flipped in place, and the label then reads it
    // again.
    Save::OptionSettings::SaveFocusPause(!Save::OptionSettings::LoadFocusPause());
    RefreshFocusPauseLabel();
}

void OptionUI::RefreshFocusPauseLabel() {
    if (_focusPauseLabel)
        _focusPauseLabel->SetLocalKey(Save::OptionSettings::LoadFocusPause() ? "Option/FocusPauseOn" : "Option/FocusPauseOff");
}

// Both switches are stored, and applied, at once: the screens behind the window show the change.
void OptionUI::ToggleReducedMotion() {
    Save::OptionSettings::SaveReducedMotion(!Save::OptionSettings::LoadReducedMotion());
    RefreshMotionLabels();
}

void OptionUI::ToggleFastScreens() {
    Save::OptionSettings::SaveFastScreens(!Save::OptionSettings::LoadFastScreens());
    RefreshMotionLabels();
}

void OptionUI::RefreshMotionLabels() {
    if (_reducedMotionLabel)
        _reducedMotionLabel->SetLocalKey(Save::OptionSettings::LoadReducedMotion() ? "Option/ReducedMotionOn"
                                                                                   : "Option/ReducedMotionOff");
    if (_fastScreensLabel)
        _fastScreensLabel->SetLocalKey(Save::OptionSettings::LoadFastScreens() ? "Option/FastScreensOn"
                                                                               : "Option/FastScreensOff");
}

void OptionUI::RefreshVolumeLabels() {
    // The player reads a share of full volume; the stored value stays in decibels.
    auto label = [](Engine::Text* text, float decibels) {
        if (!text) return;
        if (decibels <= Save::OptionSettings::MinVolume) {
            text->SetLocalKey("Option/Off");
            return;
        }
        // The share is linear in decibels. If the range were -40 to 0, -10 would give 30 / 40 =
        // 0.75, shown as 75%; -39.9 would round to 0%, since Off is kept for the minimum itself.
        const float share = (decibels - Save::OptionSettings::MinVolume) /
                            (Save::OptionSettings::MaxVolume - Save::OptionSettings::MinVolume);
        text->SetText(Engine::TextFormat::Of("{0}%", static_cast<int>(std::lround(share * 100.0f))));
    };
    label(_sfxValue, _volumes.GetSfxVolume());
    label(_bgmValue, _volumes.GetBgmVolume());
}

void OptionUI::OnFontSizeDefault() {
    // Selecting the tab of the size already in use does nothing, so the action runs only on a real
    // change; OnFontSizeLarge mirrors this.
    if (_languages.LargeText()) _actions.OnFontSizeDefault();
}

void OptionUI::OnFontSizeLarge() {
    if (!_languages.LargeText()) _actions.OnFontSizeLarge();
}

void OptionUI::OnLanguageSelect() {
    // The buttons are made at the first opening of the list and reused afterwards. They are
    // refreshed each time, because the current language may have changed since.
    if (_languageButtonInstance.empty()) CreateLanguageButtons();
    const std::string current = _languages.CurrentLanguage();
    for (const auto& button : _languageButtonInstance) button->Refresh(current);
    if (objectLanguageSelect) objectLanguageSelect->Show(true);
}

void OptionUI::CreateLanguageButtons() {
    if (!languageContent) return;
    for (const auto& state : _actions.LanguageButtons()) {
        auto button = std::make_unique<LanguageButton>();
        if (!button->Bind(InstantiateTemplate(LanguageButton::TemplateName, languageContent))) {
            Engine::Log::Error("OptionUI's language button template lacks its button or label");
            // Bind keeps the root even when it fails, so the incomplete copy can be removed here.
            // The loop stops, as further copies would come from the same template.
            if (button->root) button->root->Destroy();
            return;
        }
        // The click comes after this loop's state is gone, so the callback holds its own copy of
        // the name.
        const std::string language = state.textName;
        button->SetLanguage(language, [this, language] { ChangeLanguage(language); });
        _languageButtonInstance.push_back(std::move(button));
    }
}

void OptionUI::ChangeLanguage(const std::string& language) {
    // The texts are renewed and the list closed only when the action reports a change; otherwise
    // the list stays open.
    if (_actions.OnLanguageChanged(language)) OnLanguageChanged();
}

void OptionUI::OnLanguageClose() {
    if (objectLanguageSelect) objectLanguageSelect->Show(false);
}

void OptionUI::OnLanguageChanged() {
    if (currentLanguage) currentLanguage->SetText(LanguageButton::DisplayName(_languages.CurrentLanguage()));
    RefreshVolumeLabels();
    OnLanguageClose();
}

void OptionUI::ShowCloudComponent(bool shown) {
    if (_objectCloud) _objectCloud->Show(shown);
    if (!_cloud) return;
    // Comparing with IsShown first keeps a repeated request from calling OnShown or OnHidden
    // again.
    if (shown && !_cloud->IsShown()) _cloud->OnShown();
    else if (!shown && _cloud->IsShown()) _cloud->OnHidden();
}

// Looked up at each use, so the folder field follows the manager's current store.
Engine::ICloudStore* OptionUI::CloudStore() {
    return GameManager::Instance ? GameManager::Instance->CloudStore() : nullptr;
}

std::string OptionUI::CloudFolderText() const {
    auto* folder = dynamic_cast<Engine::FolderCloudStore*>(CloudStore());
    return folder ? folder->Folder().string() : std::string();
}

void OptionUI::ApplyCloudFolder(const std::string& typed) {
    auto* store = dynamic_cast<Engine::FolderCloudStore*>(CloudStore());
    const size_t first = typed.find_first_not_of(' ');
    // Trims spaces at both ends: for two spaces, "my saves" and one space, first is 2 and the last
    // letter is at 9, so 9 - 2 + 1 = 8 characters are kept. Text of spaces alone becomes empty,
    // without calling substr on a position that does not exist.
    const std::string folder =
        first == std::string::npos ? std::string() : typed.substr(first, typed.find_last_not_of(' ') - first + 1);
    // Leaving the field without changing the folder ends here, with no message.
    if (!store || folder == CloudFolderText()) return;
    // An empty folder is refused before the store is asked. On refusal the field goes back to the
    // folder in use.
    if (folder.empty() || !Save::OptionSettings::ChangeCloudFolder(*store, folder)) {
        Engine::Log::Warning("cloud folder refused: " + typed);
        if (_cloudFolderField) _cloudFolderField->SetText(CloudFolderText());
        _popups.ShowOk("System/CloudFolderInvalid");
        return;
    }
    Engine::Log::Info("cloud folder: " + folder);
    // Shows the path as the store now reports it, not as it was typed.
    if (_cloudFolderField) _cloudFolderField->SetText(CloudFolderText());
    _popups.ShowOk("System/CloudFolderChanged");
}

void OptionUI::CloudSave() {
    if (_cloud) _cloud->CloudSave();
    else _popups.ShowOk(Save::PopupKeys::CloudInitFail);
}

void OptionUI::CloudLoad() {
    if (_cloud) _cloud->CloudLoad();
    else _popups.ShowOk(Save::PopupKeys::CloudInitFail);
}

void OptionUI::ShowAchievements() {
    // Without a window manager the press has no effect; the leaderboard button behaves the same.
    if (Nuvio::UIManager::Instance) Nuvio::UIManager::Instance->ShowUI<AchievementsUI>();
}

void OptionUI::ShowLeaderBoards() {
    if (Nuvio::UIManager::Instance) Nuvio::UIManager::Instance->ShowUI<LeaderboardUI>();
}

} // namespace Korvane
