// The option window's actions and the stored device options.
#include <gtest/gtest.h>

#include <cmath>

#include "SaveFixture.h"
#include "save/OptionActions.h"
#include "save/OptionSettings.h"

using namespace Korvane::Save;

namespace {

// Keeps the last volumes in memory and derives the on flags from OptionSettings::IsMuted, so the
// tests see the same muting rule as the settings.
struct Mixer : ISoundVolumes {
    float sfx = 0, bgm = 0;
    bool sfxOn = true, bgmOn = true;
    void SetSfxVolume(float v) override { sfx = v; sfxOn = !OptionSettings::IsMuted(v); }
    void SetBgmVolume(float v) override { bgm = v; bgmOn = !OptionSettings::IsMuted(v); }
    float GetSfxVolume() const override { return sfx; }
    float GetBgmVolume() const override { return bgm; }
};

// Offers two languages and counts the LocalizeAll calls, so a test can tell whether a change
// refreshed the texts.
struct LanguageLayer : ILanguageSettings {
    std::string current = "Korean";
    bool large = false;
    int localized = 0;
    std::vector<std::string> Languages() const override { return {"Korean", "English"}; }
    std::string CurrentLanguage() const override { return current; }
    void SetCurrentLanguage(const std::string& l) override { current = l; }
    bool LargeText() const override { return large; }
    void SetLargeText(bool l) override { large = l; }
    void LocalizeAll() override { ++localized; }
};

using OptionsTest = SaveFixture;

} // namespace

TEST_F(OptionsTest, AFreshDeviceStartsLoudWithNormalText) {
    EXPECT_FALSE(OptionSettings::LoadFontLarge());
    // With nothing stored, the volume is 0, the top of the slider's range of -40 to 0 and not
    // silence.
    EXPECT_EQ(OptionSettings::LoadSfxVolume(), 0.0f);
    EXPECT_EQ(OptionSettings::LoadBgmVolume(), 0.0f);
    Mixer mixer;
    LanguageLayer language;
    const auto state = OptionActions(mixer, language).OnOpen();
    EXPECT_EQ(state.currentLanguage, "Korean");
    EXPECT_EQ(state.sliderMin, -40.0f);
    EXPECT_EQ(state.sliderMax, 0.0f);
    EXPECT_EQ(state.fontSizeTab, 0);
}

TEST_F(OptionsTest, VolumesApplyWhileMovingAndAreStoredOnClose) {
    Mixer mixer;
    LanguageLayer language;
    OptionActions window(mixer, language);
    // -40 is the bottom of the slider and counts as muted; -12.5 lies inside the range and
    // doesn't.
    window.OnBgmSliderChanged(-40.0f);
    window.OnSfxSliderChanged(-12.5f);
    EXPECT_FALSE(mixer.bgmOn); // muted at once
    EXPECT_TRUE(mixer.sfxOn);
    // Moving a slider reaches the mixer only. The store has no value until OnClosing writes it, so
    // a drag doesn't cause a write at every step.
    EXPECT_FALSE(Store().Get(OptionSettings::Prefs_bgmVol).has_value());
    window.OnClosing();
    EXPECT_EQ(OptionSettings::LoadBgmVolume(), -40.0f);
    EXPECT_EQ(OptionSettings::LoadSfxVolume(), -12.5f);
}

TEST_F(OptionsTest, StoredVolumesOutOfRangeComeBackInRange) {
    struct Case {
        const char* stored;
        // Numbers outside the range go to the nearer end: -80 becomes -40 and 12 becomes 0. Text
        // that gives no usable number, "nan" included, falls back to the default 0.
        float loaded;
    } cases[] = {{"-80", -40.0f}, {"12", 0.0f}, {"nan", 0.0f}, {"loud", 0.0f}, {"-7.5", -7.5f}};
    for (const Case& c : cases) {
        // Written straight to the store, so that the loading has to mend the value and no check
        // made while saving can hide it.
        Store().Set(OptionSettings::Prefs_sfxVol, c.stored);
        EXPECT_EQ(OptionSettings::LoadSfxVolume(), c.loaded) << c.stored;
    }
}

TEST_F(OptionsTest, TextSizeIsStoredAtOnceAndRelocalises) {
    Mixer mixer;
    LanguageLayer language;
    OptionActions window(mixer, language);
    window.OnFontSizeLarge();
    EXPECT_TRUE(language.large);
    EXPECT_TRUE(OptionSettings::LoadFontLarge());
    // Tab 1 is large text and tab 0 the default size.
    EXPECT_EQ(window.OnOpen().fontSizeTab, 1);
    window.OnFontSizeDefault();
    EXPECT_FALSE(OptionSettings::LoadFontLarge());
    // One refresh for each of the two size changes; opening the window in between adds none.
    EXPECT_EQ(language.localized, 2);
}

TEST_F(OptionsTest, TheCurrentLanguageCannotBePressed) {
    Mixer mixer;
    LanguageLayer language;
    OptionActions window(mixer, language);
    // The list describes the moment it was made, so it is asked for again after the language
    // changes.
    auto buttons = window.LanguageButtons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_FALSE(buttons[0].interactable);
    EXPECT_TRUE(buttons[1].interactable);
    EXPECT_TRUE(window.OnLanguageChanged("English"));
    // A language that Languages() doesn't list is refused, and the current one stays English.
    EXPECT_FALSE(window.OnLanguageChanged("Klingon"));
    EXPECT_EQ(language.current, "English");
    buttons = window.LanguageButtons();
    EXPECT_TRUE(buttons[0].interactable);
    EXPECT_FALSE(buttons[1].interactable);
}

TEST_F(OptionsTest, TheCloudFolderDefaultsInsideTheDataFolder) {
    EXPECT_EQ(OptionSettings::LoadCloudFolder("/data/korvane"), std::filesystem::path("/data/korvane/cloud"));
    // A relative path is refused, since what it points to would depend on the working directory of
    // the process.
    EXPECT_FALSE(OptionSettings::SaveCloudFolder("relative/cloud"));
    ASSERT_TRUE(OptionSettings::SaveCloudFolder("/shared/sync/korvane"));
    EXPECT_EQ(OptionSettings::LoadCloudFolder("/data/korvane"), std::filesystem::path("/shared/sync/korvane"));
}

TEST_F(OptionsTest, TheWindowPlaceIsStoredAndADamagedOneIsLoggedAndForgotten) {
    EXPECT_FALSE(OptionSettings::LoadWindowPlacement().has_value()) << "a fresh device opens at the default place";
    // All the values differ from one another, so two fields swapped while saving or loading would
    // fail the comparison.
    const Engine::WindowPlacement place{0, 40, 30, 405, 720, true};
    ASSERT_TRUE(OptionSettings::SaveWindowPlacement(place));
    EXPECT_EQ(OptionSettings::LoadWindowPlacement(), place);

    // Three numbers where a placement has six values: too short to be read.
    Engine::Preferences::SetString(OptionSettings::WindowPlacementKey, "0 40 30");
    EXPECT_FALSE(OptionSettings::LoadWindowPlacement().has_value());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "damaged"));
    // The damaged text is removed as well, so the next load finds nothing stored, as on a fresh
    // device.
    EXPECT_FALSE(Engine::Preferences::HasKey(OptionSettings::WindowPlacementKey));
}
